// The project lists of page 2: plans, upgrades and buildings with their tabs, the expanded
// entry of each list, the price colours and the buy buttons (through game/Purchase.h).
#include <algorithm>
#include <array>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"
#include "game/Purchase.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWidgets.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;

namespace {

// ID of the plan that is treated apart: its buy call passes a failure callback, its caption is the
// "Add" text instead of "Cost", and its price keeps the affordable colour.
constexpr int kAdPlan = 67;
// IDs of the buildings whose buy button also shows the count against NeedValue, as in "3/10".
constexpr std::array kNeedValueBuildings = {7, 8, 9, 17, 18, 22, 24, 25};
// Opacity of the rows that are not expanded while another row of the same list is.
constexpr float kFadedAlpha = 0.2f;

bool HasNeedValue(int id) {
    return std::find(kNeedValueBuildings.begin(), kNeedValueBuildings.end(), id) != kNeedValueBuildings.end();
}

// These two IDs do not show the Max image even when IsMax is set.
bool IsNuclear(int id) {
    return id == 1 || id == 2;
}

// Any index outside the list, -1 included, gives null, so callers need a single null test. The
// list keeps ownership of the entry; the pointer is good only as long as the entry stays in it.
template <class List>
ItemInfoBase* At(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? list[static_cast<std::size_t>(index)].get()
               : nullptr;
}

// A virtual list reuses its item objects, so the same object is rendered many times for different
// rows. Keeping it once stops the vector from growing with every scroll and the per-frame passes
// from repeating work.
void Remember(std::vector<ui::Component*>& items, ui::Component& item) {
    if (std::find(items.begin(), items.end(), &item) == items.end())
        items.push_back(&item);
}

ui::Controller* UnfoldController(ui::Component* c) {
    return c ? c->GetController("ctr_HideOrShow") : nullptr;
}

}  // namespace

// Dereferences the pointers made by BindProjectLists, so it must not be called before that. Build
// is reached through the default branch.
Panel_GameMain::ProjectList& Panel_GameMain::Projects(ProjectKind kind) {
    switch (kind) {
        case ProjectKind::Plan:
            return *plans_;
        case ProjectKind::Upgrade:
            return *upgrades_;
        default:
            return *builds_;
    }
}

// The index is a row in the current list, not a project ID. The lookup is done afresh on each
// call, so after a refresh the same index can give a different entry or null.
ItemInfoBase* Panel_GameMain::ProjectEntry(ProjectKind kind, int index) const {
    switch (kind) {
        case ProjectKind::Plan:
            return At(DataInstance->CurPlanItemInfo, index);
        case ProjectKind::Upgrade:
            return At(DataInstance->CurUpgradeItemInfo, index);
        default:
            return At(DataInstance->CurBuildItemInfo, index);
    }
}

