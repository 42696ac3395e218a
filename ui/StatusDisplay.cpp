// The running numbers of the main panel: power, rate and tap multiplier, the story's
// countdown, the buff icons, the defence bar, the star and tip texts, the warp text and
// the two bars of the ark assembly.
#include <algorithm>
#include <cmath>
#include <limits>

#include "data/MultiLanguageCtrl.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "game/DataManager.h"
#include "scene/ModelManager.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;

namespace {

// Writes the player's and the game's current values into parts of the panel. BindStatus looks the
// parts up and hooks the two buttons, and the other methods work on the pointers it stored, so it
// has to run first. Nothing is counted down here: the story's countdown is worked out anew from
// saved times on each call, and the assembly bars from the current power and chat row. The fading
// multiplier text does move a step per call, so it depends on being called repeatedly.
constexpr const char* kBuffRaised = "ui://ths6oaook7fce7x";
constexpr const char* kBuffLowered = "ui://ths6oaook7fce7w";
// Power the story waits for at each of the two assembly rows.
constexpr double kAssemblyPower = 42.0;
// Ties a plan, as an index in AllPlanItemInfo, to the chat row during which the bars run once that
// plan is owned.
struct AssemblyStep {
    int plan;
    int chatRow;
};
// The order matters in UpdateAssembly. At row 4513 with both plans owned, the first entry hides
// the bars, being past its row, and the second shows them again in the same call; the other way
// round they would end up hidden.
constexpr AssemblyStep kAssemblySteps[] = {{65, 4504}, {66, 4513}};

// Seconds since a save's local date-time text; an unreadable text counts as long ago.
double SecondsSince(const std::string& text) {
    const auto then = engine::DateTime::Parse(text);
    // Infinity is never less than a saved duration, so an unreadable time ends the countdown
    // instead of starting one.
    return then ? engine::Time().LocalNow().SecondsSince(*then) : std::numeric_limits<double>::infinity();
}

void SetBar(ui::Component* bar, double value) {
    // The cast gives null for a null pointer or another kind of component, and then nothing
    // happens. An unchanged value is not set again.
    if (auto* progress = dynamic_cast<ui::ProgressBar*>(bar); progress && progress->value() != value)
        progress->SetValue(value);
}

// Hides the icon at the neutral value, compared exactly. With a neutral of 1, a value of 1.5 shows
// the raised icon and 0.8 the lowered one.
void SetBuffIcon(ui::Component* icon, float value, float neutral) {
    Show(icon, value != neutral);
    if (value != neutral)
        SetIcon(icon, value > neutral ? kBuffRaised : kBuffLowered);
}

}  // namespace

