// The settings page: the button list, the game settings (volumes, chat speed, language,
// graphics level, auto reply, the ship's name, restarting) and the language switch, which
// writes every fixed text of the panel again.
#include <cmath>

#include "core/AudioManager.h"
#include "data/SensitiveWordDBModel.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "game/DataManager.h"
#include "scene/CamManager.h"
#include "services/ADManager.h"
#include "services/ContentReview.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;

namespace {

// One row of the settings list. The title is a language key, not a text, so SetListBtnTitle can
// look it up again after a language switch; the icon is set once in InitListSetting.
struct ListButton {
    const char* titleKey;
    const char* icon;
};
// The button list, children 0-5 of "list_Btn".
constexpr ListButton kListButtons[] = {
    {"tx_User_Achieve", "ui://MainPackage/Glyph_TipStar"}, {"tx_User_Share", "ui://MainPackage/Glyph_Mail"},
    {"tx_User_GameSet", "ui://MainPackage/Glyph_Gear"},    {"tx_User_Privacy", "ui://MainPackage/Glyph_Home"},
    {"tx_User_UserAgreement", "ui://MainPackage/Glyph_Home"}, {"tx_User_QQ", "ui://MainPackage/Glyph_Mail"},
};

// Fixed texts of the settings page: component, language key.
constexpr std::pair<const char*, const char*> kTexts[] = {
    {"tip_Music", "tx_UIPageSet_tipMusic"},
    {"tip_Audio", "tx_UIPageSet_tipAudio"},
    {"tip_ChatSpeed", "tx_UIPageSet_tipChatSpeed"},
    {"tip_Language", "tx_UIPageSet_tipLG"},
    {"tip_PostLevel", "tx_UIPageSet_tipLevel"},
    {"tip_AutoResponse", "tx_UIPageSet_tipAutoReply"},
    {"tip_AutoResponseExplain", "tx_UIPageSet_tipAutoReplyEx"},
    {"tip_Rename", "tx_UIPageSet_tipRename"},
    {"tip_Restart", "tx_UIPageSet_tipRestart"},
    {"txt_SimCN", "tx_UIPageSet_txSimCN"},
    {"txt_TraCN", "tx_UIPageSet_txTraCN"},
    {"txt_EN", "tx_UIPageSet_txEN"},
    {"txt_JA", "tx_UIPageSet_txJA"},
    {"txt_KO", "tx_UIPageSet_txKO"},
    {"txt_Low", "tx_UIPageSet_txLow"},
    {"txt_Mid", "tx_UIPageSet_txMid"},
    {"txt_High", "tx_UIPageSet_txHigh"},
    {"txt_Ultra", "tx_UIPageSet_txUltra"},
    {"txt_Fast", "tx_UIPageSet_txFast"},
    {"txt_Slow", "tx_UIPageSet_txSlow"},
    {"btn_Rename", "tx_UIPageSet_txRename"},
    {"btn_Reset", "tx_UIPageSet_txRestart"},
    {"tip_Warning", "tx_UIPageSet_tipWarning"},
    {"tip_WarnTitle", "tx_UIPageSet_tipWarnTitle"},
    {"tip_title", "tx_UIPageSet_txRenameTitle"},
    {"tip_hint", "tx_UIPageSet_txRenamehint"},
    {"btn_ConfirmRename", "tx_UIPageSet_txConfirmRename"},
    {"btn_CancelRename", "tx_UIPageSet_txCancel"},
    {"btn_ConfirmRst", "tx_UIPageSet_txConfirmRst"},
    {"btn_CancelRst", "tx_UIPageSet_txCancel"},
    {"btn_Return", "tx_PanelMain_Return"},
    {"tip_SaveFile", "tx_UIPageSet_tipSaveFile"},
    {"tip_ReduceMotion", "tx_UIPageSet_tipReduceMotion"},
    {"btn_Export", "tx_UIPageSet_txExport"},
    {"btn_Import", "tx_UIPageSet_txImport"},
    {"btn_CancelSave", "tx_UIPageSet_txCancel"},
    {"btn_ConfirmSave", "tx_UIPageSet_txConfirmRename"},
    {"tip_TextSize", "tx_UIPageSet_tipTextSize"},
    {"txt_TextSmall", "tx_UIPageSet_txTextSmall"},
    {"txt_TextNormal", "tx_UIPageSet_txTextNormal"},
    {"txt_TextLarge", "tx_UIPageSet_txTextLarge"},
};

// The values are also the page numbers of "ctr_SaveFile": selecting one opens the box in that
// mode, and SaveFile reads the mode back from the controller.
enum SaveFileState { kSaveNone = 0, kSaveExport = 1, kSaveImport = 2 };

// Transitions run this much faster with reduced motion.
constexpr float kReducedMotionSpeed = 3.0f;

// Walks the whole tree below c, c included. The scale is set, not multiplied, so repeated calls do
// not add up and 1.0 restores the normal speed. Components added to the tree later keep their own
// speed until the next call.
void ScaleTransitions(engine::ui::Component& c, float scale) {
    for (int i = 0; i < c.NumTransitions(); ++i) c.GetTransitionAt(i)->SetTimeScale(scale);
    for (int i = 0; i < c.NumChildren(); ++i) ScaleTransitions(*c.GetChildAt(i), scale);
}

// A slider's 0-100 as a volume with two decimals.
float Volume(const engine::ui::Slider& slider) {
    // Rounding comes before the division: 49.6 becomes 50, then 0.5. A slider at rest therefore
    // gives the identical float each time, which the != tests in SetMusic and SetAudio rely on.
    return static_cast<float>(std::round(slider.value()) / 100.0);
}

// Drops the clicked component, which the handlers here do not need, and skips a null one, so Bind
// can pass the result of Find straight in.
void OnClick(engine::ui::Component* c, std::function<void()> action) {
    if (c)
        c->OnClick([action = std::move(action)](engine::ui::Component&) { action(); });
}

}  // namespace