void Panel_GameMain::BindProjectLists() {
    List_Build = Find<List>(Page_Build, "list_Bulids");
    List_Plan = Find<List>(Page_Build, "list_Plans");
    List_Upgrade = Find<List>(Page_Build, "list_Upgrade");
    // The record points at the panel's public members, so CurPlanItemIndex and *cur are the same
    // value. The last number is the tab: buildings 0, plans 1, upgrades 2. That is not the order
    // of ProjectKind, where Plan is 0 and Build is 2, so one must not be cast to the other.
    plans_ = std::make_unique<ProjectList>(
        ProjectList{List_Plan, &PlanItemClickList, &CurPlanItemIndex, &PrePlanItemIndex, 1});
    upgrades_ = std::make_unique<ProjectList>(
        ProjectList{List_Upgrade, &UpgradeItemClickList, &CurUpgradeItemIndex, &PreUpgradeItemIndex, 2});
    builds_ = std::make_unique<ProjectList>(
        ProjectList{List_Build, &BuildItemClickList, &CurBuildItemIndex, &PreBuildItemIndex, 0});
    for (ProjectKind kind : {ProjectKind::Plan, ProjectKind::Upgrade, ProjectKind::Build}) {
        // A missing list is skipped here, but its record stays usable with a null list, which the
        // methods below test for.
        List* list = Projects(kind).list;
        if (!list)
            continue;
        // Only rows near the view have item objects, so state that must survive scrolling lives in
        // the entries (IsUnfold, IsAlpha), not in the items.
        list->SetVirtual();
        // The resource is chosen per row because the building list mixes title rows with building
        // rows. A row without an entry gets an empty address.
        list->SetItemProvider([this, kind](int index) {
            const ItemInfoBase* entry = ProjectEntry(kind, index);
            return entry ? entry->ResUrl : std::string();
        });
        if (kind == ProjectKind::Build)
            list->SetItemRenderer([this](int index, Component& item) { SetListBuildItemRes(index, item); });
        else
            list->SetItemRenderer(
                [this, kind](int index, Component& item) { SetListProjectItemRes(kind, index, item); });
    }
    // Row counts are set only now, once the providers and renderers that drawing a row needs are
    // in place.
    RefreshPlanList();
    RefreshUpgradeList();
    RefreshBuildList();

    Btn_Build = Find(Page_Build, "btn_Build");
    Btn_Plan = Find(Page_Build, "btn_Plan");
    Btn_Upgrade = Find(Page_Build, "btn_Upgrade");
    if (Btn_Build)
        Btn_Build->OnClick([this](Component&) { SelectBuildList(); });
    if (Btn_Plan)
        Btn_Plan->OnClick([this](Component&) { SelectPlanList(); });
    if (Btn_Upgrade)
        Btn_Upgrade->OnClick([this](Component&) { SelectUpgradeList(); });
    Trs_TipSlide = FindTransition(Page_Build, "trs_TipSlide");
}

// ---------------------------------------------------------------------------------------------
// Refresh and render

void Panel_GameMain::RefreshPlanList() {
    RefreshProjectList(ProjectKind::Plan);
}
void Panel_GameMain::RefreshUpgradeList() {
    RefreshProjectList(ProjectKind::Upgrade);
}
void Panel_GameMain::RefreshBuildList() {
    RefreshProjectList(ProjectKind::Build);
}

// Gives a list its new row count with nothing expanded. The entries themselves come from
// DataManager, which must have updated its lists before the call.
void Panel_GameMain::RefreshProjectList(ProjectKind kind) {
    // The three records are made together, so plans_ stands for all of them. A refresh that comes
    // before binding does nothing.
    if (!plans_)
        return;
    ProjectList& p = Projects(kind);
    // Cleared before SetNumItems, because rows rendered from there on add themselves again.
    // Setting both indices to -1 means RunClickLists sees no change to act on.
    p.items->clear();
    *p.cur = -1;
    *p.pre = -1;
    // The three lists share BGMask, which is visible while nothing is expanded. A refresh of a
    // list on a hidden tab must not show it over an expanded row of the tab in view.
    if (Selected(Ctr_ProjectType) == p.tab)
        Show(BGMask, true);
    int count = 0;
    switch (kind) {
        case ProjectKind::Plan:
            count = static_cast<int>(DataInstance->CurPlanItemInfo.size());
            break;
        case ProjectKind::Upgrade:
            count = static_cast<int>(DataInstance->CurUpgradeItemInfo.size());
            break;
        default:
            count = static_cast<int>(DataInstance->CurBuildItemInfo.size());
            break;
    }
    if (p.list)
        p.list->SetNumItems(count);
    // The flags are cleared on the entries, so rows out of view come up collapsed and opaque when
    // they are scrolled in.
    for (int i = 0; i < count; ++i) {
        ItemInfoBase* entry = ProjectEntry(kind, i);
        if (auto* project = dynamic_cast<Item_Project*>(entry)) {
            project->IsAlpha = false;
            project->IsUnfold = false;
        } else if (auto* title = dynamic_cast<Item_Title*>(entry)) {
            title->IsAlpha = false;
        }
    }
}

