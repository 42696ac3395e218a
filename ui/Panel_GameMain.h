#pragma once
// Panel_GameMain: the game's only panel, built from the component "Panel_GameMain"
// of the UI package "MainPackage".
//
// It holds no game rules. Every frame (OnUpdate) it shows the state of
// DataManager and PlayerData; clicks become DataManager and Purchase calls;
// DataManager and ModelManager reach it through the hooks Init registers and
// the refresh operations of PanelBase. The work is split by concern:
//   Panel_GameMain.cpp   binding (Init), the per-frame order, calendar, reset, restart
//   PanelPages.cpp       main pages, sub-pages, panel states, arrows, centre page
//   ChatView.cpp         the chat list, its bottom rules and the news ticker
//   ProjectLists.cpp     plan, upgrade and building lists, tabs and purchases
//   StatusDisplay.cpp    power, rate, multiplier, countdown, buffs, defence, star/tip, warp, assembly
//   TapButton.cpp        the tap button, hold-to-tap, and the new-content badges
//   SidePages.h          the centre page's sub-pages and the achievements view
//   PanelWindows.h       the windows: settings page, dialogs and pop-up events, the ending
// A part the package lacks stays null and is skipped (ui/PanelWidgets.h).
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/GameMainView.h"
#include "core/PanelBase.h"
#include "core/TimeTask.h"
#include "engine/ui/Types.h"

class DataManager;
class FlowPath_GameMain;
class Item_Project;
class PanelWindows;
class ItemInfoBase;
class PlayerData;

namespace engine::ui {
class Button;
class Component;
class Controller;
class List;
class Loader;
class ProgressBar;
class TextField;
class Transition;
}  // namespace engine::ui

class Panel_GameMain : public PanelBase, public GameMainView {
public:
    using Component = engine::ui::Component;
    using List = engine::ui::List;
    using Controller = engine::ui::Controller;
    using Transition = engine::ui::Transition;

    // Item addresses of the main pages 0-3, of an empty page, and of the sub-pages 0-2.
    static constexpr const char* kPageUrls[4] = {"ui://ths6oaooc4sf24", "ui://ths6oaooc4sf27",
                                                 "ui://ths6oaooc4sf22", "ui://ths6oaooqdkc4q"};
    static constexpr const char* kEmptyPageUrl = "ui://ths6oaooc7cn2k";
    static constexpr const char* kSubPageUrls[3] = {"ui://ths6oaoo10l9e50", "ui://ths6oaooqt1re5h",
                                                    "ui://ths6oaoo10l9e56"};

    Panel_GameMain();
    ~Panel_GameMain() override;

    // Makes the class known to UIManager under its name, so that the game's flow opens it.
    // Windowed runs register it; the headless game runs without a panel.
    static void Register();

    // ---- PanelBase
    void Init() override;
    void ResetPanel() override;
    void OnAppPause() override;
    void SetListBottom(bool IsRightNow) override;
    void RefreshPageList(int itemNum, bool IsChangeNow) override;
    void RefreshPlanList() override;
    void RefreshUpgradeList() override;
    void RefreshBuildList() override;
    void RefreshChatList() override;
    void RefreshCollectList() override;
    void RefreshLoggerList() override;
    void RefreshStarMap() override;
    void RefreshCulture() override;

    // ---- GameMainView (the flow)
    void OnUpdate() override;
    void Kalendar(int year, int month, int day) override;
    void SetCurFlow(FlowPath_GameMain* flow) override { CurFlow = flow; }

    // A new game in place: the settings' restart and (newRound) the end screen's next round.
    void ReStart(bool newRound = false);

    // ---- pages and panel states (PanelPages.cpp)
    void EnterSubSystem(int SubState);
    void ReturnMainSystem();
    void ChangePanelState(int index);
    // The page (or sub-page) in view; 0 before Init.
    int CurrentPage() const;
    int CurrentSubPage() const;
    // Scrolls the main page list to `page`.
    void ScrollToPage(int page, bool animated);

    // ---- chat (ChatView.cpp)
    std::string GetListChatItemRes(int Index) const;
    void SetListChatItemRes(int Index, Component& item);
    void ChatBtnClick(Component& context);
    void OnUnfoldContext(Component& context);
    void ShowNews();

