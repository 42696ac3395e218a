#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Package.h"
#include "tests/unit/panel/PanelFixture.h"

namespace {

using engine::ui::Component;

// Where things sit on the screen: controls that can show at the same time do not overlap.
class LayoutTest : public PanelTest {
protected:
    struct Box {
        float x0, y0, x1, y1;
        bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    static Box Global(const Component& c) {
        const auto at = c.LocalToGlobal({0, 0});
        return {at.x, at.y, at.x + c.width(), at.y + c.height()};
    }
    // `c` relative to the origin `of`.
    static Box Relative(const Component& c, const Component& of) {
        const Box b = Global(c), o = Global(of);
        return {b.x0 - o.x0, b.y0 - o.y0, b.x1 - o.x0, b.y1 - o.y0};
    }
    static std::string Describe(const Box& b) {
        return "[" + std::to_string(int(b.x0)) + "," + std::to_string(int(b.y0)) + " - " +
               std::to_string(int(b.x1)) + "," + std::to_string(int(b.y1)) + "]";
    }
};

// The chat's "scroll to newest" button shows over whatever page is in view when news arrive.
TEST_F(LayoutTest, TheChatBottomButtonStaysClearOfEveryPageHeader) {
    Start([](PlayerData& d) { d.PageCount = 4; });
    Component* bottom = Part("btn_Bottom");
    ASSERT_NE(bottom, nullptr);
    constexpr float kHeaderBand = 200;  // titles, tabs and the view page's countdown
    std::vector<std::string> pagesWithHeaders;
    const auto check = [&](engine::ui::List& pages, Component& page) {
        const Box button = Relative(*bottom, pages);
        int headers = 0;
        for (int i = 0; i < page.NumChildren(); ++i) {
            Component* child = page.GetChildAt(i);
            const Box box = Relative(*child, page);
            if (box.y1 > kHeaderBand)
                continue;
            ++headers;
            EXPECT_FALSE(box.Overlaps(button)) << page.Name() << "." << child->Name() << " " << Describe(box)
                                               << " under btn_Bottom " << Describe(button);
        }
        if (headers > 0)
            pagesWithHeaders.push_back(page.Name());
    };
    // The page list makes the pages near the one in view: each is brought into view in turn.
    ASSERT_NE(panel->List_Page, nullptr);
    for (int p = 0; p < 4; ++p) {
        panel->ScrollToPage(p, false);
        Frame();
        Component* page = Row(panel->List_Page, p);
        ASSERT_NE(page, nullptr) << "page " << p;
        check(*panel->List_Page, *page);
    }
    ASSERT_NE(panel->List_SubPage, nullptr);
    for (int p = 0; p < panel->List_SubPage->NumChildren(); ++p)
        check(*panel->List_SubPage, *panel->List_SubPage->GetChildAt(p));
    std::string names;
    for (const std::string& name : pagesWithHeaders) names += name + " ";
    EXPECT_EQ(pagesWithHeaders.size(), 7u)
        << "the four pages and the three side pages have headers: " << names;
}

TEST_F(LayoutTest, TheCultureMenuLeavesTheViewPageControlsFree) {
    Start([](PlayerData& d) { d.PageCount = 2; });
    panel->ScrollToPage(1, false);
    Frame();
    Component* menu = panelui::FindAny(panel->CMP, "cmp_DeterMenu");
    ASSERT_NE(menu, nullptr);
    std::vector<Component*> column{panelui::FindAny(menu, "btn_DeterMenu")};
    for (int i = 0; i < 5; ++i) column.push_back(panelui::FindAny(menu, "btn_Deter_" + std::to_string(i)));
    const std::vector<Component*> controls{
        Part("btn_AdvClick"), Part("btn_AdvUnlock"), Part("btn_Strangelet"),
        panelui::FindAny(panel->Page_View, "card_Star"), panelui::FindAny(panel->Page_View, "card_Tip")};
    for (Component* c : column) {
        ASSERT_NE(c, nullptr);
        for (Component* other : controls) {
            ASSERT_NE(other, nullptr);
            EXPECT_FALSE(Global(*c).Overlaps(Global(*other)))
                << c->Name() << " " << Describe(Global(*c)) << " over " << other->Name() << " "
                << Describe(Global(*other));
        }
    }
}

// The icons the content tables name are drawn from the package: none shows an empty box.
TEST_F(LayoutTest, EveryIconTheTablesNameIsInThePackage) {
    Start();
    struct Named {
        std::string table, url;
    };
    std::vector<Named> icons;
    for (const auto& c : DM().AllCulture) icons.push_back({"Culture " + c->Name, c->IconURL});
    for (const auto& a : DM().AllAchieve)
        if (!a->IsTitle)
            icons.push_back({"Achievement " + a->Title, a->IconURL});
    for (const auto* list : {&DM().AllPlanItemInfo, &DM().AllUpgradeItemInfo})
        for (const auto& p : *list) icons.push_back({"Project " + p->ProjectName, p->IconURL});
    for (const auto& entry : DM().AllBuildItemInfo)
        if (const auto* b = dynamic_cast<const Item_Project*>(entry.get()))
            icons.push_back({"Building " + b->ProjectName, b->IconURL});
    for (const auto& c : DM().AllCollectItemInfo)
        icons.push_back({"Collection " + std::to_string(c->ID), c->IconURL});
    for (const auto& e : DM().AllPopEventInfo) icons.push_back({"Pop-up event " + e->Title, e->ResUrl});
    for (const auto& row : DM().AllChatItemInfo)
        if (const auto* npc = dynamic_cast<const Item_NpcImport*>(row.get())) {
            const std::string where = "Chat row " + std::to_string(npc->ID) + " (" + npc->CurChatInfo + ")";
            icons.push_back({where + " portrait", npc->IconURL});
            icons.push_back({where + " bubble", npc->BarURL});
        }
    ASSERT_GT(icons.size(), 50u);
    for (const Named& icon : icons) {
        if (icon.url.empty())
            continue;
        EXPECT_NE(engine::ui::FindImageItem(icon.url), nullptr) << icon.table << " names " << icon.url;
    }
}

}  // namespace
