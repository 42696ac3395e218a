// The tap button (a click taps once; a hold of a second taps, then every half second) and
// the new-content badges at the page arrows, tabs and centre-page buttons.
#include "core/AudioManager.h"
#include "core/TimerManager.h"
#include "game/DataManager.h"
#include "ui/NewsBadges.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;

namespace {

// Turns presses of the centre button into taps and sets the new-content badges. A click goes
// through CenterBtnClick, which adds the guide, the achievement and the sound; a hold is timed by
// UpdateHoldToTap from the BtnTouched flag. Both end in TapOnce. The badges are decided by
// NewsBadges from the player's place in the panel.
constexpr float kHoldSeconds = 1.0f;
constexpr double kHoldRepeatSeconds = 0.5;
constexpr int kThousandTapsAchievement = 34;

// An empty optional leaves the badge as it is, which differs from false, which hides it.
void Apply(ui::Component* badge, const std::optional<bool>& show) {
    if (show)
        Show(badge, *show);
}

}  // namespace

void Panel_GameMain::CenterBtnClick() {
    DataManager& dm = *DataInstance;
    if (dm.IsAllowClick) {
        // Read before TapOnce, so that the first press is still seen with a count of 0.
        if (CurData->ClickNum <= 0) {
            TrackEvent("step", {{"curStep", "第一次点击"}});
            if (Windows)
                Windows->Guide.SendGuideEvent(1);
        }
        ShowTipMask(1, false);
        TapOnce();
        if (CurData->ClickNum >= 1000)
            dm.TryShowAchieve(kThousandTapsAchievement);
    }
    // The sound plays even when clicks are not allowed.
    AudioManager::Instance().BtnClick();
}

void Panel_GameMain::TapOnce() {
    if (Trs_PowerFlicker)
        Trs_PowerFlicker->Play();
    DataInstance->ClickAdd();
}

void Panel_GameMain::UpdateHoldToTap(float dt) {
    // Letting go resets the timer and takes the repeating task off, so the next hold waits the
    // full second again.
    if (!BtnTouched) {
        TouchedTimer = 0.0f;
        if (StartBtnTask) {
            TimerManager::Instance().LogoutTimeTask(CenterBtnTask);
            CenterBtnTask.reset();
            StartBtnTask = false;
        }
        return;
    }
    if (StartBtnTask)
        return;
    // With steps of 0.4 the timer goes 0.4, 0.8, 1.0, and the third call taps.
    TouchedTimer = std::min(kHoldSeconds, TouchedTimer + dt);
    if (TouchedTimer < kHoldSeconds)
        return;
    TapOnce();
    // The task holds this, so it must be logged out before the panel goes away.
    CenterBtnTask = std::make_shared<TimeTask>(
        kHoldRepeatSeconds, [this] { TapOnce(); }, -1);
    TimerManager::Instance().RegistTimeTask(CenterBtnTask);
    StartBtnTask = true;
}

void Panel_GameMain::ShowBtn(bool IsShow) {
    if (IsShow)
        PlayInstead(Trs_BtnPop, Trs_BtnPush);
    else
        PlayInstead(Trs_BtnPush, Trs_BtnPop);
}

void Panel_GameMain::SetBtnTip(bool IsShow) {
    Show(Img_TipClickBtn, IsShow);
    Show(Tip_KeepTap, IsShow);
}

void Panel_GameMain::RefleshNews() {
    if (!CurData->ListNews)
        return;
    NewsBadges::Place place;
    place.panelState = Selected(Ctr_PanelState);
    place.page = CurrentPage();
    place.subPage = CurrentSubPage();
    place.tab = Selected(Ctr_ProjectType);
    place.pageCount = CurData->PageCount;
    const NewsBadges::Badges badges = NewsBadges::Refresh(place, *CurData->ListNews);
    Apply(Img_LeftNews, badges.left);
    Apply(Img_RightNews, badges.right);
    Apply(Img_BuildNews, badges.build);
    Apply(Img_PlanNews, badges.plan);
    Apply(Img_UpgradeNews, badges.upgrade);
    Apply(Img_CollectNews, badges.collect);
    Apply(Img_LoggerNews, badges.logger);
    Apply(Img_StarMapNews, badges.starMap);
}