// Parts are looked up under the root and under Page_View, Page_Build and Page_Centre, so those
// pointers have to be set before this runs.
void Panel_GameMain::BindStatus() {
    Txt_Power = Find(CMP, "txt_Power");
    Txt_Rate = Find(CMP, "txt_Rate");
    Txt_Multiple = Find(CMP, "txt_Multiple");
    Trs_PowerFlicker = FindTransition(CMP, "trs_PowerFlicker");
    Btn_Center = Find(CMP, "btn_Main");
    Trs_BtnShake = FindTransition(CMP, "trs_BtnShake");
    Trs_BtnPop = FindTransition(CMP, "trs_BtnPop");
    Trs_BtnPush = FindTransition(CMP, "trs_BtnPush");
    Img_TipClickBtn = Find(CMP, "img_TipClickBtn");
    Tip_KeepTap = Find(CMP, "tip_KeepTap");
    Lod_MulState = Find(CMP, "lod_MulState");
    Lod_RatioState = Find(CMP, "lod_RatioState");
    Progress_AssemblyLeft = Find(CMP, "Progress_AssemblyLeft");
    Progress_AssemblyRight = Find(CMP, "Progress_AssemblyRight");
    Trs_Assembly = FindTransition(CMP, "trs_Assembly");
    Txt_Warp = Find(CMP, "txt_Warp");
    Trs_BlackOut = FindTransition(CMP, "trs_BlackOut");
    Btn_Setting = Find(CMP, "btn_Setting");
    Txt_ShipName = Find(Page_View, "txt_ShipName");
    Txt_StarInfo = Find(Page_View, "txt_StarInfo");
    Txt_TipInfo = Find(Page_View, "txt_TipInfo");
    Txt_CountDown = Find(Page_View, "txt_CountDown");
    Tip_CountDown = Find(Page_View, "tip_CountDown");
    Progress_StarDefence = Find(Page_View, "Progress_StarDefence");
    Txt_PlanetHP = Find(Page_View, "txt_PlanetHP");
    Img_LeftNews = Find(CMP, "img_LeftNews");
    Img_RightNews = Find(CMP, "img_RightNews");
    Img_BuildNews = Find(Page_Build, "img_BuildNews");
    Img_PlanNews = Find(Page_Build, "img_PlanNews");
    Img_UpgradeNews = Find(Page_Build, "img_UpgradeNews");
    Img_CollectNews = Find(Page_Centre, "img_CollectNews");
    Img_LoggerNews = Find(Page_Centre, "img_LoggerNews");
    Img_StarMapNews = Find(Page_Centre, "img_StarMapNews");

    if (Btn_Setting)
        Btn_Setting->OnClick([this](Component&) {
            // The panel changes state before the guide hears of the press, which replaces mask 17
            // by mask 18 if 17 is showing.
            ChangePanelState(-1);
            if (Windows)
                Windows->Guide.OnSettingsButton();
        });
    if (Btn_Center) {
        Btn_Center->OnClick([this](Component&) { CenterBtnClick(); });
        // Touches only set the flag that UpdateHoldToTap reads; the tap of a short press comes
        // from the click handler.
        Btn_Center->OnTouchBegin([this](Component&) { BtnTouched = true; });
        Btn_Center->OnTouchEnd([this](Component&) { BtnTouched = false; });
    }
}

void Panel_GameMain::ShowCurPower() {
    SetText(Txt_Power, PanelTexts::PowerText(DataInstance->CurPower));
}

void Panel_GameMain::ShowTotalRate() {
    SetText(Txt_Rate, PanelTexts::RateText(DataInstance->TotalRates));
}

void Panel_GameMain::ShowMultiple() {
    const float multiple = DataInstance->ClickMultiple;
    SetText(Txt_Multiple, PanelTexts::MultipleText(multiple));
    if (!Txt_Multiple)
        return;
    // Above 1 the text is fully opaque. Otherwise each call takes lastDelta_ off its alpha, so
    // 0.50 with a delta of 0.02 becomes 0.48, and the clamp stops the fade at 0.
    if (multiple > 1.0f)
        SetAlpha(Txt_Multiple, 1.0f);
    else
        SetAlpha(Txt_Multiple, std::clamp(Txt_Multiple->alpha() - lastDelta_, 0.0f, 1.0f));
}

void Panel_GameMain::ShowCountDown(float time, bool isShow) {
    Show(Tip_CountDown, isShow);
    Show(Txt_CountDown, isShow);
    if (isShow)
        SetText(Txt_CountDown, PanelTexts::CountDownText(time));
}

// FinishTime and DelayTime are lengths in seconds, counted from CompletionTimes and
// StartDelayTime. A FinishTime of 90 with the completion 30 seconds ago shows 60. The delay is
// looked at only when the first wait is over, and with both over the countdown is hidden.
void Panel_GameMain::UpdateStoryCountDown() {
    const PlayerData& d = *CurData;
    const double sinceCompletion = SecondsSince(d.CompletionTimes);
    if (d.FinishTime > sinceCompletion) {
        ShowCountDown(static_cast<float>(d.FinishTime - sinceCompletion), true);
        return;
    }
    const double sinceDelay = SecondsSince(d.StartDelayTime);
    if (d.DelayTime > sinceDelay)
        ShowCountDown(static_cast<float>(d.DelayTime - sinceDelay), true);
    else
        ShowCountDown(0.0f, false);
}

