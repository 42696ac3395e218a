// Main pages, sub-pages and panel states of the main panel: the page lists, the per-frame
// page check with its sounds, the arrows, the centre page and the settings toggle.
#include <algorithm>

#include "core/AudioManager.h"
#include "engine/render/SceneViewport.h"
#include "game/DataManager.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;

namespace {

// One button of the centre page. The analytics fields may be null only where subSystem is
// negative, because that branch returns before the event is sent.
struct CentreButton {
    const char* name;
    const char* icon;
    const char* titleKey;
    int subSystem;  // -1: the settings page on its achievements view
    const char* analyticsId;
    const char* analyticsName;
};

constexpr CentreButton kCentreButtons[] = {
    {"btn_CentreCollect", "ui://ths6oaooqdkc4r", "tx_PanelMain_Collect", 0, "1", "星之子收集按钮"},
    {"btn_CentreSetting", "ui://ths6oaooqdkc4s", "tx_User_Achieve", -1, nullptr, nullptr},
    {"btn_CentreLogger", "ui://ths6oaooxucae5d", "tx_PanelMain_Logger", 1, "2", "航行日志按钮"},
    {"btn_CentreStarMap", "ui://ths6oaoomzt9e70", "tx_PanelMain_StarMap", 2, "3", "航行星图按钮"},
};

// Puts a list into virtual mode with `count` items; without a renderer the items are left as
// the package draws them.
void InitVirtualList(ui::List* list, int count, ui::List::ItemProvider provider,
                     ui::List::ItemRenderer renderer) {
    // The item count is set last, so that the provider and the renderer are in place when the list
    // fills its view. A missing renderer is replaced by an empty function, which gives the list
    // something to call for each item.
    if (!list)
        return;
    list->SetVirtual();
    list->SetLoop(false);
    if (provider)
        list->SetItemProvider(std::move(provider));
    list->SetItemRenderer(renderer ? std::move(renderer) : [](int, ui::Component&) {});
    list->SetNumItems(count);
}

// Gives 0 for a missing list and for a negative index, so callers can use the result as a page
// number without a check.
int FirstInView(const ui::List* list) {
    return list ? std::max(0, list->GetFirstChildInView()) : 0;
}

// Steps from the page in view and stops at both ends: with 4 pages, a step of 1 from page 3 gives
// 4, which is clamped back to 3.
void ScrollPages(ui::List* list, int step) {
    if (!list || list->numItems() == 0)
        return;
    const int target = std::clamp(FirstInView(list) + step, 0, list->numItems() - 1);
    list->ScrollToView(target, true, true);
}

}  // namespace