// Page 1 of the controllers is expanded and page 0 collapsed; the row and its button each have one
// and must agree.
void Panel_GameMain::SetUnfoldLook(Component& item, bool unfold) {
    Controller* own = UnfoldController(&item);
    Controller* button = UnfoldController(item.GetChild("btn_Project"));
    const int want = unfold ? 1 : 0;
    // The row's own controller tells what is shown now. Without this return, every render and
    // every collapse pass would play the transitions again.
    if (Selected(own) == want)
        return;
    Select(own, want);
    Select(button, want);
    Transition* show = item.GetTransition("trs_ShowExpense");
    Transition* hide = item.GetTransition("trs_HideExpense");
    if (unfold)
        PlayInstead(show, hide);
    else
        PlayInstead(hide, show);
}

// Fills one plan or upgrade row. The item may have shown another entry before, so texts, look,
// opacity and colours are all set again from the entry.
void Panel_GameMain::SetListProjectItemRes(ProjectKind kind, int index, Component& item) {
    auto* project = dynamic_cast<Item_Project*>(ProjectEntry(kind, index));
    // The row number on the item is what the click handlers and per-frame passes use to find the
    // entry. It is stored before the early return so that a reused item does not keep its old row.
    item.SetData(index);
    if (!project)
        return;
    Component* button = item.GetChild("btn_Project");
    SetIcon(button, project->IconURL);
    SetText(button, PanelTexts::PriceText(project->Cost));
    // IDs are counted per list, so an upgrade with the same number is not the special plan.
    const bool gift = kind == ProjectKind::Plan && project->ID == kAdPlan;
    SetText(Find(button, "Tip_Cost"), PanelTexts::Text(gift ? "tx_PanelMain_Add" : "tx_PanelMain_Cost"));
    SetText(Find(button, "Txt_ProjectName"), project->ProjectName);
    SetText(Find(button, "Txt_ProjectInfo"), project->ProjectContent);
    // The handler captures the kind but not the index. The row is read from the item when the
    // click comes, so a reused item answers for the entry it shows at that moment.
    if (button)
        button->OnClick([this, kind](Component& sender) { SelectProjectItem(kind, sender); });
    if (Component* buy = item.GetChild("btn_Expense")) {
        if (kind == ProjectKind::Plan)
            buy->OnClick([this](Component& sender) { PlanBtnClick(sender); });
        else
            buy->OnClick([this](Component& sender) { UpgradeBtnClick(sender); });
    }
    Remember(*Projects(kind).items, item);
    SetUnfoldLook(item, project->IsUnfold);
    SetAlpha(&item, project->IsAlpha ? kFadedAlpha : 1.0f);
    CheckIsCanBuy(kind, item);
}

