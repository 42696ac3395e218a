/*
 * Ties the panel's parts to the game state and runs them through setup, frames and restarts. Init
 * looks up the parts, fills the texts and hands callbacks to DataManager and ModelManager, then
 * lets the opening transition's end set IsStart. From then on OnUpdate polls the shared
 * DataManager and PlayerData once a frame, while the callbacks bring in events between frames.
 * DataInstance and CurData have to be set before any binding step, because those steps already
 * read lists and indices through them. ResetPanel and ReStart reuse the bound parts and only bring
 * their contents up to date.
 */
#include "ui/Panel_GameMain.h"

#include "combat/Planets.h"
#include "core/AudioManager.h"
#include "core/FlowPath_GameMain.h"
#include "core/GameManager.h"
#include "core/TimerManager.h"
#include "core/UIManager.h"
#include "data/MultiLanguageCtrl.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Settings.h"
#include "game/DataManager.h"
#include "scene/ModelManager.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWindows.h"
#include "ui/PanelWidgets.h"

using namespace panelui;

namespace {

// The jumps left from `star` to the last star.
std::string WarpTip(int star) {
    // Star 4 puts 6 into the text, star 10 puts 0.
    return engine::Format(PanelTexts::Text("tx_PnaelMain_WarpTip"), 10 - star);
}

}  // namespace

void Panel_GameMain::Register() {
    UIManager::RegisterPanelClass("Panel_GameMain", [] { return std::make_unique<Panel_GameMain>(); });
}

Panel_GameMain::Panel_GameMain() = default;
Panel_GameMain::~Panel_GameMain() {
    // Exists is asked first because the panel may outlive these singletons at shutdown.
    if (CenterBtnTask && TimerManager::Exists())
        TimerManager::Instance().LogoutTimeTask(CenterBtnTask);
    // The handler captures this panel, so it must be gone before the panel is. A handle of 0
    // counts as registered; -1 means Init never got that far.
    if (languageHandler_ >= 0 && MultiLanguageCtrl::Exists())
        MultiLanguageCtrl::Instance().RemoveReplaceHandler(languageHandler_);
}

// ---------------------------------------------------------------------------------------------
// Init

void Panel_GameMain::Init() {
    engine::ui::Settings().defaultFont = "Zpix";
    // Both pointers come before the binding steps: BindProjectLists, for one, already counts
    // entries through DataInstance.
    DataInstance = &DataManager::Instance();
    CurData = DataInstance->CurData;

    BindPages();
    BindChat();
    BindProjectLists();
    BindStatus();
    PrePanelState = Selected(Ctr_PanelState);
    // Windows is still null during this run, so BindTexts skips its window texts at the end. Runs
    // started by a language change include them.
    BindTexts();
    // Every fixed text again after a language change.
    languageHandler_ = MultiLanguageCtrl::Instance().AddReplaceHandler([this] { BindTexts(); });
    BindTestMode();

    Color_CanBuy = {0.2f, 0.77f, 0.74f, 1.0f};
    Color_CannotBuy = {0.655f, 0.73f, 0.105f, 1.0f};

    // The colours above are set first, since a hook may lead to rows being coloured.
    RegisterHooks();
    Windows = std::make_unique<PanelWindows>(*this);
    Windows->Bind();
    const auto& stars = DataInstance->AllStarInfos;
    // The index comes from the player's data and may not fit the star list; then no star info is
    // shown.
    const int starIndex = CurData->CurStarInfoIndex;
    if (starIndex >= 0 && static_cast<std::size_t>(starIndex) < stars.size())
        ShowStarInfo(stars[static_cast<std::size_t>(starIndex)]);
    ShowTipInfo(CurData->TipNews);

    if (CurData->CurChatIndex > 2)
        ShowBtn(true);
    // Only a player who is past chat entry 2 but has neither power nor a single click gets mask 1
    // again.
    if (CurData->CurChatIndex > 2 && CurData->CurPower == 0.0 && CurData->ClickNum == 0)
        ShowTipMask(1, true);
    if (ModelManager::Instance && ModelManager::Instance->_ARKState() <= 14)
        SetBtnTip(true);

    // IsStart must be set on both paths. With the transition it waits for the "Back" hook, which
    // is installed before Play; without one it is set at once.
    if (Trs_GameStart) {
        Trs_GameStart->SetHook("Back", [this] { OnGameStartBack(); });
        Trs_GameStart->Play();
    } else {
        OnGameStartBack();
    }
    if (Trs_Revert) {
        Trs_Revert->SetHook("Back", [this] {
            // The transition also plays without a warp; the revert data is read only when IsWarp
            // is set by the time "Back" is reached.
            if (CurData->IsWarp)
                DataInstance->ReadRevertData();
        });
    }
}

