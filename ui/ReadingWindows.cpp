// The reading windows of the sub-pages: a collected person's file and a voyage log.
#include "core/UIManager.h"
#include "engine/ui/Root.h"
#include "engine/ui/ScrollPane.h"
#include "engine/base/Format.h"
#include "game/DataManager.h"
#include "services/ShareCtrl.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"
#include "ui/SidePages.h"

using namespace panelui;

namespace {

// The text of a window's "Data" label, shown from its top.
void SetReadingText(ui::Component* window, const std::string& text) {
    ui::Component* data = Find(window, "Data");
    SetText(data, text);
    // The same window object shows one entry after another, so without this a long text would open
    // at the position where the last one was left.
    if (data && data->scrollPane())
        data->scrollPane()->ScrollTop(false);
}

}  // namespace

void SidePages::ShowReading(Component* window) {
    if (!window)
        return;
    engine::ui::Root& root = UIManager::Instance().Root();
    root.ShowPopup(*window, root.width() / 2, root.height() / 2);
}

void SidePages::DataBtnClick(Component& button) {
    // The button sits inside a list item, and the entry's index is kept in that item's data, not
    // in the button's. LoggerBtnClick is handed the item itself and reads the index directly.
    const Component* item = button.Parent();
    if (!item)
        return;
    const int index = item->data();
    const auto& entries = panel_.DataInstance->CurCollectItemInfo;
    // With three collected entries, 0 to 2 pass; 3 (a locked slot) and -1 end here. The sign is
    // tested before the cast to an unsigned type.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return;
    ShowPersonData(index);
    ShowReading(Win_PersonData);
}

// Fills the window but does not open it; DataBtnClick calls ShowReading afterwards. OpenPerson is
// set after the checks, so a bad index leaves the previous one in place.
void SidePages::ShowPersonData(int index) {
    const auto& entries = panel_.DataInstance->CurCollectItemInfo;
    if (!Win_PersonData || index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return;
    const Item_Collect& entry = *entries[static_cast<std::size_t>(index)];
    OpenPerson = index;
    SetText(Win_PersonData, entry.ProjectLabel);
    SetReadingText(Win_PersonData, entry.ProjectContent);
    Component* share = Find(Win_PersonData, "btn_PersonShare");
    if (share) {
        Show(share, true);
        // The handler holds its own copies of picture and label, so it does not depend on the
        // entry still being in the list when the player clicks.
        share->OnClick(
            [this, picture = entry.IconURL, label = entry.ProjectLabel](Component&) { Share(picture, label); });
    }
}

void SidePages::Share(const std::string& picture, const std::string& label) const {
    ShareCtrl& share = ShareCtrl::Instance();
    share.img_path = picture;
    share.share_text = label;
    // The callback is set before Do_Share starts, so a result that arrives during the call finds
    // it. It captures this, so the object has to live until the answer comes.
    share.OnShared = [this](bool shared, const std::string& detail) {
        panel_.Windows->Dialogs.PopWinWarning(
            engine::Format(PanelTexts::Text(shared ? "tx_Share_Saved" : "tx_Share_Failed"), detail));
    };
    share.Do_Share(nullptr, nullptr, ShareType::StarChildShare);
}

void SidePages::LoggerBtnClick(Component& item) {
    const int index = item.data();
    const auto& entries = panel_.DataInstance->CurLoggerItemInfo;
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return;
    ShowLoggerData(index);
    ShowReading(Win_LoggerData);
    panel_.TrackEvent("openLog", {});
    // Reading the same log again counts again; a click with an index out of range has already
    // returned.
    panel_.DataInstance->TotalCheckLog += 1;
}

void SidePages::ShowLoggerData(int index) {
    const auto& entries = panel_.DataInstance->CurLoggerItemInfo;
    if (!Win_LoggerData || index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return;
    const Item_Logger& entry = *entries[static_cast<std::size_t>(index)];
    OpenLogger = index;
    SetText(Win_LoggerData, entry.Title);
    SetReadingText(Win_LoggerData, entry.ProjectContent);
}

void SidePages::ClosePersonData() {
    // Reset ahead of the window check, so the entry counts as closed even if the window was not
    // found.
    OpenPerson = -1;
    if (Win_PersonData)
        UIManager::Instance().Root().HidePopup(*Win_PersonData);
}

void SidePages::CloseLoggerData() {
    OpenLogger = -1;
    if (Win_LoggerData)
        UIManager::Instance().Root().HidePopup(*Win_LoggerData);
}

void SidePages::OnRestart() {
    ClosePersonData();
    CloseLoggerData();
}
