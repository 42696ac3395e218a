// The rewarded-ad offers of the main panel: each has a button and a window, starts its ad
// through ADManager and applies the reward through DataManager. A failed ad shows a notice.
#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "game/DataManager.h"
#include "services/ADManager.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;

namespace {

constexpr const char* kMulIdle = "ui://ths6oaoos1xhe97";
constexpr const char* kMulRunning = "ui://ths6oaoos1xhe96";
constexpr int kViewPage = 1;
// Used for both the sum shown in the window and the reward granted, so the two agree.
constexpr int kRTSeconds = 300;
// Seconds that must pass after the instant-earnings button goes before it may be shown again.
constexpr float kRTPause = 60.0f;
constexpr int kLastChapter = 10;

// Without a GameManager the ordinary offers count as open, while the extra ones in ExtraAdsOpen
// count as closed.
bool AdsOpen() {
    GameManager* gm = GameManager::Instance();
    return !gm || gm->IsOpenAdv;
}
bool ExtraAdsOpen() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->IsOpenExAdv;
}

// Skips a widget the layout does not have, and drops the component argument, which the handlers
// here do not need.
void OnClick(engine::ui::Component* c, std::function<void()> action) {
    if (c)
        c->OnClick([action = std::move(action)](engine::ui::Component&) { action(); });
}

}  // namespace