void Panel_GameMain::BindTexts() {
    SetText(Txt_Version, STARFOLD_VERSION);
    SetText(Find(CMP, "tip_Power"), PanelTexts::Text("tx_UICommon_tipPower"));
    SetText(Find(CMP, "tip_Rate"), PanelTexts::Text("tx_UICommon_tipRate"));
    SetText(Btn_Setting, PanelTexts::Text("tx_PanelMain_Set"));
    SetText(Btn_ReturnCentre, PanelTexts::Text("tx_panelMain_ReturnMain"));
    SetText(Find(Page_Setting, "Title"), PanelTexts::Text("tx_PanelMain_Set"));
    SetText(Find(Page_Setting, "btn_Return"), PanelTexts::Text("tx_PanelMain_Return"));
    SetText(Find(Page_Title, "title"), PanelTexts::Text("tx_UIPageTitle_txLable"));
    SetText(Txt_AutoReplyTip, PanelTexts::Text("tx_UIPrevue_5"));
    SetText(Tip_CountDown, PanelTexts::Text("tx_UIPageView_tipCountDown"));
    SetText(Txt_PlanetHP, PanelTexts::Text("tx_UICommon_PlanetHP"));
    SetText(Find(Page_Build, "txt_BuildHighLight"), PanelTexts::Text("tx_UIPageBuild_txBuild"));
    SetText(Find(Page_Build, "txt_BuildNormal"), PanelTexts::Text("tx_UIPageBuild_txBuild"));
    SetText(Find(Page_Build, "txt_PlanHighLight"), PanelTexts::Text("tx_UIPageBuild_txPlan"));
    SetText(Find(Page_Build, "txt_PlanNormal"), PanelTexts::Text("tx_UIPageBuild_txPlan"));
    SetText(Find(Page_Build, "txt_UpgradeHighLight"), PanelTexts::Text("tx_UIPageBuild_txUpgrade"));
    SetText(Find(Page_Build, "txt_UpgradeNormal"), PanelTexts::Text("tx_UIPageBuild_txUpgrade"));
    SetText(Find(Page_Build, "tip_BulidCenter"), PanelTexts::Text("tx_UIPageBuild_txLable"));
    SetText(Find(Page_Build, "txt_TipSlide"), PanelTexts::Text("tx_UICommon_tipSlide"));
    SetText(Find(Page_Centre, "txt_title"), PanelTexts::Text("tx_UIPageCentre_txLable"));
    SetKeepTapText();
    SetText(Txt_Warp, WarpTip(DataInstance->CurStarIndex));
    SetText(Txt_ShipName, ShipNameText(true));
    if (Windows) {
        Windows->Guide.SetTexts();
        Windows->Notices.SetTexts();
    }
}

// Outside test mode both buttons are hidden and get no click handler. Either button may be absent
// from the package on its own.
void Panel_GameMain::BindTestMode() {
    GameManager* game = GameManager::Instance();
    const bool gm = game && game->IsGM;
    Component* power = Find(CMP, "GM");
    Component* skip = Find(CMP, "GM_Skip");
    Show(power, gm);
    Show(skip, gm);
    if (!gm)
        return;
    if (power)
        power->OnClick([this](Component&) {
            // Adding 10 first lets the button work from zero: 0 becomes 50, then 300. DataInstance
            // keeps its own copy of the power, which has to follow.
            CurData->CurPower = (CurData->CurPower + 10.0) * 5.0;
            DataInstance->CurPower = CurData->CurPower;
        });
    if (skip)
        skip->OnClick([this](Component&) {
            // A running wait is cut to 1 rather than 0, so its normal end still runs. A value of 0
            // means no wait and stays untouched.
            if (CurData->FinishTime > 0.0f)
                CurData->FinishTime = 1.0f;
            if (CurData->DelayTime > 0.0f)
                CurData->DelayTime = 1.0f;
        });
}

void Panel_GameMain::RegisterHooks() {
    DataManager& dm = *DataInstance;
    // The callbacks go by position: shake, show the button, hide it, open mask 1, switch the
    // button's tip.
    dm.SetBtnEffects(
        // A desktop has no vibration motor: the shake is the button's animation alone.
        [this] { Play(Trs_BtnShake); }, [this] { ShowBtn(true); }, [this] { ShowBtn(false); },
        [this] { ShowTipMask(1, true); }, [this](bool show) { SetBtnTip(show); });
    dm.SetStarInfo([this](const std::string& text) { ShowStarInfo(text); });
    dm.SetTipSlide([this] { Play(Trs_TipSlide); });
    dm.SetTipInfo([this](const std::string& text) { ShowTipInfo(text); });
    dm.SetUIReGraph([this] { ResetPanel(); });
    dm.SetRevert([this] {
        Play(Trs_Revert);
        // Init registers the hooks before it makes Windows, so the pointer is tested at call time.
        if (Windows)
            Windows->Notices.PlayRevertTexts();
    });
    dm.SetSwitchBuild([this] { SwitchToBuild(); });
    if (ModelManager* mm = ModelManager::Instance) {
        mm->SetWarpEvent([this] { OnWarpEnd(); });
        mm->SetReplayTip([this] { Play(Trs_TipReply); });
        mm->SetARKAssembly([this](float value) { SetAssemblyBarValue(value); });
        mm->SetShowARKAssembly([this](bool show) { ShowAssemblyBar(show); });
        mm->SetARKAssemblyEnd([this] { OnAssemblyEnd(); });
    }
}

