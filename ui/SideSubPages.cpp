// The centre page's sub-pages: the collection, the voyage logs and the star map.
#include "game/DataManager.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"
#include "ui/SidePages.h"

using namespace panelui;

namespace {

// Fills the collection, log and star map sub-pages from the DataManager's entry lists. A page
// arrives through Panel_GameMain::SetListSubPageItemRes, which keeps its pointer and, once Windows
// exists, passes it to SidePages, where a component other than the one bound last is bound before
// its data is refreshed. The collection and the logs are virtual lists that ask for their rows by
// index through callbacks, while the star map writes straight into child components gathered at
// binding. A language change writes the texts and rows again without binding anything anew.
constexpr int kCollectPage = 0;
constexpr int kLoggerPage = 1;
constexpr int kStarMapPage = 2;
constexpr std::string_view kStarEntry = "item_StarMap";
// A star map progress of 10 fills the bar.
constexpr double kStarMapBarScale = 10.0;

// Gives null for an index outside the list, which the callers take as "no entry". The sign is
// tested before the cast, since -1 as a std::size_t would be a huge number. The pointer is
// borrowed from the list's shared_ptr and must not be kept beyond the entry's life.
template <class T>
const T* Entry(const std::vector<std::shared_ptr<T>>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)].get()
                                                                         : nullptr;
}

// Sets no item count, so rows appear only when a Refresh method calls SetNumItems afterwards.
void MakeVirtual(ui::List* list, ui::List::ItemProvider provider, ui::List::ItemRenderer renderer) {
    if (!list)
        return;
    list->SetVirtual();
    list->SetItemProvider(std::move(provider));
    list->SetItemRenderer(std::move(renderer));
}

}  // namespace

// Needs panel_.CMP. A page that arrived while the panel had no Windows was only stored in its
// Page_ pointer, so the loop at the end sends it the same way as a later one.
void SidePages::Bind() {
    Component* root = panel_.CMP;
    Win_PersonData = Find(root, "win_PersonData");
    Win_LoggerData = Find(root, "win_LoggerData");
    if (Component* close = Find(Win_PersonData, "btn_Close"))
        close->OnClick([this](Component&) { ClosePersonData(); });
    if (Component* close = Find(Win_LoggerData, "btn_Close"))
        close->OnClick([this](Component&) { CloseLoggerData(); });
    SetPageTexts();
    // The pages made before the windows were bound.
    for (auto [index, page] : {std::pair{kCollectPage, panel_.Page_Collect}, std::pair{kLoggerPage, panel_.Page_Logger},
                               std::pair{kStarMapPage, panel_.Page_StarMap}})
        if (page)
            SetListSubPageItemRes(index, *page);
}

// The bind has to come before the refresh, which works on the pointers the bind sets. The same
// component coming again is only refreshed.
void SidePages::SetListSubPageItemRes(int index, Component& page) {
    switch (index) {
        case kCollectPage:
            if (&page != collectPage_)
                BindCollect(page);
            RefreshCollectList();
            break;
        case kLoggerPage:
            if (&page != loggerPage_)
                BindLogger(page);
            RefreshLoggerList();
            break;
        case kStarMapPage:
            if (&page != starMapPage_)
                BindStarMap(page);
            RefreshStarMap();
            break;
        default:
            break;
    }
}

void SidePages::BindCollect(Component& page) {
    collectPage_ = &page;
    List_Collect = Find<ui::List>(&page, "list_Person");
    // Both callbacks hold this, so the SidePages object must outlive the list's use of them.
    MakeVirtual(
        List_Collect, [this](int index) { return GetListCollectItemRes(index); },
        [this](int index, Component& item) { SetListCollectItemRes(index, item); });
    SetPageTexts();
}

void SidePages::BindLogger(Component& page) {
    loggerPage_ = &page;
    List_Logger = Find<ui::List>(&page, "list_Logger");
    MakeVirtual(
        List_Logger, [this](int index) { return GetListLoggerItemRes(index); },
        [this](int index, Component& item) { SetListLoggerItemRes(index, item); });
    SetPageTexts();
}

void SidePages::BindStarMap(Component& page) {
    starMapPage_ = &page;
    Slider = Find(&page, "cmp_Slider");
    Progress_StarMap = Find<ui::ProgressBar>(&page, "bar_Progress");
    // Cleared so that binding another page does not keep the children of the former one.
    List_StarMap.clear();
    for (int i = 0; Slider && i < Slider->NumChildren(); ++i) {
        Component* child = Slider->GetChildAt(i);
        // Matches the name anywhere in the child's name. The order among the children, not a
        // number in the name, decides which star an item shows.
        if (child->Name().find(kStarEntry) != std::string::npos)
            List_StarMap.push_back(child);
    }
    SetPageTexts();
}

// Runs at Bind, after each page's binding and on a language change, so some of the pages may not
// be bound yet.
void SidePages::SetPageTexts() {
    SetText(Find(collectPage_, "txt_title"), PanelTexts::Text("tx_UIPageCollect_txLable"));
    SetText(Find(loggerPage_, "txt_title"), PanelTexts::Text("tx_UIPageLogger_txLable"));
    SetText(Find(starMapPage_, "txt_title"), PanelTexts::Text("tx_PanelMain_StarMap"));
    SetText(Find(starMapPage_, "tip_Progress"), PanelTexts::Text("tx_PanelMain_Progress"));
    SetText(Find(Slider, "tip_Locked"), PanelTexts::Text("tx_PanelMain_UnDevelopment"));
    SetText(Find(Win_PersonData, "btn_PersonShare"), PanelTexts::Text("tx_User_Share"));
    SetText(Find(Win_PersonData, "btn_Close"), PanelTexts::Text("tx_UIRead_Close"));
    SetText(Find(Win_LoggerData, "btn_Close"), PanelTexts::Text("tx_UIRead_Close"));
}

