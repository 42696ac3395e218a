// The list mechanics every list kind shares: the visible list follows the
// records' IsShow in the kind's order, the panel redraws only when something
// moved, and reset and reload rebuild the lists through the kind's own init.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ItemList.h"

namespace {

// The lists under test are given a pointer to ListPanel::RefreshPlanList. Calls through it are
// virtual, so they arrive in this counter.
struct CountingPanel : ListPanel {
    void Init() override {}
    int plans = 0;
    void RefreshPlanList() override { ++plans; }
};

using List = ItemList<ItemInfoBase>;

std::shared_ptr<ItemInfoBase> Record(int id, bool shown) {
    auto r = std::make_shared<ItemInfoBase>();
    r->ID = id;
    r->IsShow = shown;
    return r;
}

// Keeps the list's order and its duplicates, since the order is what the tests compare.
std::vector<int> Ids(const std::vector<std::shared_ptr<ItemInfoBase>>& list) {
    std::vector<int> ids;
    for (const auto& r : list) ids.push_back(r->ID);
    return ids;
}

TEST(ItemList, TheVisibleListTakesShownRecordsInTheKindsOrder) {
    struct Case {
        ItemLists::Order order;
        std::vector<int> expected;
    };
    // Records 5 and 3 are shown first, then a second record with ID 3 and record 1.
    const Case cases[] = {{ItemLists::Order::ById, {1, 3, 3, 5}},
                          {ItemLists::Order::ByIdOrEqual, {1, 3, 3, 5}},
                          {ItemLists::Order::Append, {5, 3, 3, 1}}};
    for (const Case& c : cases) {
        List list(c.order, &ListPanel::RefreshPlanList, nullptr);
        // Two syncs, so that records arrive in two batches: 5 and 3 first, then the second 3 and
        // 1. Append keeps them as they came; the sorted kinds must place the late ones among those
        // already there.
        list.All = {Record(5, true), Record(3, true), Record(3, false), Record(1, false)};
        list.Sync(nullptr);
        list.All[2]->IsShow = list.All[3]->IsShow = true;
        list.Sync(nullptr);
        EXPECT_EQ(Ids(list.Cur), c.expected) << static_cast<int>(c.order);
    }
    // The IDs alone read the same for both sorted kinds, so this part compares the records
    // themselves to see on which side of its equal a newcomer lands.
    List byIdOrEqual(ItemLists::Order::ByIdOrEqual, &ListPanel::RefreshPlanList, nullptr);
    List byId(ItemLists::Order::ById, &ListPanel::RefreshPlanList, nullptr);
    for (List* list : {&byIdOrEqual, &byId}) {
        list->All = {Record(3, true), Record(3, false)};
        list->Sync(nullptr);
        list->All[1]->IsShow = true;
        list->Sync(nullptr);
    }
    EXPECT_EQ(byIdOrEqual.Cur.front(), byIdOrEqual.All[1]) << "an equal ID goes before";
    EXPECT_EQ(byId.Cur.front(), byId.All[0]) << "an equal ID goes after";
}

TEST(ItemList, ThePanelRedrawsOnlyWhenSomethingMovedAndRefreshClearsTheFlag) {
    CountingPanel panel;
    List list(ItemLists::Order::ById, &ListPanel::RefreshPlanList, nullptr);
    list.All = {Record(0, true), Record(1, false)};
    // A new list starts out marked, so its first Refresh draws even though nothing has been synced
    // yet.
    EXPECT_TRUE(list.NeedRefresh);
    list.Refresh(&panel);
    EXPECT_EQ(panel.plans, 1);
    EXPECT_FALSE(list.NeedRefresh);
    list.Refresh(&panel);
    EXPECT_EQ(panel.plans, 1) << "nothing moved";
    list.All[0]->IsShow = false;
    // Given a panel, Sync redraws by itself when something moved, which brings the count to 2
    // without a Refresh.
    EXPECT_TRUE(list.Sync(&panel));
    EXPECT_TRUE(list.Cur.empty());
    EXPECT_FALSE(list.All[0]->IsInCur);
    EXPECT_EQ(panel.plans, 2);
}

TEST(ItemList, ResetReusesTheRecordsAndReloadBuildsThemAnew) {
    CountingPanel panel;
    std::vector<bool> inits;
    // The init callback has to look at the list, but it is written before the list exists, hence a
    // pointer that is set right after construction.
    List* self = nullptr;
    // In both cases the visible list is already empty when init runs. The full list is still there
    // on a reset (true), to be reused, and empty on a reload (false), to be filled again.
    List list(ItemLists::Order::ById, &ListPanel::RefreshPlanList, [&](bool isRst) {
        inits.push_back(isRst);
        EXPECT_TRUE(self->Cur.empty());
        EXPECT_EQ(self->All.empty(), !isRst);
    });
    self = &list;
    list.All = {Record(0, true)};
    list.Sync(nullptr);
    list.Reset(&panel);
    EXPECT_EQ(list.All.size(), 1u);
    EXPECT_EQ(panel.plans, 1) << "a reset redraws";
    // Takes no panel, so the redraw count stays at 1.
    list.Reload();
    EXPECT_EQ(inits, (std::vector<bool>{true, false}));
    EXPECT_EQ(panel.plans, 1);
}

// Both ends are covered: index 1 in a list of one, and -1. A hidden record is still found, as At
// looks in All and not in the visible list.
TEST(ItemList, AtNamesNoRecordOutsideTheList) {
    List list(ItemLists::Order::ById, &ListPanel::RefreshPlanList, nullptr);
    list.All = {Record(0, false)};
    EXPECT_EQ(list.At(0, "test"), list.All[0].get());
    EXPECT_EQ(list.At(1, "test"), nullptr);
    EXPECT_EQ(list.At(-1, "test"), nullptr);
}

}  // namespace