// Finds the widgets, wires the clicks, hands DataManager its callbacks and last sets the opening
// state from the player's data. Clicks and callbacks hold `this`, so the object must outlive both.
void AdWindows::Bind() {
    Component* root = panel_.CMP;
    Buttons = Find(root, "cmp_AdvButtons");
    Btn_AdvClick = Find(panel_.Page_View, "btn_AdvClick");
    Btn_AdvUnlock = Find(Buttons, "btn_AdvUnlock");
    Btn_AdvRT = Find(Buttons, "btn_Strangelet");
    Trs_AdvFailed = FindTransition(Buttons, "trs_AdvFailed");
    Trs_BtnTwinkle = FindTransition(panel_.Page_View, "trs_BtnTwinkle");
    Win_Advertising = Find(root, "win_Advertising");
    Win_AdvUnlock = Find(root, "win_AdvUnlock");
    Win_AdvOffLine = Find(root, "win_AdvOffLine");
    Win_AdvRT = Find(root, "win_AdvRT");
    PlayerData& d = *panel_.CurData;

    OnClick(Btn_AdvClick, [this] {
        ShowWinAdv(true);
        panel_.ShowTipMask(11, false);
        // The second hint follows only while the free first multiplier is still unused and there
        // are uses left.
        if (panel_.CurData->IsFirstClickAdvMult && panel_.CurData->CurMultAdvNum > 0)
            panel_.ShowTipMask(12, true);
    });
    OnClick(Find(Win_Advertising, "btn_Close"), [this] { ShowWinAdv(false); });
    // Past the first use, the reward waits for the ad's success callback. That callback leaves the
    // window open, whereas the free first use closes it.
    OnClick(Find(Win_Advertising, "btn_Play"), [this] {
        PlayerData& data = *panel_.CurData;
        if (!data.IsFirstClickAdvMult) {
            ADManager::Instance().ShowAd(
                ADType::AD_MultGain,
                [this] {
                    panel_.DataInstance->AdvPlaySuc();
                    ChangeAdv(false);
                },
                [this] {
                    panel_.DataInstance->AdvPlayFai();
                    Failed();
                });
            return;
        }
        // The first multiplier is free: no ad.
        panel_.DataInstance->AdvPlaySuc();
        // Must follow AdvPlaySuc, because it displays the multiplier and the remaining uses from
        // the player's data.
        ChangeAdv(false);
        // From now on the button goes through the ad branch above.
        data.IsFirstClickAdvMult = false;
        panel_.ShowTipMask(12, false);
        ShowWinAdv(false);
        if (data.CurRound > 1)
            panel_.ShowTipMask(17, true);
    });
    OnClick(Find(Win_AdvOffLine, "btn_Close"), [this] { ShowAdvOffLine(false, 0); });
    OnClick(Find(Win_AdvOffLine, "btn_Play"), [this] {
        ADManager::Instance().ShowAd(
            ADType::AD_OffLine,
            [this] {
                panel_.DataInstance->AddExOfflineEarn();
                ShowAdvOffLine(false, 0);
            },
            [this] { Failed(); });
    });
    OnClick(Btn_AdvRT, [this] { ShowAdvRT(true); });
    OnClick(Find(Win_AdvRT, "btn_Close"), [this] { ShowAdvRT(false); });
    OnClick(Find(Win_AdvRT, "btn_Play"), [this] {
        ADManager::Instance().ShowAd(
            ADType::AD_RT,
            [this] {
                panel_.DataInstance->AddExRTEarn(kRTSeconds);
                ShowAdvRT(false);
                // Hides the button through its own method, which also cancels the pending expiry
                // and starts the pause before the next offer.
                ShowAdvRTBtn(false);
            },
            [this] { Failed(); });
    });
    OnClick(Btn_AdvUnlock, [this] { ShowWinUnlock(true); });
    OnClick(Find(Win_AdvUnlock, "btn_Close"), [this] { ShowWinUnlock(false); });
    OnClick(Find(Win_AdvUnlock, "btn_Play"), [this] {
        ADManager::Instance().ShowAd(
            ADType::AD_Unlock,
            [this] {
                // The reward changes the player's data, so the counts and both buttons are read
                // again. The window stays open for the player to press Unlock.
                panel_.DataInstance->AdvUnlockSuc();
                RefreshUnlockTxt();
                RefreshUnlockBtn();
            },
            [this] { Failed(); });
    });
    OnClick(Find(Win_AdvUnlock, "btn_Unlock"), [this] { UnlockClick(); });

    DataManager& dm = *panel_.DataInstance;
    // From here on DataManager drives the offers through these callbacks; it decides when an offer
    // appears, ends or has its counts changed.
    dm.SetAdvBtn([this](bool show) { ShowAdvMulBtn(show); });
    dm.SetAdvMulOpen([this](bool show) { ShowWinAdv(show); });
    dm.SetAdvMultEnd([this](bool isDefault) { ChangeAdv(isDefault); });
    dm.SetAdvUpdate([this] { UpdataAdv(); });
    dm.SetAdvOffLineOpen([this](bool show, int64_t earning) { ShowAdvOffLine(show, earning); });
    dm.SetAdvRTOpen([this](bool show) { ShowAdvRTBtn(show); });
    dm.SetShowUnlock([this](bool show, bool isInit) { ShowAdvUnlock(show, isInit); },
                     [this](bool show) { ShowWinUnlock(show); });
    dm.SetUnlockAdvUpdate([this] { UpdataUnlock(); });

    // All windows start closed, and the instant-earnings button stays hidden until ShowAdvRTBtn
    // offers it.
    for (Component* w : {Win_Advertising, Win_AdvUnlock, Win_AdvOffLine, Win_AdvRT, Btn_AdvRT}) Show(w, false);
    Show(Btn_AdvClick, AdsOpen() && d.IsShowAdvMul);
    // A multiple of exactly 1 means that no multiplier is running, so one left over from earlier
    // play comes back with its running look.
    ChangeAdv(d.ADVMultiple == 1.0f);
    RefreshAdv();
    if (AdsOpen() && d.CurUnlockPlanetNum <= 9 && d.IsShowUnlock)
        ShowAdvUnlock(true, true);
    else
        Show(Btn_AdvUnlock, false);
    if (d.CurUnlockPlanetNum >= 3 && d.CurUnlockPlanetNum <= 9)
        RefreshUnlockTxt();
    RefreshUnlockBtn();
    SetText(Find(Buttons, "txt_AdvFailed"), PanelTexts::Text("tx_UIAdvertising_Failed"));
}

// Runs every frame. The buttons are visible only in panel state 0 on the view page; the timers
// below go on regardless.
void AdWindows::Update(float dt) {
    Show(Buttons, Selected(panel_.Ctr_PanelState) == 0 && panel_.CurrentPage() == kViewPage);
    ShowAdvCountDown(panel_.CurData->ADVMultiple != 1.0f);
    SetAdvRT(dt);
}

