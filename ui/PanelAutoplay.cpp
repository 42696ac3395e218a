/*
 * Turns requests for taps, answers and purchases into page turns and component clicks, and keeps
 * timers that space out the unprompted ones. Step must run every frame: it serves open windows
 * first, then the tutorial, and only when neither holds the panel does it go back to the resting
 * page. The timers share one convention, a negative value meaning not running, and all of them
 * wait dwell_ seconds. Page turns made by the request methods set homeAt_ from now_, the time of
 * the last Step.
 */
#include "ui/PanelAutoplay.h"

#include <algorithm>

#include "engine/ui/Root.h"
#include "game/DataManager.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;

namespace {

constexpr int kChatPage = 0;
constexpr int kViewPage = 1;
constexpr int kBuildPage = 2;

// Index of the entry with row ID `id` in a visible list; -1 when it is not listed.
template <class List>
int IndexOf(const List& list, int id) {
    const auto it = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e && e->ID == id; });
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Scrolling comes first because a virtual list holds components only for the items around its
// view. The item index is then mapped to a child index, which can differ from it; a negative one
// means there is no component to click.
ui::Component* LiveItem(ui::List* list, int index) {
    if (!list || index < 0)
        return nullptr;
    list->ScrollToView(index);
    const int child = list->ItemIndexToChildIndex(index);
    return child >= 0 ? list->GetChildAt(child) : nullptr;
}

}  // namespace

// Only a click that the root accepted counts. On false nothing has changed here, so callers may
// simply try again.
bool PanelAutoplay::Press(ui::Component* target) {
    if (!target || !target->VisibleInTree() || !root_.Click(*target))
        return false;
    ++clicks_;
    return true;
}

// Fails for a page that is not open yet. The jump is not animated, so CurrentPage can confirm it
// at once. Each call for a page other than the resting one moves the return time on, even if that
// page is already in view: called at 10.0 with a dwell of 1.5, it sets 11.5.
bool PanelAutoplay::TurnToPage(int page) {
    if (page >= panel_.CurData->PageCount)
        return false;
    if (panel_.CurrentPage() != page)
        panel_.ScrollToPage(page, false);
    if (page != RestingPage())
        homeAt_ = now_ + dwell_;
    return panel_.CurrentPage() == page;
}

int PanelAutoplay::RestingPage() const {
    return panel_.CurData->PageCount > kViewPage ? kViewPage : kChatPage;
}

void PanelAutoplay::Step(double now) {
    now_ = now;
    if (AnswerWindows(now))
        return;
    if (FollowGuide(now))
        return;
    // A return that falls due while a window or the tutorial holds the panel is kept, and happens
    // on the first free step.
    if (homeAt_ >= 0.0 && now >= homeAt_) {
        homeAt_ = -1.0;
        TurnToPage(RestingPage());
    }
}

bool PanelAutoplay::AnswerWindows(double now) {
    if (!panel_.Windows)
        return false;
    PanelWindows& windows = *panel_.Windows;
    // A pop-up event covers the panel: the player reads it and takes its first answer.
    ui::Component* event = windows.Dialogs.Win_PopEvent;
    ui::Component* restart = windows.Ending.Btn_EndRestart;
    ui::Component* waiting = nullptr;
    if (Visible(event)) {
        for (const char* name : {"btn_1", "btn_2", "btn_3"}) {
            ui::Component* answer = panelui::FindAny(event, name);
            if (Visible(answer)) {
                waiting = answer;
                break;
            }
        }
    } else if (Visible(restart)) {
        // At the end credits the player starts the next round.
        waiting = restart;
    } else {
        // A reading window, a warning or a notice left open is closed once read: they cover
        // the panel's controls.
        for (ui::Component* reading : {windows.Side.Win_PersonData, windows.Side.Win_LoggerData,
                                       windows.Dialogs.Win_Warning, windows.Dialogs.Win_Tip})
            if (Visible(reading))
                waiting = panelui::FindAny(reading, "btn_Close");
    }
    // With nothing to press, the panel still counts as held while the ending runs.
    if (!waiting) {
        readingSince_ = -1.0;
        return windows.Ending.Running();
    }
    if (readingSince_ < 0.0)
        readingSince_ = now;
    // The timer is reset only by a successful press, so a refused click is tried again on the next
    // step. With a dwell of 1.5, a window first noticed at 20.0 is pressed from 21.5 on.
    if (now - readingSince_ >= dwell_ && Press(waiting))
        readingSince_ = -1.0;
    return true;
}

