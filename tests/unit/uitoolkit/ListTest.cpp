#include "UiFixture.h"

#include <set>

#include "engine/ui/List.h"
#include "engine/ui/Text.h"

using namespace engine::ui;

namespace {

class ListTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        screen = &Screen();
        rows = screen->Get<List>("list_Rows");
        pages = screen->Get<List>("list_Pages");
        ASSERT_TRUE(rows && pages);
    }
    // Every live item shows its own index: data and text were set by the renderer for it.
    void ExpectLiveItemsMatch() {
        for (int i = 0; i < rows->NumChildren(); ++i) {
            Component* item = rows->GetChildAt(i);
            const int index = rows->ChildIndexToItemIndex(i);
            ASSERT_GE(index, 0);
            EXPECT_EQ(item->data(), index);
            EXPECT_EQ(item->Get<TextField>("txt")->text(), "row " + std::to_string(index));
            EXPECT_NEAR(item->y(), index * 104.0f, 0.01f) << "row " << index;
        }
    }

    Component* screen = nullptr;
    List* rows = nullptr;
    List* pages = nullptr;
};

TEST_F(ListTest, VirtualListOfFiveThousandRowsCreatesOnlyWhatIsInView) {
    rows->SetVirtual();
    rows->SetLineGap(24);
    int renders = 0;
    rows->SetItemRenderer([&](int index, Component& item) {
        ++renders;
        item.SetData(index);
        item.Get<TextField>("txt")->SetText("row " + std::to_string(index));
    });
    rows->SetNumItems(5000);
    // 700 units of view over rows of 80 + 24: about 7 rows, plus a spare one each side.
    EXPECT_LE(rows->NumChildren(), 10);
    EXPECT_NEAR(rows->scrollPane()->contentHeight(), 5000 * 104.0f - 24, 0.5f);
    ExpectLiveItemsMatch();

    std::set<int> seenFirst;
    for (float y : {1000.0f, 2403 * 104.0f, 519000.0f, 3000.0f, 0.0f}) {
        rows->scrollPane()->SetPosY(y);
        Frames(1);
        ExpectLiveItemsMatch();
        EXPECT_LE(rows->CreatedCount(), 12) << "items are recycled, not created, at " << y;
        seenFirst.insert(rows->GetFirstChildInView());
    }
    EXPECT_EQ(seenFirst.count(0), 1u);
    EXPECT_EQ(seenFirst.count(2403), 1u);
    rows->scrollPane()->ScrollBottom();
    Frames(1);
    EXPECT_TRUE(rows->scrollPane()->IsBottomMost());
    EXPECT_EQ(rows->ChildIndexToItemIndex(rows->NumChildren() - 1), 4999);
    EXPECT_LT(renders, 200);
}

TEST_F(ListTest, ProviderGivesEachIndexItsOwnItemKindWithAPoolPerAddress) {
    rows->SetVirtual();
    rows->SetItemProvider([](int index) { return index % 3 == 0 ? std::string("ui://tpkg0001row2") : std::string(); });
    rows->SetItemRenderer([](int index, Component& item) { item.SetData(index); });
    rows->SetNumItems(300);
    for (float y : {0.0f, 5000.0f, 20000.0f, 300.0f}) {
        rows->scrollPane()->SetPosY(y);
        Frames(1);
        for (int i = 0; i < rows->NumChildren(); ++i) {
            Component* item = rows->GetChildAt(i);
            const int index = rows->ChildIndexToItemIndex(i);
            EXPECT_EQ(item->data(), index);
            EXPECT_EQ(item->Name(), index % 3 == 0 ? "TallRow" : "Row") << "index " << index;
            EXPECT_EQ(item->height(), index % 3 == 0 ? 200 : 80);
        }
    }
    // Rows not yet seen are estimated; once every row was in view the content height is exact:
    // a third of the rows are 200 high, the rest 80.
    for (int step = 0; step < 200 && !rows->scrollPane()->IsBottomMost(); ++step) {
        rows->scrollPane()->SetPosY(rows->scrollPane()->posY() + 500);
        Frames(1);
    }
    EXPECT_NEAR(rows->scrollPane()->contentHeight(), 100 * 200.0f + 200 * 80.0f, 0.5f);
    EXPECT_EQ(rows->ChildIndexToItemIndex(rows->NumChildren() - 1), 299);
}

TEST_F(ListTest, ScrollToViewAndFirstInViewAgree) {
    rows->SetVirtual();
    rows->SetItemRenderer([](int index, Component& item) { item.SetData(index); });
    rows->SetNumItems(1000);
    rows->ScrollToView(500, false, true);
    EXPECT_EQ(rows->GetFirstChildInView(), 500);
    EXPECT_NE(rows->ItemIndexToChildIndex(500), -1);
    rows->ScrollToView(10);  // above the view: it comes to the top edge
    EXPECT_EQ(rows->GetFirstChildInView(), 10);
    rows->ScrollToView(20);  // below: it comes to the bottom edge, so the first in view is earlier
    EXPECT_LT(rows->GetFirstChildInView(), 20);
    EXPECT_GT(rows->GetFirstChildInView(), 10);
}