// Records that an offer was shown, as two events. Callers test that the window is still hidden
// first, so one opening counts once.
void AdWindows::Report(const char* type, const char* source, const char* positionType) const {
    panel_.TrackEvent("adv_Open", {{"curAdvType", type}, {"adv_Source", source}});
    panel_.TrackEvent("lumaro_game_button_show", {{"ad_type", "激励视频"},
                                                  {"ad_position", type},
                                                  {"ad_position_type", positionType},
                                                  {"rit_id", ADManager::Instance().sceneid}});
}

void AdWindows::Failed() {
    Play(Trs_AdvFailed);
}

void AdWindows::Enable(Component* button, bool on) {
    if (!button)
        return;
    button->SetGrayed(!on);
    button->SetTouchable(on);
}

// ---- multiplier

void AdWindows::ShowAdvMulBtn(bool show) {
    Show(Btn_AdvClick, show);
}

void AdWindows::ShowWinAdv(bool show) {
    // Must come before Show: once the window is visible, a repeated call no longer counts as a new
    // opening.
    if (show && !Visible(Win_Advertising))
        Report("加速广告", "AD_MultGain", "道具_2分钟双倍产出");
    Show(Win_Advertising, show);
}

void AdWindows::WriteAdvTexts() {
    const PlayerData& d = *panel_.CurData;
    SetText(Find(Win_Advertising, "txt_Tip"),
            engine::Format(PanelTexts::Text("tx_UIAdvertising_CNTip"),
                           std::to_string(d.CurMultAdvNum) + "/" + std::to_string(d.MaxMultAdvNum)));
}

// Switches the button between its idle and running look. Call it after the player's data has
// changed, as the multiple and the uses left are read from there.
void AdWindows::ChangeAdv(bool IsDefault) {
    const PlayerData& d = *panel_.CurData;
    WriteAdvTexts();
    if (IsDefault) {
        SetText(Btn_AdvClick, PanelTexts::Text("tx_UIAdvertising_Click"));
        SetIcon(Btn_AdvClick, kMulIdle);
    } else {
        SetText(Btn_AdvClick, "[color=#20D980]×" + engine::Format("{0:F}", d.ADVMultiple) + "[/color]");
        SetIcon(Btn_AdvClick, kMulRunning);
    }
    // With no uses left the play button is greyed and untouchable, and its icon is hidden.
    Enable(Find(Win_Advertising, "btn_Play"), d.CurMultAdvNum > 0);
    Show(Find(Win_Advertising, "lod_Icon"), d.CurMultAdvNum > 0);
}

// Enables the button without looking at the count, so it is meant to be called when uses are
// available again.
void AdWindows::UpdataAdv() {
    WriteAdvTexts();
    Enable(Find(Win_Advertising, "btn_Play"), true);
    Show(Find(Win_Advertising, "lod_Icon"), true);
}

// Rewrites the texts in the current language. Those set each time a window opens need it only
// while that window is visible, as with the offline title below.
void AdWindows::RefreshAdv() {
    ChangeAdv(panel_.CurData->ADVMultiple == 1.0f);
    SetText(Find(Win_Advertising, "btn_Play"), PanelTexts::Text("tx_UIAdvertising_StartAcc"));
    SetText(Find(Win_Advertising, "btn_Close"), PanelTexts::Text("tx_UIAdvertising_Close"));
    SetText(Find(Win_Advertising, "txt_Attention"), PanelTexts::Text("tx_UIAdvertising_CNAttention"));
    SetText(Find(Win_Advertising, "txt_TipTimer"), PanelTexts::Text("tx_UIAdvertising_CNTimer"));
    SetText(Find(Win_AdvOffLine, "btn_Play"), PanelTexts::Text("tx_UIAdvertising_Gain"));
    SetText(Find(Win_AdvOffLine, "btn_Close"), PanelTexts::Text("tx_UIAdvertising_Close"));
    SetText(Find(Win_AdvRT, "btn_Play"), PanelTexts::Text("tx_UIAdvertising_RT"));
    SetText(Find(Win_AdvRT, "btn_Close"), PanelTexts::Text("tx_UIAdvertising_Close"));
    SetText(Find(Buttons, "txt_AdvFailed"), PanelTexts::Text("tx_UIAdvertising_Failed"));
    if (Visible(Win_AdvOffLine))
        SetText(Find(Win_AdvOffLine, "title"),
                engine::Format(PanelTexts::Text("tx_UIAdvertising_OffLine"),
                               engine::Format("{0:N0}", static_cast<double>(panel_.DataInstance->CurOffEaring) / 2)));
    if (panel_.CurData->CurUnlockPlanetNum <= 9)
        RefreshUnlockTxt();
}