bool PanelAutoplay::FollowGuide(double now) {
    if (!panel_.Windows)
        return false;
    Tutorial& guide = panel_.Windows->Guide;
    const int step = guide.Drawn();
    ui::Component* target = nullptr;
    // The steps that ask for one press of the control they show: the chapter unlock, the free
    // first multiplier, and in a later round the settings button and the achievements.
    if (step == 7 || step == 11 || step == 12 || step == 17 || step == 18)
        target = guide.Target(step);
    else if (step == 8) {
        // The unlock itself when the points suffice; else the window is closed, which ends the step.
        target = guide.Target(step);
        if (target && target->grayed())
            target = panelui::FindAny(panel_.Windows->Ads.Win_AdvUnlock, "btn_Close");
    } else if (Selected(panel_.Ctr_PanelState) == 1)
        // The settings page those steps opened: back out of it.
        target = panelui::FindAny(panel_.Page_Setting, "btn_Return");
    if (!target) {
        guideSince_ = -1.0;
        return false;
    }
    // Same wait as in AnswerWindows: the start is kept until the press succeeds or the target goes
    // away.
    if (guideSince_ < 0.0)
        guideSince_ = now;
    if (now - guideSince_ >= dwell_ && Press(target))
        guideSince_ = -1.0;
    return true;
}

// Drops the pending return first, so Step does not turn the page a second time.
void PanelAutoplay::Rest() {
    homeAt_ = -1.0;
    TurnToPage(RestingPage());
}

bool PanelAutoplay::Tap() {
    return Visible(panel_.Btn_Center) && Press(panel_.Btn_Center);
}

// The row is looked up before the page is turned, so an unknown row leaves the view as it was.
bool PanelAutoplay::Answer(int row) {
    DataManager& dm = *panel_.DataInstance;
    const int index = IndexOf(dm.CurChatItemInfo, row);
    if (index < 0 || !TurnToPage(kChatPage))
        return false;
    return Press(LiveItem(panel_.List_DialogBox, index));
}

PurchaseOutcome PanelAutoplay::BuyPlan(int id, std::function<void()> onAdFailed) {
    (void)onAdFailed;  // the panel's own failure answer plays instead
    return Buy(Tab::Plan, id);
}

PurchaseOutcome PanelAutoplay::BuyUpgrade(int id) {
    return Buy(Tab::Upgrade, id);
}

PurchaseOutcome PanelAutoplay::BuyBuild(int id) {
    return Buy(Tab::Build, id);
}

// Works through the panel and then judges the result from game data, since a click itself reports
// nothing about the purchase. Any step that fails returns the default outcome, but page, tab or
// entry may already have changed by then.
PurchaseOutcome PanelAutoplay::Buy(Tab tab, int id) {
    DataManager& dm = *panel_.DataInstance;
    PurchaseOutcome refused;
    if (!TurnToPage(kBuildPage))
        return refused;
    // The order must match both the values of Tab and the indices of ctr_ProjectType, as one
    // number serves for both.
    ui::Component* tabs[] = {panel_.Btn_Build, panel_.Btn_Plan, panel_.Btn_Upgrade};
    if (Selected(panel_.Ctr_ProjectType) != static_cast<int>(tab) && !Press(tabs[static_cast<int>(tab)]))
        return refused;
    ui::List* list = nullptr;
    int index = -1;
    const Item_Project* item = nullptr;
    switch (tab) {
        case Tab::Plan:
            list = panel_.List_Plan;
            index = IndexOf(dm.CurPlanItemInfo, id);
            item = index >= 0 ? dm.CurPlanItemInfo[static_cast<std::size_t>(index)].get() : nullptr;
            break;
        case Tab::Upgrade:
            list = panel_.List_Upgrade;
            index = IndexOf(dm.CurUpgradeItemInfo, id);
            item = index >= 0 ? dm.CurUpgradeItemInfo[static_cast<std::size_t>(index)].get() : nullptr;
            break;
        case Tab::Build:
            list = panel_.List_Build;
            index = IndexOf(dm.CurBuildItemInfo, id);
            item = dm.BuildProject(id);
            break;
    }
    ui::Component* entry = LiveItem(list, index);
    if (!entry || !item)
        return refused;
    ui::Component* buy = entry->GetChild("btn_Expense");
    if (!Visible(buy) && !Press(entry->GetChild("btn_Project")))
        return refused;
    // Taken before the click, because item points at live data that the purchase changes.
    const bool owned = item->IsOwn;
    const int count = item->CurCount;
    const double power = dm.CurPower;
    if (!Press(buy))
        return refused;
    PurchaseOutcome outcome;
    // Any one of the three changes is enough: a count going from 4 to 5 is Bought even if the
    // power stays equal. Plan 67 reports AdRequested whenever the press succeeded, whatever
    // changed.
    const bool bought = item->IsOwn != owned || item->CurCount != count || dm.CurPower != power;
    outcome.result = tab == Tab::Plan && id == 67 ? PurchaseOutcome::Result::AdRequested
                     : bought                     ? PurchaseOutcome::Result::Bought
                                                  : PurchaseOutcome::Result::Refused;
    return outcome;
}