    // ---- project lists (ProjectLists.cpp)
    void SelectBuildList();
    void SelectPlanList();
    void SelectUpgradeList();
    void ResetListPlanItemRes();
    void ResetListUpgradeItemRes();
    void ResetListBuildItemRes();
    void SwitchToBuild();

    // ---- status displays and tap button (StatusDisplay.cpp, TapButton.cpp)
    void ShowCurPower();
    void ShowTotalRate();
    void ShowMultiple();
    void ShowCountDown(float time, bool isShow);
    void CheckBuff();
    void ShowDefenceBar();
    void ShowStarInfo(const std::string& data);
    void ShowTipInfo(const std::string& data);
    void ShowBtn(bool IsShow);
    void SetBtnTip(bool IsShow);
    void SetAssemblyBarValue(float value);
    void ShowAssemblyBar(bool isShow);
    void RefleshNews();
    void CenterBtnClick();
    // Shows or hides guide mask `index` (1-18) when the package has it.
    void ShowTipMask(int index, bool show);
    void CloseAllTipMask();

    // ---- state (names of the game's panel)
    DataManager* DataInstance = nullptr;
    std::shared_ptr<PlayerData> CurData;
    FlowPath_GameMain* CurFlow = nullptr;
    int PrePageIndex = 0;
    int PreSubPageIndex = -1;
    int PrePanelState = 0;
    bool IsShowMask = true;
    bool IsBottom = true;
    int LastChatIndex = 0;
    int CurPlanItemIndex = -1, PrePlanItemIndex = -1;
    int CurUpgradeItemIndex = -1, PreUpgradeItemIndex = -1;
    int CurBuildItemIndex = -1, PreBuildItemIndex = -1;
    // Item objects of each project list that were rendered since its last refresh; every
    // frame their collapse check (after a change of the expanded entry) and price colour run.
    std::vector<Component*> PlanItemClickList, UpgradeItemClickList, BuildItemClickList;
    engine::ui::Color Color_CanBuy, Color_CannotBuy;
    bool BtnTouched = false;
    bool StartBtnTask = false;
    float TouchedTimer = 0.0f;
    TimeTaskPtr CenterBtnTask;

    // ---- components: root
    Component* Main = nullptr;
    Component* Page_Setting = nullptr;
    List* List_Page = nullptr;
    List* List_SubPage = nullptr;
    Component* BGMask = nullptr;
    Component* Page_Title = nullptr;
    Component* Page_View = nullptr;
    Component* Page_Build = nullptr;
    Component* Page_Centre = nullptr;
    Component* Page_Collect = nullptr;
    Component* Page_Logger = nullptr;
    Component* Page_StarMap = nullptr;
    Component *Btn_Left = nullptr, *Btn_Right = nullptr, *Btn_SubLeft = nullptr, *Btn_SubRight = nullptr;
    Component *Btn_ReturnCentre = nullptr, *Btn_ReturnCentreII = nullptr;
    Component *Txt_Time = nullptr, *Txt_Version = nullptr;
    Controller *Ctr_PanelState = nullptr, *Ctr_SelectPage = nullptr, *Ctr_SubSelectPage = nullptr;
    Controller *Ctr_ProjectType = nullptr, *Ctr_SetState = nullptr;
    Transition *Trs_GameStart = nullptr, *Trs_SettingPop = nullptr, *Trs_SettingPush = nullptr;
    Transition *Trs_TitlePop = nullptr, *Trs_Revert = nullptr;
    // chat
    List* List_DialogBox = nullptr;
    Component *Btn_Bottom = nullptr, *Btn_NewInfo = nullptr, *Txt_News = nullptr, *Txt_AutoReplyTip = nullptr;
    Transition *Trs_NewsFlicker = nullptr, *Trs_TipReply = nullptr;
    // project lists
    List *List_Build = nullptr, *List_Plan = nullptr, *List_Upgrade = nullptr;
    Component *Btn_Build = nullptr, *Btn_Plan = nullptr, *Btn_Upgrade = nullptr;
    Transition* Trs_TipSlide = nullptr;
    // status displays and tap button
    Component *Txt_Power = nullptr, *Txt_Rate = nullptr, *Txt_Multiple = nullptr;
    Component *Btn_Center = nullptr, *Img_TipClickBtn = nullptr, *Tip_KeepTap = nullptr;
    Transition *Trs_PowerFlicker = nullptr, *Trs_BtnShake = nullptr, *Trs_BtnPop = nullptr,
               *Trs_BtnPush = nullptr;
    Component *Lod_MulState = nullptr, *Lod_RatioState = nullptr;
    Component *Progress_AssemblyLeft = nullptr, *Progress_AssemblyRight = nullptr;
    Transition *Trs_Assembly = nullptr, *Trs_BlackOut = nullptr;
    Component *Txt_Warp = nullptr, *Btn_Setting = nullptr;
    Component *Txt_ShipName = nullptr, *Txt_StarInfo = nullptr, *Txt_TipInfo = nullptr;
    Component *Txt_CountDown = nullptr, *Tip_CountDown = nullptr;
    Component *Progress_StarDefence = nullptr, *Txt_PlanetHP = nullptr;
    // badges
    Component *Img_LeftNews = nullptr, *Img_RightNews = nullptr;
    Component *Img_BuildNews = nullptr, *Img_PlanNews = nullptr, *Img_UpgradeNews = nullptr;
    Component *Img_CollectNews = nullptr, *Img_LoggerNews = nullptr, *Img_StarMapNews = nullptr;
    std::vector<Component*> TipMasks;
    // The windows over the pages (ui/PanelWindows.h); made at Init.
    std::unique_ptr<PanelWindows> Windows;

private:
    friend class PanelDialogs;
    friend class SettingsPage;
    friend class EndingSequence;
    friend class CultureWindows;
    friend class AdWindows;
    friend class SidePages;
    friend class AchieveView;
    // Init, in steps (Panel_GameMain.cpp and the part files).
    void BindPages();
    void BindChat();
    void BindProjectLists();
    void BindStatus();
    // The fixed texts in the current language (at Init and after every language change).
    void BindTexts();
    // Test mode (GameManager::IsGM): the buttons that add power and cut the story's waits.
    void BindTestMode();
    void RegisterHooks();
    void OnGameStartBack();