void AdWindows::RstWinAdv() {
    ShowWinAdv(false);
    RefreshAdv();
}

void AdWindows::ShowAdvCountDown(bool isShow) {
    const PlayerData& d = *panel_.CurData;
    // Shared by the running case and the final update, so both show the timer the same way.
    auto write = [&] {
        // Drops the fraction and keeps the time from going below zero: 125.7 becomes 125, shown as
        // 2 minutes and 5 seconds.
        const int seconds = std::max(0, static_cast<int>(d.Timer_ADV));
        SetText(Find(Win_Advertising, "txt_CountDown"), engine::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60));
        if (auto* bar = Find<engine::ui::ProgressBar>(Win_Advertising, "prgress_Adv"))
            bar->SetValue(d.Timer_ADV / 14.4);
    };
    // Called every frame, so the transition is started only when it is not playing. Its playing
    // state also remembers that a countdown was running.
    if (isShow) {
        write();
        if (!Playing(Trs_BtnTwinkle))
            Play(Trs_BtnTwinkle);
    } else if (Playing(Trs_BtnTwinkle)) {
        // One last write when the multiplier ends, so the window does not keep an old time. After
        // the stop, later frames skip this branch.
        write();
        Stop(Trs_BtnTwinkle);
    }
}

// ---- offline bonus

void AdWindows::ShowAdvOffLine(bool IsShow, long long offEaring) {
    // Only a change from hidden to shown is reported; calling again while the window is open just
    // renews the title.
    if (IsShow && !Visible(Win_AdvOffLine))
        Report("离线收益广告", "AD_OffLine", "道具_1.5倍离线收益");
    Show(Win_AdvOffLine, IsShow);
    // The offer is worth half of the offline earnings: 5000 earned shows 2500.
    if (IsShow)
        SetText(Find(Win_AdvOffLine, "title"),
                engine::Format(PanelTexts::Text("tx_UIAdvertising_OffLine"),
                               engine::Format("{0:N0}", static_cast<double>(offEaring) / 2)));
}

// ---- instant earnings

void AdWindows::ShowAdvRTBtn(bool IsShow) {
    // Hiding also cancels the pending expiry, whether the player took the offer or let it run out.
    if (!IsShow) {
        // The pause starts only if the button was really showing, so repeated hide calls do not
        // keep extending it.
        if (Visible(Btn_AdvRT)) {
            Show(Btn_AdvRT, false);
            AdvRTTimer = kRTPause;
        }
        rtTaskPending_ = false;
        return;
    }
    // An offer is dropped, not queued, when extra ads are off, the button is already up or the
    // pause is still running.
    if (!ExtraAdsOpen() || Visible(Btn_AdvRT) || AdvRTTimer > 0.0f)
        return;
    Show(Btn_AdvRT, true);
    // A random life in whole seconds. `AdvRTLife` feeds the countdown on the button, while
    // `rtTaskLeft_` decides when it is taken away; both start equal.
    AdvRTLife = static_cast<float>(engine::Random::Range(30, 60));
    rtTaskPending_ = true;
    rtTaskLeft_ = AdvRTLife;
    AdvRTShowCount += 1;
    // From the third showing on, the window opens by itself, unless one of the other offers is
    // open. In that case the count is kept, so the fourth showing tries again.
    if (AdvRTShowCount >= 3 && !Visible(Win_Advertising) && !Visible(Win_AdvUnlock) && !Visible(Win_AdvOffLine)) {
        AdvRTShowCount = 0;
        ShowAdvRT(true);
    }
}