// Order matters in here. The pages are fetched before the lists become virtual, and the
// controllers come after the pages that contain them.
void Panel_GameMain::BindPages() {
    Main = Find(CMP, "GroupMain");
    Page_Setting = Find(CMP, "page_Setting");
    List_Page = Find<List>(CMP, "list_Page");
    List_SubPage = Find<List>(CMP, "list_SubPage");
    BGMask = Find(CMP, "BGMask");
    // Taken by position while a child's index still equals its page number; in a virtual list the
    // two can differ.
    if (List_Page) {
        Page_Title = List_Page->GetChildAt(0);
        Page_View = List_Page->GetChildAt(1);
        Page_Build = List_Page->GetChildAt(2);
        Page_Centre = List_Page->GetChildAt(3);
    }
    if (List_SubPage) {
        Page_Collect = List_SubPage->GetChildAt(0);
        Page_Logger = List_SubPage->GetChildAt(1);
        Page_StarMap = List_SubPage->GetChildAt(2);
    }
    // The list starts with the pages already opened in the saved data. An index outside the four
    // known pages gets the empty page.
    InitVirtualList(
        List_Page, CurData->PageCount,
        [](int index) { return std::string(index >= 0 && index < 4 ? kPageUrls[index] : kEmptyPageUrl); },
        [this](int index, Component& item) { SetListPageItemRes(index, item); });
    InitVirtualList(
        List_SubPage, CurData->SubPageCount,
        [](int index) { return std::string(index >= 0 && index < 3 ? kSubPageUrls[index] : kEmptyPageUrl); },
        [this](int index, Component& item) { SetListSubPageItemRes(index, item); });

    Ctr_PanelState = FindController(CMP, "ctr_PanelState");
    Ctr_SelectPage = FindController(CMP, "ctr_SelectPage");
    Ctr_SubSelectPage = FindController(CMP, "ctr_SubSelectPage");
    Ctr_ProjectType = FindController(Page_Build, "ctr_ProjectType");
    Ctr_SetState = FindController(Page_Setting, "ctr_PageState");
    Trs_GameStart = FindTransition(CMP, "trs_GameStart");
    Trs_SettingPop = FindTransition(CMP, "trs_SettingPop");
    Trs_SettingPush = FindTransition(CMP, "trs_SettingPush");
    Trs_TitlePop = FindTransition(CMP, "trs_TitlePop");
    Trs_Revert = FindTransition(CMP, "trs_Revert");

    Btn_Left = Find(CMP, "btn_Left");
    Btn_Right = Find(CMP, "btn_Right");
    Btn_SubLeft = Find(CMP, "btn_SubLeft");
    Btn_SubRight = Find(CMP, "btn_SubRight");
    Btn_ReturnCentre = Find(CMP, "btn_ReturnCentre");
    Btn_ReturnCentreII = Find(CMP, "btn_ReturnCentreII");
    Txt_Time = Find(CMP, "txt_Time");
    Txt_Version = Find(CMP, "txt_Version");
    SetIcon(Find(CMP, "lod_Company"), PanelTexts::Text("url_Company"));
    SetIcon(Find(CMP, "lod_GameName"), PanelTexts::Text("url_GameName"));

    if (Btn_Left)
        Btn_Left->OnClick([this](Component&) {
            ScrollPages(List_Page, -1);
            ShowTipMask(10, false);
        });
    if (Btn_Right)
        Btn_Right->OnClick([this](Component&) { ScrollPages(List_Page, 1); });
    if (Btn_SubLeft)
        Btn_SubLeft->OnClick([this](Component&) { ScrollPages(List_SubPage, -1); });
    if (Btn_SubRight)
        Btn_SubRight->OnClick([this](Component&) { ScrollPages(List_SubPage, 1); });
    if (Btn_ReturnCentre)
        Btn_ReturnCentre->OnClick([this](Component&) { ReturnMainSystem(); });
    if (Btn_ReturnCentreII) {
        SetIcon(Btn_ReturnCentreII, PanelTexts::Text("url_ReturnMain"));
        // Touch scrolling of the sub-pages is switched on again before leaving, so a lock set on
        // the list does not last into the next visit.
        Btn_ReturnCentreII->OnClick([this](Component&) {
            ShowTipMask(16, false);
            if (List_SubPage && List_SubPage->scrollPane())
                List_SubPage->scrollPane()->SetTouchEffect(true);
            ReturnMainSystem();
        });
    }
    // The argument does not matter while the settings page is open: ChangePanelState then goes
    // back to the state it was opened from.
    if (Component* back = Find(Page_Setting, "btn_Return"))
        back->OnClick([this](Component&) { ChangePanelState(-1); });
}

// Read from the scroll position and not from a stored number, so swipes, arrows and jumps are all
// noticed the same way by RefleshPage.
int Panel_GameMain::CurrentPage() const {
    return FirstInView(List_Page);
}

int Panel_GameMain::CurrentSubPage() const {
    return FirstInView(List_SubPage);
}

// Checked against the items in the list and not against PageCount, so a newly opened page can be
// reached only after SetNumItems.
void Panel_GameMain::ScrollToPage(int page, bool animated) {
    if (List_Page && page >= 0 && page < List_Page->numItems())
        List_Page->ScrollToView(page, animated, true);
}

// Renderer of the page list, run each time a page is drawn again. Calling SetNumItems on List_Page
// is therefore also the way to refresh the contents of the page in view.
void Panel_GameMain::SetListPageItemRes(int index, Component& item) {
    item.SetData(index);
    // A page fills the page band, which grows with a tall screen; its parts follow by their relations.
    if (List_Page && item.height() != List_Page->height())
        item.SetSize(item.width(), List_Page->height());
    switch (index) {
        case 0:
            RefreshChatList();
            break;
        case 1:
            SetText(Txt_ShipName, ShipNameText(true));
            break;
        case 2:
            // Setting the count again redraws the entries and takes in projects added or removed
            // since the last time.
            if (List_Plan)
                List_Plan->SetNumItems(static_cast<int>(DataInstance->CurPlanItemInfo.size()));
            if (List_Build)
                List_Build->SetNumItems(static_cast<int>(DataInstance->CurBuildItemInfo.size()));
            if (List_Upgrade)
                List_Upgrade->SetNumItems(static_cast<int>(DataInstance->CurUpgradeItemInfo.size()));
            break;
        case 3:
            SetPageCentre(item);
            break;
        default:
            break;
    }
}