// Renders both row types of the building list: a title gets its text and opacity, a building gets
// the button, counts and rates.
void Panel_GameMain::SetListBuildItemRes(int index, Component& item) {
    item.SetData(index);
    ItemInfoBase* entry = ProjectEntry(ProjectKind::Build, index);
    // Titles are remembered too, because they fade with the other rows. CheckIsCanBuy passes over
    // them, as they are not an Item_Project.
    Remember(BuildItemClickList, item);
    if (auto* title = dynamic_cast<Item_Title*>(entry)) {
        SetText(item.GetChild("txt_Title"), title->TitleText);
        SetAlpha(&item, title->IsAlpha ? kFadedAlpha : 1.0f);
        return;
    }
    auto* build = dynamic_cast<Item_Project*>(entry);
    if (!build)
        return;
    DataManager& dm = *DataInstance;
    Component* buy = item.GetChild("btn_Expense");
    if (buy) {
        buy->OnClick([this](Component& sender) { BuildBtnClick(sender); });
        SetText(buy, std::to_string(build->CurCount));
        Component* need = buy->GetChild("txt_NeedValue");
        Show(need, HasNeedValue(build->ID));
        // With 3 built and a NeedValue of 10 the text is "3/10".
        if (HasNeedValue(build->ID))
            SetText(need, std::to_string(build->CurCount) + "/" + std::to_string(build->NeedValue));
    }
    Component* button = item.GetChild("btn_Project");
    SetIcon(button, build->IconURL);
    Show(Find(button, "img_Max"), build->IsMax && !IsNuclear(build->ID));
    SetText(Find(button, "tip_max"), PanelTexts::Text("tx_PanelMain_Max"));
    SetText(button, PanelTexts::BuildPriceText(*build));
    SetText(Find(button, "Tip_Cost"), PanelTexts::Text("tx_PanelMain_Cost"));
    SetText(Find(button, "Txt_ProjectName"), build->ProjectName);
    // The rate tables are indexed by building ID, not by row. An ID outside a table counts as rate
    // 0; a negative one turns into a huge unsigned value and ends up there as well.
    const std::size_t id = static_cast<std::size_t>(build->ID);
    const auto& rates = *dm.CurRatas;
    const float unitRate = id < rates.size() ? rates[id] : 0.0f;
    const float facilityRate = id < dm.FacilityRates.size() ? dm.FacilityRates[id] : 0.0f;
    // The text depends on the total BuildRates, which is why RunColorLists redraws the list when
    // that value changes.
    SetText(Find(button, "Txt_ProjectInfo"),
            PanelTexts::BuildInfoText(*build, unitRate, facilityRate, dm.BuildRates));
    if (button)
        button->OnClick([this](Component& sender) { SelectProjectItem(ProjectKind::Build, sender); });
    SetUnfoldLook(item, build->IsUnfold);
    SetAlpha(&item, build->IsAlpha ? kFadedAlpha : 1.0f);
    CheckIsCanBuy(ProjectKind::Build, item);
}

// ---------------------------------------------------------------------------------------------
// Expanding and collapsing

void Panel_GameMain::SelectProjectItem(ProjectKind kind, Component& button) {
    Component* item = button.Parent();
    if (!item)
        return;
    ProjectList& p = Projects(kind);
    // Decided by what the row shows: a collapsed row expands, an expanded one collapses.
    const bool expand = Selected(UnfoldController(item)) == 0;
    SetUnfoldLook(*item, expand);
    const int chosen = item->data();
    const int count = p.list ? p.list->numItems() : 0;
    // Walks all rows of the list, not just those in view, so that rows scrolled in later are drawn
    // with the right opacity.
    for (int i = 0; i < count; ++i) {
        ItemInfoBase* entry = ProjectEntry(kind, i);
        if (auto* project = dynamic_cast<Item_Project*>(entry)) {
            project->IsUnfold = expand && i == chosen;
            project->IsAlpha = expand && i != chosen;
        } else if (auto* title = dynamic_cast<Item_Title*>(entry)) {
            title->IsAlpha = expand;
        }
    }
    if (expand) {
        *p.cur = chosen;
        // The row may still be faded from an earlier choice, and ChangeClickItem skips the current
        // row, so its opacity is restored here.
        SetAlpha(item, 1.0f);
        Show(BGMask, false);
    } else {
        *p.cur = -1;
        Show(BGMask, true);
    }
}

// Brings one rendered item in line with its entry's flags after the expanded row changed. If the
// choice moves from row 1 to row 2, the item of row 1 collapses and fades to 0.2, while the item
// of row 2 was already handled by SelectProjectItem and is skipped.
void Panel_GameMain::ChangeClickItem(ProjectKind kind, Component& item) {
    const int index = item.data();
    if (index == *Projects(kind).cur)
        return;
    ItemInfoBase* entry = ProjectEntry(kind, index);
    if (auto* project = dynamic_cast<Item_Project*>(entry)) {
        SetUnfoldLook(item, false);
        // The present opacity is compared first, so SetAlpha is called only when something has to
        // change.
        if (project->IsAlpha && item.alpha() > kFadedAlpha)
            item.SetAlpha(kFadedAlpha);
        else if (!project->IsAlpha && item.alpha() < 1.0f)
            item.SetAlpha(1.0f);
    } else if (auto* title = dynamic_cast<Item_Title*>(entry)) {
        if (title->IsAlpha && item.alpha() > kFadedAlpha)
            item.SetAlpha(kFadedAlpha);
        else if (!title->IsAlpha && item.alpha() < 1.0f)
            item.SetAlpha(1.0f);
    } else if (item.alpha() < 1.0f) {
        // The item's row no longer has an entry; it must not stay faded.
        item.SetAlpha(1.0f);
    }
}