// Advances the pause, the displayed life and the expiry by one frame. `dt` is in seconds, like the
// constants above.
void AdWindows::SetAdvRT(float dt) {
    if (AdvRTTimer > 0.0f)
        AdvRTTimer -= dt;
    if (AdvRTLife > 0.0f)
        AdvRTLife -= dt;
    // Brings a timer that the last step took below zero back to exactly zero, so the button never
    // shows a negative time.
    AdvRTTimer = std::clamp(AdvRTTimer, 0.0f, 301.0f);
    AdvRTLife = std::clamp(AdvRTLife, 0.0f, 60.0f);
    // Counted only while a showing is pending. ShowAdvRTBtn clears the flag, so the expiry fires
    // once.
    if (rtTaskPending_) {
        rtTaskLeft_ -= dt;
        if (rtTaskLeft_ <= 0.0f)
            ShowAdvRTBtn(false);
    }
    // Rounded up, so 12.3 seconds left shows 13 and the last fraction of a second still shows 1.
    if (Visible(Btn_AdvRT))
        SetText(Btn_AdvRT, engine::Format(PanelTexts::Text("tx_UIAdvertising_RTTimer"),
                                          engine::Format("{0:N0}", std::ceil(AdvRTLife))));
}

void AdWindows::ShowAdvRT(bool IsShow) {
    if (IsShow && !Visible(Win_AdvRT))
        Report("即时收益广告", "AD_RT", "道具_5分钟产出能量");
    Show(Win_AdvRT, IsShow);
    // Offers the current rate times 300 seconds: a rate of 20 shows 6000.
    if (IsShow)
        SetText(Find(Win_AdvRT, "title"),
                engine::Format(PanelTexts::Text("tx_UIAdvertising_TipRT"),
                               engine::Format("{0:N0}", static_cast<double>(panel_.DataInstance->BuildRates) * kRTSeconds)));
}

// ---- chapter unlock

void AdWindows::ShowAdvUnlock(bool IsShow, bool Isinit) {
    Show(Btn_AdvUnlock, IsShow);
    if (!IsShow)
        return;
    const PlayerData& d = *panel_.CurData;
    // An offer that comes up during play brings the player to the view page first. At start-up
    // this is skipped and only the button is set up.
    if (!Isinit) {
        if (Selected(panel_.Ctr_PanelState) == 1)
            panel_.ChangePanelState(-1);
        ShowWinAdv(false);
        // The panel state is read again here, because the call above may have changed it.
        if (Selected(panel_.Ctr_PanelState) == 2)
            panel_.ReturnMainSystem();
        panel_.ScrollToPage(kViewPage, true);
        panel_.ShowTipMask(7, true);
    }
    // For the early chapters the player is held on this page by switching off scrolling.
    // UnlockClick switches it on again when the chapter number reaches 4.
    if (d.CurUnlockPlanetNum <= 3) {
        panel_.ShowTipMask(7, true);
        if (panel_.List_Page && panel_.List_Page->scrollPane())
            panel_.List_Page->scrollPane()->SetTouchEffect(false);
    }
    SetText(Btn_AdvUnlock, PanelTexts::Text("tx_UIUnlock_Title"));
}

void AdWindows::ShowWinUnlock(bool show) {
    // Done only on opening: the hint on the button gives way to the one in the window, and the
    // texts and buttons are brought up to date before it is shown.
    if (show && !Visible(Win_AdvUnlock)) {
        panel_.ShowTipMask(7, false);
        if (panel_.CurData->CurUnlockPlanetNum <= 3)
            panel_.ShowTipMask(8, true);
        Report("章节解锁广告", "AD_Unlock", "内容_解锁章节");
        RefreshUnlockTxt();
        RefreshUnlockBtn();
    }
    Show(Win_AdvUnlock, show);
}

void AdWindows::RefreshUnlockTxt() {
    const PlayerData& d = *panel_.CurData;
    const auto& chapters = panel_.DataInstance->AllUnlockInfo;
    SetText(Btn_AdvUnlock, PanelTexts::Text("tx_UIUnlock_Title"));
    SetText(Find(Win_AdvUnlock, "btn_Unlock"), PanelTexts::Text("tx_UIUnlock_Unlock"));
    SetText(Find(Win_AdvUnlock, "btn_Play"), PanelTexts::Text("tx_UIAdvertising_Unlock"));
    SetText(Find(Win_AdvUnlock, "btn_Close"), PanelTexts::Text("tx_UIAdvertising_Close"));
    SetText(Find(Win_AdvUnlock, "txt_Report"), PanelTexts::Text("tx_UIUnlock_CNReport"));
    SetText(Find(Win_AdvUnlock, "txt_Attention"), PanelTexts::Text("tx_UIUnlocK_Attention"));
    // The fixed texts above are written in any case; those below need a row of the chapter table,
    // so a number outside it leaves them unchanged.
    const int chapter = d.CurUnlockPlanetNum;
    if (chapter < 0 || chapter >= static_cast<int>(chapters.size()))
        return;
    const Info_Unlock& info = chapters[static_cast<std::size_t>(chapter)];
    SetText(Find(Win_AdvUnlock, "txt_UnlockInfo"),
            engine::Format(PanelTexts::Text("tx_UIUnlock_Info"), PanelTexts::Text(info.Title)));
    SetText(Find(Win_AdvUnlock, "txt_Need"),
            engine::Format(PanelTexts::Text("tx_UIUnlock_Need"),
                           std::to_string(d.CurUnlockNum) + "/" + std::to_string(info.UnlockValue)));
    SetText(Find(Win_AdvUnlock, "txt_Count"),
            engine::Format(PanelTexts::Text("tx_UIUnlock_Count"),
                           std::to_string(d.CurUnlockAdvNum) + "/" + std::to_string(d.MaxUnlockAdvNum)));
}