// Steps to the following page and wraps: with five pages, 3 gives 4 and 4 gives 0. Below three
// pages it is a plain toggle, which also keeps a count of zero away from the modulo.
int SettingsPage::NextState(const engine::ui::Controller& controller) {
    const int count = controller.PageCount();
    const int now = controller.selectedIndex();
    if (count < 3)
        return now == 0 ? 1 : 0;
    return (now + 1) % count;
}

// Finds the controls, loads the saved values into them and then attaches the handlers. The sliders
// must be filled before the first Update, because Update copies their positions back into CurData
// and would otherwise overwrite the saved settings.
void SettingsPage::Bind() {
    PlayerData& d = *panel_.CurData;
    Page = panel_.Page_Setting;
    Title = Find(Page, "Title");
    Ctr_PageState = panel_.Ctr_SetState;
    Ctr_Language = FindController(Page, "ctr_Language");
    Ctr_PostLevel = FindController(Page, "ctr_PostLevel");
    Ctr_Rename = FindController(Page, "ctr_Rename");
    Ctr_Restart = FindController(Page, "ctr_Restart");
    Slider_Music = Find<engine::ui::Slider>(Page, "Slider_Music");
    Slider_Audio = Find<engine::ui::Slider>(Page, "Slider_Audio");
    Slider_Speed = Find<engine::ui::Slider>(Page, "Slider_Speed");
    if (Slider_Music)
        Slider_Music->SetValue(d.MusicVolume * 100.0);
    if (Slider_Audio)
        Slider_Audio->SetValue(d.AudioVolume * 100.0);
    // The inverse of SetChatSpeed: a delay of 0.8 to 2.0 is spread over 0 to 100, so 1.4 gives 0.6
    // * 100 / 1.2 = 50. Change both formulas together.
    if (Slider_Speed)
        Slider_Speed->SetValue((d.ChatPageDelay - 0.8) * 100.0 / 1.2);
    Select(Ctr_Language, d.Language);
    Select(Ctr_PostLevel, d.PostLevel);
    InitListSetting();
    SetTexts();

    OnClick(Find(Page, "btn_Return"), [this] { Return(); });
    OnClick(Find(Page, "btn_Language"), [this] {
        if (!Ctr_Language)
            return;
        const int next = NextState(*Ctr_Language);
        Select(Ctr_Language, next);
        panel_.CurData->Language = next;
        if (next >= 0 && next <= 4) {
            // The language data has to change before ChangeLG, which looks the texts up again and
            // writes them into the components.
            panel_.DataInstance->ChangeLanguage(next, false);
            ChangeLG();
        }
        panel_.DataInstance->RefreshData();
    });
    OnClick(Find(Page, "btn_PostLevel"), [this] {
        if (!Ctr_PostLevel)
            return;
        const int next = NextState(*Ctr_PostLevel);
        Select(Ctr_PostLevel, next);
        // Stored before the camera is asked to switch, so the choice is kept even when there is no
        // CamManager.
        panel_.CurData->PostLevel = next;
        if (CamManager::Instance)
            CamManager::Instance->SwitchPost();
    });
    OnClick(Find(Page, "btn_Rename"), [this] { Select(Ctr_Rename, 1); });
    OnClick(Find(Page, "btn_CancelRename"), [this] {
        // Clears the typed name, so the box is empty when it is opened again.
        SetText(Find(Page, "txt_Inputfile"), "");
        Select(Ctr_Rename, 0);
    });
    OnClick(Find(Page, "btn_ConfirmRename"), [this] {
        // Rename reads the field and may get its answer after the box has closed; the handler does
        // not wait for it.
        Rename();
        Select(Ctr_Rename, 0);
    });
    // Opens the confirmation box and reports it; the game itself is restarted in ConfirmRestart.
    OnClick(Find(Page, "btn_Reset"), [this] {
        Select(Ctr_Restart, 1);
        panel_.TrackEvent("adv_Open", {{"curAdvType", "重新开始广告"}, {"adv_Source", "AD_ReStart"}});
        panel_.TrackEvent("lumaro_game_button_show", {{"ad_type", "激励视频"},
                                                      {"ad_position", "重新开始广告"},
                                                      {"ad_position_type", "道具_3倍产出"},
                                                      {"rit_id", ADManager::Instance().sceneid}});
    });
    OnClick(Find(Page, "btn_CancelRst"), [this] { Select(Ctr_Restart, 0); });
    OnClick(Find(Page, "btn_ConfirmRst"), [this] { ConfirmRestart(); });
    Ctr_SaveFile = FindController(Page, "ctr_SaveFile");
    // One box serves export and import, differing in controller page and title. The two handlers
    // below copy this lambda, since the local one is gone once Bind returns.
    auto openSaveFile = [this](int state, const char* titleKey) {
        Select(Ctr_SaveFile, state);
        SetText(Find(Page, "tip_SaveTitle"), PanelTexts::Text(titleKey));
    };
    OnClick(Find(Page, "btn_Export"), [openSaveFile] { openSaveFile(kSaveExport, "tx_UIPageSet_txExport"); });
    OnClick(Find(Page, "btn_Import"), [openSaveFile] { openSaveFile(kSaveImport, "tx_UIPageSet_txImport"); });
    OnClick(Find(Page, "btn_CancelSave"), [this] {
        SetText(Find(Page, "txt_SaveName"), "");
        Select(Ctr_SaveFile, kSaveNone);
    });
    OnClick(Find(Page, "btn_ConfirmSave"), [this] { SaveFile(); });
    Ctr_ReduceMotion = FindController(Page, "ctr_ReduceMotion");
    Select(Ctr_ReduceMotion, ReducedMotion() ? 1 : 0);
    ApplyMotion();
    OnClick(Find(Page, "btn_ReduceMotion"), [this] {
        const bool on = !ReducedMotion();
        // Must come before ApplyMotion, which reads the setting back from the preferences. If
        // saving fails, a warning is logged and the new setting still applies to the running game.
        engine::Preferences().SetInt(std::string(kReduceMotionKey), on ? 1 : 0);
        std::string error;
        if (!engine::Preferences().Save(&error))
            engine::Log::Warning("settings: the preferences cannot be saved: " + error);
        Select(Ctr_ReduceMotion, on ? 1 : 0);
        ApplyMotion();
    });
    Ctr_TextSize = FindController(Page, "ctr_TextSize");
    // The page number and textsize::Size are cast into each other, here and in the click handler,
    // so the controller's pages must keep the order of the enum.
    Select(Ctr_TextSize, static_cast<int>(textsize::Saved()));
    textsize::Use(textsize::Saved(), panel_.CMP);
    OnClick(Find(Page, "btn_TextSize"), [this] {
        if (!Ctr_TextSize)
            return;
        const int next = NextState(*Ctr_TextSize);
        Select(Ctr_TextSize, next);
        textsize::Apply(static_cast<textsize::Size>(next), panel_.CMP);
    });
}