// Collapses a whole list, as SelectTab does for the tab being left. BGMask is not touched; the
// caller shows it.
void Panel_GameMain::ResetProjectList(ProjectKind kind) {
    ProjectList& p = Projects(kind);
    const int count = p.list ? p.list->numItems() : 0;
    for (int i = 0; i < count; ++i) {
        ItemInfoBase* entry = ProjectEntry(kind, i);
        if (auto* project = dynamic_cast<Item_Project*>(entry)) {
            project->IsAlpha = false;
            project->IsUnfold = false;
        } else if (auto* title = dynamic_cast<Item_Title*>(entry)) {
            title->IsAlpha = false;
        }
    }
    // The list's children are just the items now in place, so this loop uses their number and not
    // the row count. Remembered items that are not children at the moment are reached by the next
    // RunClickLists, because *cur changes below while *pre keeps its old value.
    if (p.list) {
        for (int i = 0; i < p.list->NumChildren(); ++i) {
            Component* item = p.list->GetChildAt(i);
            SetAlpha(item, 1.0f);
            SetUnfoldLook(*item, false);
        }
    }
    *p.cur = -1;
}

void Panel_GameMain::ResetListPlanItemRes() {
    ResetProjectList(ProjectKind::Plan);
}
void Panel_GameMain::ResetListUpgradeItemRes() {
    ResetProjectList(ProjectKind::Upgrade);
}
void Panel_GameMain::ResetListBuildItemRes() {
    ResetProjectList(ProjectKind::Build);
}

// Copies *cur to *pre after the pass, so one change of the expanded row costs one pass per list.
// ChangeClickItem must not cause rendering: Remember could then grow the vector this loop walks.
void Panel_GameMain::RunClickLists() {
    for (ProjectKind kind : {ProjectKind::Plan, ProjectKind::Build, ProjectKind::Upgrade}) {
        ProjectList& p = Projects(kind);
        if (*p.cur == *p.pre)
            continue;
        for (Component* item : *p.items) ChangeClickItem(kind, *item);
        *p.pre = *p.cur;
    }
}

void Panel_GameMain::RunColorLists() {
    // A building's info line tells its share of the building output: when that output
    // changes, the entries in view are drawn again.
    if (DataInstance->BuildRates != seenBuildRates_) {
        // Stored before the redraw, so a change from 120 to 125 redraws the list once and not on
        // every frame.
        seenBuildRates_ = DataInstance->BuildRates;
        if (List_Build)
            List_Build->RefreshVirtualList();
    }
    // IsCannotBuy can change without a row being rendered, so the colours are checked each frame.
    for (ProjectKind kind : {ProjectKind::Plan, ProjectKind::Build, ProjectKind::Upgrade})
        for (Component* item : *Projects(kind).items) CheckIsCanBuy(kind, *item);
}