// IsStart is set before the scene is looked at, so a run without a ModelManager starts as well.
void Panel_GameMain::OnGameStartBack() {
    CurData->IsStart = true;
    ModelManager* mm = ModelManager::Instance;
    if (!mm)
        return;
    const int star = DataInstance->CurStarIndex;
    // Both ends count: stars 4, 5 and 6 switch the attack and defence systems on.
    if (star >= 4 && star <= 6) {
        if (mm->ATTACK_SYSTEM)
            mm->ATTACK_SYSTEM->SetActive(true);
        if (mm->DEFENCE_SYSTEM)
            mm->DEFENCE_SYSTEM->SetActive(true);
    }
    if (mm->Planet)
        if (auto* planets = mm->Planet->GetComponent<Planets>())
            planets->SetEnabled(true);
    if (CurData->IsNeedRevert || CurData->UnderAttackNum > 0)
        mm->WarRingUnderAttack(nullptr, nullptr, true);
}

// ---------------------------------------------------------------------------------------------
// Per frame

void Panel_GameMain::OnUpdate() {
    // Frames may arrive before Init has bound the component and the data.
    if (!CMP || !CurData)
        return;
    lastDelta_ = engine::Time().DeltaTime();
    RefleshPage();
    RefleshNews();
    ShowNews();
    RunClickLists();
    RunColorLists();
    ShowCurPower();
    ShowTotalRate();
    ShowMultiple();
    UpdateBottomButton();
    UpdatePageArrows();
    UpdateStoryCountDown();
    CheckBuff();
    ShowDefenceBar();
    // While clicks are not allowed, holding the button makes no taps.
    if (DataInstance->IsAllowClick)
        UpdateHoldToTap(lastDelta_);
    UpdateAssembly();
    if (Windows)
        Windows->Update(lastDelta_);
}

void Panel_GameMain::Kalendar(int year, int month, int day) {
    SetText(Txt_Time, PanelTexts::CalendarText(year, month, day));
    if (!DataInstance)
        return;
    // Adds one per calendar call, so the unit is calendar steps, not frames. Page 3 has no counter
    // and is left out.
    const int page = DataInstance->CurPageIndex;
    if (page >= 0 && page <= 2)
        DataInstance->PageDurations[static_cast<std::size_t>(page)] += 1;
}

// The release of a held button may not arrive across a pause, so the hold is ended here.
void Panel_GameMain::OnAppPause() {
    BtnTouched = false;
}

// ---------------------------------------------------------------------------------------------
// Reset after a revert, and a new game in place

void Panel_GameMain::ResetPanel() {
    if (!CMP)
        return;
    SetText(Txt_ShipName, ShipNameText(false));
    RefreshPlanList();
    RefreshBuildList();
    RefreshUpgradeList();
    RefreshChatList();
    RefreshCollectList();
    RefreshLoggerList();
    RefreshStarMap();
    CloseAllTipMask();
    // The steps closed here hold no drags any more either.
    if (Windows)
        Windows->Guide.OnRestart();
}

// The bound parts stay as they are. RestartGame has to run first, because the refreshes and the
// warp text below read the new lists and star index.
void Panel_GameMain::ReStart(bool newRound) {
    // The game's side of a new game (the restart bonus, the round, the lists, the flow and
    // the scene), then the panel's.
    DataInstance->RestartGame(newRound);
    if (Windows)
        Windows->OnRestart();
    Show(Btn_Setting, true);
    RefreshPageList(1, true);
    RefreshPlanList();
    RefreshBuildList();
    CloseAllTipMask();
    SetText(Txt_ShipName, ShipNameText(true));
    // The last round's ending left its own line here.
    SetText(Txt_Warp, WarpTip(DataInstance->CurStarIndex));
    Show(Img_LeftNews, false);
    Show(Img_RightNews, false);
    Show(Img_BuildNews, false);
    Show(Img_PlanNews, false);
    Show(Img_CollectNews, false);
    Show(Img_LoggerNews, false);
    ShowBtn(false);
    PlayInstead(Trs_SettingPush, Trs_SettingPop);
    // Tab 0 is the building list. It is selected directly, not through SelectTab, so neither the
    // audio switch nor a guide mask is triggered.
    Select(Ctr_PanelState, 0);
    Select(Ctr_ProjectType, 0);
    if (Trs_GameStart) {
        // This hook sets just IsStart and leaves out the scene work that OnGameStartBack does at
        // Init.
        Trs_GameStart->SetHook("Back", [this] { CurData->IsStart = true; });
        Trs_GameStart->Play();
    } else {
        CurData->IsStart = true;
    }
}

std::string Panel_GameMain::ShipNameText(bool quoted) const {
    const std::string& name = DataInstance->CurShipName;
    return quoted ? "\"" + name + "\"" : name;
}