// ---- collection

void SidePages::RefreshCollectList() {
    // The count is the fixed number of slots, not of entries: with 3 entries, the slots from index
    // 3 on are drawn as locked.
    if (List_Collect)
        List_Collect->SetNumItems(kCollectSlots);
}

std::string SidePages::GetListCollectItemRes(int index) const {
    const Item_Collect* entry = Entry(panel_.DataInstance->CurCollectItemInfo, index);
    return entry ? entry->ResUrl : std::string(kLockedCollectUrl);
}

void SidePages::SetListCollectItemRes(int index, Component& item) {
    // A virtual list uses its row components again for other indices, so the index, icon, title
    // and click handler are all written on each rendering, whichever branch is taken.
    item.SetData(index);
    const Item_Collect* entry = Entry(panel_.DataInstance->CurCollectItemInfo, index);
    Component* button = Find(&item, "btn_PersonData");
    SetIcon(button, PanelTexts::Text("url_Btnfile"));
    if (entry) {
        SetIcon(Find(&item, "icon"), entry->IconURL);
        SetText(Find(&item, "title"), entry->Title);
        if (button)
            button->OnClick([this](Component& clicked) { DataBtnClick(clicked); });
    } else {
        SetIcon(Find(&item, "icon"), kLockedCollectIcon);
        SetText(Find(&item, "title"), PanelTexts::Text("tx_PanelMain_Locked"));
        // The row may have shown an unlocked entry before, whose handler must not stay on a locked
        // slot.
        if (button)
            button->OnClick(nullptr);
    }
}

// ---- logs

void SidePages::RefreshLoggerList() {
    if (List_Logger)
        List_Logger->SetNumItems(static_cast<int>(panel_.DataInstance->CurLoggerItemInfo.size()));
}

std::string SidePages::GetListLoggerItemRes(int index) const {
    const Item_Logger* entry = Entry(panel_.DataInstance->CurLoggerItemInfo, index);
    return entry ? entry->ResUrl : std::string();
}

void SidePages::SetListLoggerItemRes(int index, Component& item) {
    item.SetData(index);
    const Item_Logger* entry = Entry(panel_.DataInstance->CurLoggerItemInfo, index);
    SetText(&item, entry ? entry->Title : std::string());
    // Here the row itself is the button, unlike in the collection, where btn_PersonData inside the
    // row takes the click.
    item.OnClick([this](Component& clicked) { LoggerBtnClick(clicked); });
}

// ---- star map

void SidePages::SetStarMap() {
    const auto& stars = panel_.DataInstance->AllStarMapItemInfo;
    for (std::size_t i = 0; i < List_StarMap.size(); ++i) {
        Component* entry = List_StarMap[i];
        const Item_StarMap* star = Entry(stars, static_cast<int>(i));
        // Items and stars are paired by position. With 5 items and 3 stars the last two items are
        // hidden; stars beyond the items are not drawn.
        Show(entry, star != nullptr);
        if (!star)
            continue;
        // A star not yet shown keeps its title but gets the unknown icon and blank texts. Title
        // and LogOut are text keys to look up, CompleteTime is printed as it is.
        SetIcon(Find(entry, "lod_Icon"), star->IsShow ? star->ResUrl : std::string(kUnknownStarIcon));
        SetText(Find(entry, "title"), PanelTexts::Text(star->Title));
        SetText(Find(entry, "txt_CompleteTime"), star->IsShow ? star->CompleteTime : std::string());
        SetText(Find(entry, "txt_Logout"), star->IsShow ? PanelTexts::Text(star->LogOut) : std::string());
    }
}

void SidePages::RefreshStarMap() {
    SetStarMap();
    // A progress of 4 sets the bar to 40.
    if (Progress_StarMap)
        Progress_StarMap->SetValue(panel_.CurData->CurStarMapProgress * kStarMapBarScale);
}

// Item counts stay as they are; only the rows in use are drawn again. SetStarMap is enough for the
// map because the progress bar holds no text. A window is filled again only if it is visible and
// its index is not negative.
void SidePages::ChangeLG() {
    SetPageTexts();
    if (List_Collect)
        List_Collect->RefreshVirtualList();
    if (List_Logger)
        List_Logger->RefreshVirtualList();
    SetStarMap();
    if (OpenPerson >= 0 && Visible(Win_PersonData))
        ShowPersonData(OpenPerson);
    if (OpenLogger >= 0 && Visible(Win_LoggerData))
        ShowLoggerData(OpenLogger);
}

// ---- the panel's list refreshes (called by DataManager when entries change)

void Panel_GameMain::RefreshCollectList() {
    // Without Windows the call does nothing, and nothing is lost: binding the page later refreshes
    // it from the current data.
    if (Windows)
        Windows->Side.RefreshCollectList();
}

void Panel_GameMain::RefreshLoggerList() {
    if (Windows)
        Windows->Side.RefreshLoggerList();
}

void Panel_GameMain::RefreshStarMap() {
    if (Windows)
        Windows->Side.RefreshStarMap();
}

void Panel_GameMain::SetListSubPageItemRes(int index, Component& item) {
    item.SetData(index);
    // These numbers must agree with kCollectPage, kLoggerPage and kStarMapPage, which SidePages
    // switches on. An unknown index is not passed on.
    switch (index) {
        case 0:
            Page_Collect = &item;
            break;
        case 1:
            Page_Logger = &item;
            break;
        case 2:
            Page_StarMap = &item;
            break;
        default:
            return;
    }
    if (Windows)
        Windows->Side.SetListSubPageItemRes(index, item);
}