// Colours a row by whether its entry can be paid. Upgrades take IsCannotBuy as it is; the special
// plan and a building at its maximum keep the affordable colour even when the flag is set. Title
// rows and rows without an entry are left alone.
void Panel_GameMain::CheckIsCanBuy(ProjectKind kind, Component& item) {
    const auto* project = dynamic_cast<const Item_Project*>(ProjectEntry(kind, item.data()));
    if (!project)
        return;
    bool unaffordable = project->IsCannotBuy;
    if (kind == ProjectKind::Plan)
        unaffordable = unaffordable && project->ID != kAdPlan;
    else if (kind == ProjectKind::Build)
        unaffordable = unaffordable && !project->IsMax;
    const engine::ui::Color color = unaffordable ? Color_CannotBuy : Color_CanBuy;
    SetColor(item.GetChild("btn_Project"), color);
    if (Component* buy = item.GetChild("btn_Expense")) {
        SetColor(buy->GetChild("Img_Icon"), color);
        SetColor(buy->GetChild("Img_btn"), color);
    }
}

// ---------------------------------------------------------------------------------------------
// Tabs

void Panel_GameMain::SelectTab(int tab) {
    const int previous = Selected(Ctr_ProjectType);
    // A click on the tab already in view skips this block and keeps the expanded row.
    if (previous != tab) {
        if (tab == 1) {
            // The first plan is on offer but not owned, so mask 13 points to it. PlanBtnClick
            // closes the mask once plan 0 is bought.
            const auto& plans = DataInstance->AllPlanItemInfo;
            if (!plans.empty() && plans[0]->IsShow && !plans[0]->IsOwn)
                ShowTipMask(13, true);
        }
        // Translates the tab number to its kind, since the two are numbered differently.
        ResetProjectList(previous == 0   ? ProjectKind::Build
                         : previous == 1 ? ProjectKind::Plan
                                         : ProjectKind::Upgrade);
        Show(BGMask, true);
        AudioManager::Instance().SwitchBuildType(tab);
    }
    // Runs for a repeated click as well, so mask 9 closes even if the plan tab was open before.
    Select(Ctr_ProjectType, tab);
    if (tab == 1)
        ShowTipMask(9, false);
}

void Panel_GameMain::SelectBuildList() {
    SelectTab(0);
}
void Panel_GameMain::SelectPlanList() {
    SelectTab(1);
}
void Panel_GameMain::SelectUpgradeList() {
    SelectTab(2);
}

// Scrolls to the project page without changing the tab. Mask 9 opens unless the plan tab is
// already selected, and SelectTab(1) closes it.
void Panel_GameMain::SwitchToBuild() {
    ScrollToPage(2, true);
    if (Selected(Ctr_ProjectType) != 1)
        ShowTipMask(9, true);
}

// ---------------------------------------------------------------------------------------------
// Purchases

namespace {

// The row of the item a buy button sits in. Without a parent the result is -1, for which
// ProjectEntry gives null, and the click is dropped.
int ParentIndex(const ui::Component& button) {
    return button.Parent() ? button.Parent()->data() : -1;
}

// Joins round and star in one number: star 3 in round 2 gives "203".
std::string SceneId(const DataManager& dm) {
    return std::to_string(dm.CurStarIndex + dm.CurData->CurRound * 100);
}

}  // namespace

// Buys the plan of the clicked row. The outcome decides which sound is played, so a refused
// purchase is heard too.
void Panel_GameMain::PlanBtnClick(Component& button) {
    const auto* plan =
        dynamic_cast<const Item_Project*>(ProjectEntry(ProjectKind::Plan, ParentIndex(button)));
    if (!plan)
        return;
    // The ID is copied before buying, and the entry is not read again afterwards, since a purchase
    // may change the list that owns it.
    const int id = plan->ID;
    PurchaseOutcome outcome;
    if (id == kAdPlan) {
        // The callback plays the failure transition. None of the follow-up steps in the other
        // branch run for this plan.
        outcome = Purchase::BuyPlan(id, [this] { Play(FindTransition(CMP, "trs_AdvFailed")); });
    } else {
        outcome = Purchase::BuyPlan(id);
        if (outcome.result == PurchaseOutcome::Result::Bought) {
            // Expanding the row hid BGMask; the completed purchase brings it back.
            Show(BGMask, true);
            // Plan 0 moves the guide on: mask 13 gives way to mask 10, and the page list gets its
            // touch effect. The advert button appears only when IsOpenAdv is set.
            if (id == 0) {
                ShowTipMask(10, true);
                ShowTipMask(13, false);
                if (GameManager* game = GameManager::Instance(); game && game->IsOpenAdv)
                    Show(Find(Page_View, "btn_AdvClick"), true);
                if (List_Page && List_Page->scrollPane())
                    List_Page->scrollPane()->SetTouchEffect(true);
            }
        }
    }
    AudioManager::Instance().PlaySoundEffect(outcome.clip, true);
}