void Panel_GameMain::CheckBuff() {
    // The multiple rests at 1 and the rate at 0, hence the different neutral values.
    SetBuffIcon(Lod_MulState, CurData->ExtraMultiple, 1.0f);
    SetBuffIcon(Lod_RatioState, CurData->ExtraRate, 0.0f);
}

void Panel_GameMain::ShowDefenceBar() {
    const PlayerData& d = *CurData;
    Show(Progress_StarDefence, d.StarEngaged);
    // The bar is in percent: 30 of 120 gives 25. A maximum of 0 is kept out of the division and
    // leaves the bar at its former value.
    if (d.StarEngaged && d.MaxStarDefence > 0.0f)
        SetBar(Progress_StarDefence, static_cast<double>(d.StarDefence) / d.MaxStarDefence * 100.0);
}

void Panel_GameMain::ShowStarInfo(const std::string& data) {
    SetText(Txt_StarInfo, PanelTexts::StarInfoMarkup(data, CurData->Language));
}

void Panel_GameMain::ShowTipInfo(const std::string& data) {
    SetText(Txt_TipInfo, PanelTexts::TipInfoMarkup(data, CurData->Language));
}

void Panel_GameMain::OnWarpEnd() {
    Play(Trs_BlackOut);
    const int pre = CurData->PreStarIndex;
    // Any index but 9 puts the difference to 9 into the text, so 3 gives 6.
    if (pre == 9)
        SetText(Txt_Warp, PanelTexts::Text("tx_PnaelMain_WarpEndTip"));
    else
        SetText(Txt_Warp, engine::Format(PanelTexts::Text("tx_PnaelMain_WarpTip"), 9 - pre));
}

void Panel_GameMain::SetKeepTapText() {
    // Without a ModelManager the count reads 0/15.
    const int ark = ModelManager::Instance ? ModelManager::Instance->_ARKState() : 0;
    // English sets the count off by a space; the other languages' scripts run into it.
    const bool spaced = MultiLanguageCtrl::Sys_Language() == PlatLanguage::en;
    SetText(Tip_KeepTap,
            PanelTexts::Text("tx_UICommon_TipTap") + (spaced ? " (" : "(") + std::to_string(ark) + "/15)");
}

void Panel_GameMain::OnAssemblyEnd() {
    Play(Trs_Assembly);
    SetKeepTapText();
}

void Panel_GameMain::SetAssemblyBarValue(float value) {
    SetBar(Progress_AssemblyLeft, value);
    SetBar(Progress_AssemblyRight, value);
}

void Panel_GameMain::ShowAssemblyBar(bool isShow) {
    Show(Progress_AssemblyLeft, isShow);
    Show(Progress_AssemblyRight, isShow);
}

void Panel_GameMain::UpdateAssembly() {
    const auto& plans = DataInstance->AllPlanItemInfo;
    for (const AssemblyStep& step : kAssemblySteps) {
        // The size is tested before the element is touched: plan 65 needs a list of at least 66. A
        // plan not owned skips the hiding below as well as the showing.
        if (static_cast<std::size_t>(step.plan) >= plans.size() || !plans[step.plan]->IsOwn)
            continue;
        if (CurData->CurChatIndex == step.chatRow) {
            // The bars are shown and hidden together, so the left one stands for both.
            if (!Visible(Progress_AssemblyLeft))
                ShowAssemblyBar(true);
            // Measures the power gained above Value_Power: 21 more is half of 42 and gives 50.
            const double x = (DataInstance->CurPower - DataInstance->Value_Power) * 100.0 / kAssemblyPower;
            if (x < 100.0) {
                SetAssemblyBarValue(static_cast<float>(x));
            } else {
                SetAssemblyBarValue(0.0f);
                Play(Trs_Assembly);
                Show(Btn_Setting, false);
            }
        } else if (CurData->CurChatIndex > step.chatRow && Visible(Progress_AssemblyLeft)) {
            ShowAssemblyBar(false);
            Show(Btn_Setting, false);
        }
    }
}