bool SettingsPage::ReducedMotion() {
    // A player who has not chosen yet gets the default 0, normal motion.
    return engine::Preferences().GetInt(std::string(kReduceMotionKey), 0) != 0;
}

void SettingsPage::ApplyMotion() {
    if (panel_.CMP)
        ScaleTransitions(*panel_.CMP, ReducedMotion() ? kReducedMotionSpeed : 1.0f);
}

void SettingsPage::SaveFile() {
    auto* input = Find<engine::ui::TextInput>(Page, "txt_SaveName");
    // Read before the box is closed below, because that resets the controller, while the message
    // at the end still depends on the mode.
    const int state = Selected(Ctr_SaveFile);
    if (!input || state == kSaveNone)
        return;
    const std::string name = input->text();
    std::string error;
    DataManager& dm = *panel_.DataInstance;
    // kSaveNone has already returned, so whatever is not an export is an import. Both fill error
    // on failure, and the warning shows it; the box closes either way.
    const bool done = state == kSaveExport ? dm.ExportSave(name, error) : dm.ImportSave(name, error);
    input->SetText("");
    Select(Ctr_SaveFile, kSaveNone);
    PanelDialogs& dialogs = panel_.Windows->Dialogs;
    if (!done)
        dialogs.PopWinWarning(engine::Format(PanelTexts::Text("tx_UIPageSet_txSaveFailed"), error));
    else if (state == kSaveExport)
        dialogs.PopWinWarning(engine::Format(PanelTexts::Text("tx_UIPageSet_txExportDone"), name));
    else
        dialogs.PopWinWarning(PanelTexts::Text("tx_UIPageSet_txImportDone"));
}