void Panel_GameMain::UpgradeBtnClick(Component& button) {
    const auto* upgrade =
        dynamic_cast<const Item_Project*>(ProjectEntry(ProjectKind::Upgrade, ParentIndex(button)));
    if (!upgrade)
        return;
    // ID and name are copied first because the event below is sent after the purchase, when the
    // entry may have left the list.
    const int id = upgrade->ID;
    const std::string name = upgrade->ProjectName;
    const PurchaseOutcome outcome = Purchase::BuyUpgrade(id);
    if (outcome.result == PurchaseOutcome::Result::Bought) {
        Show(BGMask, true);
        // An upgrade has no count, so it is reported as going from 0 to 1. The offset keeps its
        // IDs apart from those of buildings: upgrade 5 is sent as 205, building 5 as 105.
        TrackEvent("lumaro_game_bufflevelup", {{"sceneid", SceneId(*DataInstance)},
                                               {"bufftype", "设施升级"},
                                               {"buffid", std::to_string(id + 200)},
                                               {"buffname", name},
                                               {"uptype", "升级"},
                                               {"bef", "0"},
                                               {"af", "1"},
                                               {"reason", "消耗能量"}});
    }
    AudioManager::Instance().PlaySoundEffect(outcome.clip, true);
}

void Panel_GameMain::BuildBtnClick(Component& button) {
    auto* build = dynamic_cast<Item_Project*>(ProjectEntry(ProjectKind::Build, ParentIndex(button)));
    if (!build)
        return;
    const int id = build->ID;
    // The purchase changes CurCount on this same entry, so the old count has to be read before it.
    const int before = build->CurCount;
    const std::string name = build->ProjectName;
    const PurchaseOutcome outcome = Purchase::BuyBuild(id);
    if (outcome.result == PurchaseOutcome::Result::Bought) {
        // Read again through the same pointer, which relies on BuyBuild leaving the entry in the
        // list.
        const int count = build->CurCount;
        TrackEvent("lumaro_game_bufflevelup", {{"sceneid", SceneId(*DataInstance)},
                                               {"bufftype", "设施建造机"},
                                               {"buffid", std::to_string(id + 100)},
                                               {"buffname", name},
                                               {"uptype", "建造"},
                                               {"bef", std::to_string(before)},
                                               {"af", std::to_string(before + 1)},
                                               {"reason", "消耗能量"}});
        // Step events mark the first unit of building 4 or 7, and only on star 1; a count of 2 or
        // more sends none.
        if (DataInstance->CurStarIndex == 1 && count == 1) {
            if (id == 4)
                TrackEvent("step", {{"curStep", "造第一个太阳能板"}});
            else if (id == 7)
                TrackEvent("step", {{"curStep", "造第一个星环中继点"}});
        }
    }
    AudioManager::Instance().PlaySoundEffect(outcome.clip, true);
}

// Passes an event on to the linked analytics function. With no link the name is logged and the
// event dropped, so purchases work the same either way.
void Panel_GameMain::TrackEvent(const std::string& name,
                                const std::vector<std::pair<std::string, std::string>>& props) const {
    const auto& link = DataInstance->Links.TrackEvent;
    if (!link) {
        engine::Log::Debug("analytics not linked: " + name);
        return;
    }
    // Builds the Props container the link expects from the pairs, keeping their order as input.
    link(name, StoryLinks::Props(props.begin(), props.end()));
}