void Panel_GameMain::SetPageCentre(Component& item) {
    for (const CentreButton& entry : kCentreButtons) {
        Component* button = Find(&item, entry.name);
        if (!button)
            continue;
        SetIcon(button, entry.icon);
        SetText(button, PanelTexts::Text(entry.titleKey));
        // The table row is captured by value, so the handler does not depend on the loop variable.
        button->OnClick([this, entry](Component&) {
            if (entry.subSystem < 0) {
                // The settings page is opened first, then switched to its achievements view.
                ChangePanelState(-1);
                Windows->Achieve.BtnAchieveClick();
                return;
            }
            EnterSubSystem(entry.subSystem);
            TrackEvent("lumaro_game_buttonclick", {{"buttontype", "舰桥页按钮"},
                                                   {"buttonid", entry.analyticsId},
                                                   {"buttonname", entry.analyticsName},
                                                   {"buttonresult", "1"}});
        });
    }
}

// Opens pages up to itemNum. With IsChangeNow the panel scrolls to the newest one, so 4 pages lead
// to index 3. The count in CurData is what the arrows and the binding of the list read, so it has
// to follow the list.
void Panel_GameMain::RefreshPageList(int itemNum, bool IsChangeNow) {
    if (List_Page) {
        List_Page->SetNumItems(itemNum);
        if (IsChangeNow)
            ScrollToPage(itemNum - 1, true);
    }
    // The centre page is the fourth one, and its buttons lead to the sub-pages, so their list is
    // filled only from then on.
    if (itemNum > 3 && List_SubPage)
        List_SubPage->SetNumItems(CurData->SubPageCount);
    CurData->PageCount = itemNum;
}

// PrePanelState is deliberately not touched here: SelectSubPage recognises a fresh entry by its
// still differing from 2. A SubState out of range opens the sub-pages where they were last
// scrolled to.
void Panel_GameMain::EnterSubSystem(int SubState) {
    Select(Ctr_PanelState, 2);
    if (List_SubPage && SubState >= 0 && SubState < List_SubPage->numItems())
        List_SubPage->ScrollToView(SubState, false, true);
}

// Resetting both values makes the next EnterSubSystem count as a fresh entry, so its sound plays
// even for the same sub-page.
void Panel_GameMain::ReturnMainSystem() {
    Select(Ctr_PanelState, 0);
    PrePanelState = 0;
    PreSubPageIndex = -1;
}

// Toggles the settings page. From the main pages or sub-pages, 1 and -1 both open it and the
// current state is remembered; when it is open, any index closes it. Opened from state 2, it
// returns to state 2, and since PrePanelState is 2 as well, SelectSubPage does not take that for a
// new entry.
void Panel_GameMain::ChangePanelState(int index) {
    const int state = Selected(Ctr_PanelState);
    if ((state == 0 || state == 2) && (index == 1 || index == -1)) {
        PlayInstead(Trs_SettingPop, Trs_SettingPush);
        PrePanelState = state;
        Select(Ctr_PanelState, 1);
    } else if (state == 1) {
        Play(Trs_SettingPush);
        Stop(Trs_SettingPop);
        Select(Ctr_PanelState, PrePanelState);
    }
}