void SettingsPage::InitListSetting() {
    auto* list = Find<engine::ui::List>(Page, "list_Btn");
    if (!list)
        return;
    // Bounded by the six rows of kListButtons and by the children the list really has, so a
    // shorter list is filled as far as it goes.
    for (int i = 0; i < 6 && i < list->NumChildren(); ++i) {
        Component* button = list->GetChildAt(i);
        SetIcon(button, kListButtons[i].icon);
        switch (i) {
        case 0:
            OnClick(button, [this] {
                panel_.Windows->Achieve.BtnAchieveClick();
                panel_.Windows->Guide.OnAchievementsOpened();
            });
            break;
        case 2:
            OnClick(button, [this] { OpenView(2, "tx_User_GameSet"); });
            break;
        case 3:
        case 4:
            // One handler for both documents: entry 3, privacy, passes true and entry 4, the user
            // agreement, passes false.
            OnClick(button, [this, i] { panel_.Windows->Notices.ShowDocument(i == 3); });
            break;
        default:
            // Sharing and the players' group need services a desktop build lacks.
            OnClick(button, [i] { engine::Log::Info("settings: entry " + std::to_string(i) + " has no service here"); });
            break;
        }
    }
    Show(Find(list, "img_Gift"), false);
    SetListBtnTitle();
}

// The list's buttons are addressed by position, not by a name in kTexts, so SetTexts does not
// reach them and ChangeLG has to call this as well.
void SettingsPage::SetListBtnTitle() {
    auto* list = Find<engine::ui::List>(Page, "list_Btn");
    for (int i = 0; list && i < 6 && i < list->NumChildren(); ++i)
        SetText(list->GetChildAt(i), PanelTexts::Text(kListButtons[i].titleKey));
}

// State 0 is the button list, 1 the achievements and 2 the game settings; SetTexts maps the same
// numbers to titles.
void SettingsPage::OpenView(int state, const char* titleKey) {
    Select(Ctr_PageState, state);
    SetText(Title, PanelTexts::Text(titleKey));
}

// Goes back one level at a time: from a view to the button list, and from the list out of the
// page.
void SettingsPage::Return() {
    if (Selected(Ctr_PageState) != 0) {
        OpenView(0, "tx_PanelMain_Set");
        return;
    }
    panel_.ChangePanelState(-1);
}