void AdWindows::RefreshUnlockBtn() {
    const PlayerData& d = *panel_.CurData;
    const auto& chapters = panel_.DataInstance->AllUnlockInfo;
    const int chapter = d.CurUnlockPlanetNum;
    const bool known = chapter >= 0 && chapter < static_cast<int>(chapters.size());
    // Needs a known chapter before the last and enough points: with a price of 3, having 2 keeps
    // the button grey. The range test comes first because it protects the table access.
    Enable(Find(Win_AdvUnlock, "btn_Unlock"),
           known && chapter < kLastChapter && d.CurUnlockNum >= chapters[static_cast<std::size_t>(chapter)].UnlockValue);
    Enable(Find(Win_AdvUnlock, "btn_Play"), d.CurUnlockAdvNum > 0);
}

// Pays for the current chapter and moves on to the next. The conditions are tested again here, so
// a click that arrives without enough points changes nothing.
void AdWindows::UnlockClick() {
    PlayerData& d = *panel_.CurData;
    const auto& chapters = panel_.DataInstance->AllUnlockInfo;
    const int chapter = d.CurUnlockPlanetNum;
    if (chapter < 0 || chapter >= static_cast<int>(chapters.size()) ||
        d.CurUnlockNum < chapters[static_cast<std::size_t>(chapter)].UnlockValue)
        return;
    // Points beyond the price carry over: 5 points at a price of 3 leave 2 towards the next
    // chapter.
    d.CurUnlockNum -= chapters[static_cast<std::size_t>(chapter)].UnlockValue;
    d.CurUnlockPlanetNum += 1;
    panel_.ShowTipMask(8, false);
    if (d.CurUnlockPlanetNum < kLastChapter) {
        RefreshUnlockBtn();
        RefreshUnlockTxt();
        // Passing from 3 to 4 ends the guided part: the window closes and the scrolling that
        // ShowAdvUnlock switched off comes back.
        if (d.CurUnlockPlanetNum == 4) {
            ShowWinUnlock(false);
            if (panel_.List_Page && panel_.List_Page->scrollPane())
                panel_.List_Page->scrollPane()->SetTouchEffect(true);
        }
    } else {
        // Going from 9 to 10 reaches the last chapter, so the offer disappears altogether.
        ShowWinUnlock(false);
        Show(Btn_AdvUnlock, false);
    }
    // Comes last, so DataManager sees the points and the chapter number already changed together.
    panel_.DataInstance->RefreshData();
}

void AdWindows::UpdataUnlock() {
    // Past chapter 9 there is nothing left to unlock, so the window is not kept up to date.
    if (panel_.CurData->CurUnlockPlanetNum > 9)
        return;
    RefreshUnlockTxt();
    Enable(Find(Win_AdvUnlock, "btn_Play"), panel_.CurData->CurUnlockAdvNum > 0);
}

// Puts the offers back to their first state for a new game.
void AdWindows::OnRestart() {
    RstWinAdv();
    ShowAdvRT(false);
    // Hidden directly, not through ShowAdvRTBtn, which would start the pause; clearing the timer
    // below lets the new game offer it at once.
    Show(Btn_AdvRT, false);
    rtTaskPending_ = false;
    AdvRTTimer = 0.0f;
    AdvRTShowCount = 0;
    Show(Btn_AdvClick, false);
}