TEST_F(ListTest, AnimatedScrollsArriveAfterTheirTime) {
    rows->SetVirtual();
    rows->SetNumItems(1000);
    ScrollPane& pane = *rows->scrollPane();
    pane.ScrollDown(10, true);
    EXPECT_EQ(pane.posY(), 0);
    Frames(45);
    EXPECT_FLOAT_EQ(pane.posY(), 10 * pane.scrollStep());
    pane.ScrollBottom(true);
    Frames(45);
    EXPECT_TRUE(pane.IsBottomMost());
    EXPECT_NEAR(pane.contentHeight() - (pane.viewHeight() + pane.posY()), 0, 0.5f);
}

TEST_F(ListTest, PagesSwitchByDraggingAndStayWhenTouchEffectIsOff) {
    pages->SetVirtual();
    pages->SetItemRenderer([](int index, Component& item) { item.SetData(index); });
    pages->SetNumItems(4);
    EXPECT_EQ(pages->GetFirstChildInView(), 0);
    // A flick to the left moves exactly one page.
    root->Drag({900, 1400}, {300, 1400}, 6, 0.1f);
    Frames(45);
    EXPECT_EQ(pages->GetFirstChildInView(), 1);
    EXPECT_FLOAT_EQ(pages->scrollPane()->posX(), 1080);
    // A short slow drag goes back to the page it started on.
    root->Drag({600, 1400}, {560, 1400}, 20, 1.0f);
    Frames(45);
    EXPECT_EQ(pages->GetFirstChildInView(), 1);
    // No touch effect: dragging does nothing.
    pages->scrollPane()->SetTouchEffect(false);
    root->Drag({900, 1400}, {100, 1400}, 6, 0.1f);
    Frames(45);
    EXPECT_EQ(pages->GetFirstChildInView(), 1);
    // Scrolling by code still works, one page per ratio.
    pages->scrollPane()->ScrollRight(1, true);
    Frames(45);
    EXPECT_EQ(pages->GetFirstChildInView(), 2);
    pages->ScrollToView(0);
    EXPECT_EQ(pages->GetFirstChildInView(), 0);
}

TEST_F(ListTest, ADragWithSpeedKeepsScrollingAfterRelease) {
    rows->SetVirtual();
    rows->SetNumItems(1000);
    ScrollPane& pane = *rows->scrollPane();
    root->Drag({500, 600}, {500, 200}, 8, 0.08f);
    const float released = pane.posY();
    EXPECT_NEAR(released, 400, 1);
    Frames(10);
    EXPECT_GT(pane.posY(), released + 50) << "inertia carries the content on";
    Frames(200);
    const float settled = pane.posY();
    Frames(10);
    EXPECT_EQ(pane.posY(), settled) << "and then it stops";
}

TEST_F(ListTest, PlainListKeepsItsChildrenByIndexAndGoesVirtualWithThem) {
    for (int i = 0; i < 4; ++i) pages->AddItemFromPool();
    ASSERT_EQ(pages->NumChildren(), 4);
    Component* second = pages->GetChildAt(1);
    EXPECT_EQ(second->x(), 1080);
    pages->SetVirtual();
    pages->SetNumItems(4);
    // The former children are reused for the same address, not created again.
    EXPECT_EQ(pages->CreatedCount(), 4);
}

}  // namespace

namespace {

// Rows of differing heights, measured only when rendered: the list still reaches its true bottom
// and scrolls a row exactly into view.
class MeasuredRows : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        rows->SetVirtual();
        rows->SetItemRenderer([](int index, Component& item) {
            item.SetData(index);
            item.SetSize(item.width(), 60.0f + static_cast<float>(index % 5) * 40.0f);
        });
        rows->SetNumItems(2000);
    }
};

TEST_F(MeasuredRows, ScrollBottomKeepsToTheBottomWhileTheLastRowsAreMeasured) {
    ScrollPane& pane = *rows->scrollPane();
    pane.ScrollBottom();
    Frames(2);
    EXPECT_TRUE(pane.IsBottomMost());
    EXPECT_EQ(rows->ChildIndexToItemIndex(rows->NumChildren() - 1), 1999);
    Component* last = rows->GetChildAt(rows->NumChildren() - 1);
    EXPECT_NEAR(last->y() + last->height(), pane.posY() + pane.viewHeight(), 0.5f);
    // Animated, from the top.
    pane.ScrollTop();
    Frames(1);
    pane.ScrollBottom(true);
    Frames(45);
    EXPECT_TRUE(pane.IsBottomMost());
}

TEST_F(MeasuredRows, ScrollToViewPutsTheRowAtTheTopAfterMeasuringThoseBefore) {
    rows->ScrollToView(1500, false, true);
    const int child = rows->ItemIndexToChildIndex(1500);
    ASSERT_NE(child, -1);
    EXPECT_NEAR(rows->GetChildAt(child)->y(), rows->scrollPane()->posY(), 0.5f);
    EXPECT_EQ(rows->GetFirstChildInView(), 1500);
}

}  // namespace

namespace {

TEST_F(MeasuredRows, RowsAddedLaterDoNotPullTheListDown) {
    ScrollPane& pane = *rows->scrollPane();
    pane.ScrollBottom();
    Frames(3);
    ASSERT_TRUE(pane.IsBottomMost());
    rows->SetNumItems(2010);
    Frames(2);
    EXPECT_FALSE(pane.IsBottomMost()) << "the player sees that new rows arrived below";
}

}  // namespace