// Per-frame check that turns the scroll position into events. Comparing the page with PrePageIndex
// makes arrival and departure work run once per change, while the mask direction and IsReceiveNews
// are simply set again on each call.
void Panel_GameMain::RefleshPage() {
    DataManager& dm = *DataInstance;
    const int page = CurrentPage();
    Select(Ctr_SelectPage, page);
    const int subPage = CurrentSubPage();
    Select(Ctr_SubSelectPage, subPage);
    const bool arrived = page != PrePageIndex;
    AudioManager& audio = AudioManager::Instance();
    switch (page) {
        case 0:
            IsShowMask = true;
            if (arrived) {
                audio.ChangePage(0, 0);
                // Redraws the pages in view through their renderer, with the page count unchanged.
                if (List_Page)
                    List_Page->SetNumItems(CurData->PageCount);
            }
            dm.IsReceiveNews = false;
            break;
        case 1:
            IsShowMask = false;
            if (arrived)
                audio.ChangePage(1, 0);
            dm.IsReceiveNews = true;
            break;
        case 2:
            IsShowMask = true;
            if (arrived)
                audio.ChangePage(2, Selected(Ctr_ProjectType));
            dm.IsReceiveNews = true;
            break;
        case 3:
            IsShowMask = true;
            // The sub-page contents are brought up to date on arrival here, before one of the
            // buttons can open them.
            if (arrived) {
                audio.ChangePage(3, 0);
                RefreshCollectList();
                RefreshLoggerList();
                RefreshStarMap();
            }
            dm.IsReceiveNews = true;
            break;
        default:
            break;
    }
    SelectSubPage(subPage);
    // Fades by the frame time towards shown or hidden: alpha 0.5 with a delta of 0.016 becomes
    // 0.516, or 0.484 on the view page. The clamp makes the value end at exactly 1, which the
    // scene test below relies on.
    if (BGMask && BGMask->visible()) {
        const float step = IsShowMask ? lastDelta_ : -lastDelta_;
        SetAlpha(BGMask, std::clamp(BGMask->alpha() + step, 0.0f, 1.0f));
    }
    // The scene is drawn only while something of it can be seen: not behind the fully raised mask.
    engine::render::SceneView().visible = !(BGMask && BGMask->visible() && BGMask->alpha() >= 1.0f);
    // Leaving the chat records how many entries it held at that moment.
    if (page != 0 && PrePageIndex == 0) {
        Play(Trs_TitlePop);
        LastChatIndex = static_cast<int>(dm.CurChatItemInfo.size());
    }
    // Only the list of the selected tab is reset. The mask is shown after the fade step above, so
    // its alpha starts to move on the next call.
    if (page != 2 && PrePageIndex == 2) {
        switch (Selected(Ctr_ProjectType)) {
            case 0:
                ResetListBuildItemRes();
                break;
            case 1:
                ResetListPlanItemRes();
                break;
            default:
                ResetListUpgradeItemRes();
                break;
        }
        Show(BGMask, true);
    }
    if (page == 0 && PrePageIndex != 0)
        RefreshChatList();
    // Stored last, because every arrival and departure test above needs the page of the previous
    // call.
    PrePageIndex = page;
    dm.CurPageIndex = page;
}

// Plays the sub-page sound once per change. Entering sub-page 1 from the main pages finds
// PreSubPageIndex at -1 and PrePanelState at 0, so the second branch plays it and stores 1 and 2.
// A later scroll to sub-page 2 takes the first branch. On the main pages, with PreSubPageIndex at
// -1, neither applies.
void Panel_GameMain::SelectSubPage(int subPage) {
    if (subPage != PreSubPageIndex && PreSubPageIndex != -1) {
        AudioManager::Instance().ChangeSubPage(subPage);
        PreSubPageIndex = subPage;
    } else if (Selected(Ctr_PanelState) == 2 && PrePanelState != 2) {
        AudioManager::Instance().ChangeSubPage(subPage);
        PrePanelState = 2;
        PreSubPageIndex = subPage;
    }
}

// Only the look changes: a dimmed arrow still takes clicks, and ScrollPages stops them at the
// ends. With 4 pages, index 3 dims the right arrow because 3 + 1 reaches the count; with a single
// page both are dimmed.
void Panel_GameMain::UpdatePageArrows() {
    const int page = CurrentPage();
    SetAlpha(Btn_Left, page > 0 ? 1.0f : 0.4f);
    SetAlpha(Btn_Right, page + 1 >= CurData->PageCount ? 0.4f : 1.0f);
    const int subPage = CurrentSubPage();
    SetAlpha(Btn_SubLeft, subPage > 0 ? 1.0f : 0.4f);
    SetAlpha(Btn_SubRight, subPage + 1 >= CurData->SubPageCount ? 0.4f : 1.0f);
}