void SettingsPage::SetTexts() {
    for (const auto& [name, key] : kTexts) SetText(Find(Page, name), PanelTexts::Text(key));
    if (auto* input = Find<engine::ui::TextInput>(Page, "txt_Inputfile"))
        input->SetPrompt(PanelTexts::Text("tx_UIPageSet_txRenameInput"));
    if (auto* input = Find<engine::ui::TextInput>(Page, "txt_SaveName"))
        input->SetPrompt(PanelTexts::Text("tx_UIPageSet_txSaveName"));
    // The title depends on the open view, so it is not in kTexts. Choosing it from the controller
    // keeps the right heading when the language is switched inside the game settings.
    const int state = Selected(Ctr_PageState);
    SetText(Title, PanelTexts::Text(state == 1 ? "tx_User_Achieve" : state == 2 ? "tx_User_GameSet" : "tx_PanelMain_Set"));
}

// The sliders have no change handlers; their positions are polled here, so a drag takes effect
// with the next call.
void SettingsPage::Update() {
    SetMusic();
    SetAudio();
    SetChatSpeed();
}

void SettingsPage::SetMusic() {
    if (!Slider_Music)
        return;
    const float v = Volume(*Slider_Music);
    // Passes the volume on when it has changed, not on each call. A saved 0.333 puts the slider at
    // 33.3, reads back as 0.33 and is stored once in that form.
    if (v != panel_.CurData->MusicVolume) {
        panel_.CurData->MusicVolume = v;
        AudioManager::Instance().SetMusic(v);
    }
}

void SettingsPage::SetAudio() {
    if (!Slider_Audio)
        return;
    const float v = Volume(*Slider_Audio);
    if (v != panel_.CurData->AudioVolume) {
        panel_.CurData->AudioVolume = v;
        AudioManager::Instance().SetAudio(v);
    }
}

void SettingsPage::SetChatSpeed() {
    if (Slider_Speed)
        panel_.CurData->ChatPageDelay = static_cast<float>(Slider_Speed->value() * 0.012 + 0.8);
}

void SettingsPage::Rename() {
    auto* input = Find<engine::ui::TextInput>(Page, "txt_Inputfile");
    if (!input)
        return;
    // Copied before the field is cleared, and copied again into the callback, which may run after
    // this method has returned.
    const std::string name = input->text();
    input->SetText("");
    // The online review answers in a later frame; the local word table decides after it.
    ContentSecurityTool::Instance().CheckContent(name, [this, name](bool passed) {
        // An empty name counts as blank too, since the search then finds nothing. A refused name
        // leaves the old one standing, with no message from here.
        const bool blank = name.find_first_not_of(" \t") == std::string::npos;
        if (!passed || blank || !SensitiveWordDBModel::Instance().CheckWordlegal(name))
            return;
        panel_.DataInstance->RefreshName(name);
        // The quotation marks belong to the label; RefreshName gets the bare name.
        SetText(panel_.Txt_ShipName, "\"" + name + "\"");
        panel_.TrackEvent("user_property", {{"role_name", name}});
    });
}

void SettingsPage::ConfirmRestart() {
    // The page goes back to its button list and the confirmation box closes before the restart, so
    // neither is still open in the new game.
    OpenView(0, "tx_PanelMain_Set");
    Select(Ctr_Restart, 0);
    panel_.ReStart(false);
    panel_.TrackEvent("lumaro_game_buttonclick", {{"buttontype", "设置页按钮"},
                                                  {"buttonid", "0"},
                                                  {"buttonname", "重新开始按钮"},
                                                  {"buttonresult", "1"}});
}

// Draws the panel's texts again in the current language, so DataManager::ChangeLanguage has to run
// first. Besides this page it covers the panel's own texts and the windows that hold translated
// ones.
void SettingsPage::ChangeLG() {
    panel_.BindTexts();
    SetTexts();
    SetListBtnTitle();
    PanelWindows& windows = *panel_.Windows;
    windows.Achieve.ChangeLG();
    windows.Side.ChangeLG();
    windows.Ending.SetTexts();
    windows.Culture.ChangeLG();
    windows.Ads.RefreshAdv();
    // A negative index means that no event is up, so there is no dialog to redraw.
    if (panel_.CurData->CurPopEventIdnex >= 0)
        windows.Dialogs.RefreshPop();
    if (panel_.Page_Centre)
        panel_.SetPageCentre(*panel_.Page_Centre);
}