    void SetListPageItemRes(int index, Component& item);
    void SetPageCentre(Component& item);
    // The sub-page list's renderer (ui/SideSubPages.cpp).
    void SetListSubPageItemRes(int index, Component& item);
    void RefleshPage();
    void SelectSubPage(int subPage);
    void UpdatePageArrows();
    void UpdateBottomButton();
    void UpdateStoryCountDown();
    void UpdateHoldToTap(float dt);
    void UpdateAssembly();
    void TapOnce();
    void OnWarpEnd();
    void OnAssemblyEnd();
    void SetKeepTapText();
    std::string ShipNameText(bool quoted) const;
    // The package height of a chat row item, the least a row of that item is tall.
    float RowHeight(const Component& item);

    // project lists: the list, its rendered items, its expanded entry now and last frame, its tab
    enum class ProjectKind { Plan = 0, Upgrade = 1, Build = 2 };
    struct ProjectList {
        List* list = nullptr;
        std::vector<Component*>* items = nullptr;
        int* cur = nullptr;
        int* pre = nullptr;
        int tab = 0;
    };
    ProjectList& Projects(ProjectKind kind);
    void RefreshProjectList(ProjectKind kind);
    void SetListProjectItemRes(ProjectKind kind, int index, Component& item);
    void SetListBuildItemRes(int index, Component& item);
    void SelectProjectItem(ProjectKind kind, Component& button);
    void ChangeClickItem(ProjectKind kind, Component& item);
    void CheckIsCanBuy(ProjectKind kind, Component& item);
    void ResetProjectList(ProjectKind kind);
    void SetUnfoldLook(Component& item, bool unfold);
    void PlanBtnClick(Component& button);
    void UpgradeBtnClick(Component& button);
    void BuildBtnClick(Component& button);
    void RunClickLists();
    void RunColorLists();
    void SelectTab(int tab);
    ItemInfoBase* ProjectEntry(ProjectKind kind, int index) const;
    void TrackEvent(const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& props) const;

    std::unique_ptr<ProjectList> plans_, upgrades_, builds_;
    std::unordered_map<std::string, float> rowHeights_;
    float lastDelta_ = 0.0f;
    float seenBuildRates_ = 0.0f;
    int languageHandler_ = -1;
};
