/*
 * Creates the main panel's windows from the UI package and ties them to the game. Bind mounts the
 * windows the root lacks, lets each window group bind, and then registers the callbacks through
 * which game data and the model scene open windows. After that Update passes the frame on to the
 * groups with per-frame work, and OnRestart puts windows back for a new game. The groups share one
 * panel reference, so the panel has to outlive this object.
 */
#include "ui/PanelWindows.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/UIManager.h"
#include "engine/ui/Package.h"
#include "engine/ui/Root.h"
#include "game/DataManager.h"
#include "scene/ModelManager.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWidgets.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;
using engine::ui::Component;

namespace {

// Root name, package item: the windows in the order they stack (the last on top).
constexpr std::pair<const char*, const char*> kWindows[] = {
    {"cmp_DeterMenu", "Group_DeterMenu"}, {"win_Deterrence", "Win_Deterrence"},
    {"cmp_AdvButtons", "Group_AdvButtons"}, {"cmp_AgeTip", "Group_AgeTip"}, {"win_Advertising", "Win_Advertising"},
    {"win_AdvUnlock", "Win_AdvUnlock"}, {"win_AdvOffLine", "Win_AdvOffLine"}, {"win_AdvRT", "Win_AdvRT"},
    {"win_PersonData", "Win_PersonData"}, {"win_LoggerData", "Win_LoggerData"},
    {"win_PopEvent", "Win_PopEvent"}, {"win_Tip", "Win_Tip"},         {"img_BlackOut", "Img_BlackOut"},
    {"win_AppComment", "Win_AppComment"}, {"win_AgeTip", "Win_AgeTip"}, {"win_Document", "Win_Document"},
    {"win_Ex", "Win_Ex"},             {"cmp_NewAchieve", "Group_NewAchieve"}, {"win_EndCredits", "Win_EndCredits"},
    {"win_Prevue", "Win_Prevue"},     {"win_Revert", "Win_Revert"},         {"win_Fade", "Win_Fade"},
    {"win_Warning", "Win_Warning"},   {"win_HouseAd", "Win_HouseAd"},
};

// The pop-up cards among them: shown where they are asked for at their own size, not
// stretched over the screen like the windows.
constexpr std::string_view kPopupCards[] = {"win_Warning"};

}  // namespace

PanelWindows::PanelWindows(Panel_GameMain& panel)
    : Dialogs(panel),
      Settings(panel),
      Ending(panel),
      Culture(panel),
      Ads(panel),
      Side(panel),
      Achieve(panel),
      HouseAd(panel),
      Notices(panel),
      Guide(panel),
      Keys(panel),
      panel_(panel) {}

// The body runs before the window members are destroyed, so the key handler is gone from the root
// while they still exist. The Exists check covers a shutdown in which the UI manager went first.
PanelWindows::~PanelWindows() {
    if (UIManager::Exists())
        UIManager::Instance().Root().SetKeyHandler(nullptr);
}

void PanelWindows::Mount(const char* name, const char* item) {
    Component* root = panel_.CMP;
    // A child already on the root under this name is kept as it is, so calling Bind again mounts
    // no duplicate.
    if (!root || root->GetChild(name))
        return;
    engine::ui::Package* package = engine::ui::GetPackage("MainPackage");
    // A missing package or item is skipped without a log line, and the window is simply absent
    // from the root.
    if (!package || !package->HasComponent(item))
        return;
    std::unique_ptr<Component> window = package->CreateObject(item);
    window->SetName(name);
    window->SetPosition(0, 0);
    if (std::find(std::begin(kPopupCards), std::end(kPopupCards), std::string_view(name)) == std::end(kPopupCards)) {
        // Starts at the root's present size; the width and height relations then keep it matched
        // when the root is resized.
        window->SetSize(root->width(), root->height());
        window->SetRelations(engine::ui::RelWidth | engine::ui::RelHeight);
    }
    // Hidden before it joins the root, so a new window does not appear until something shows it.
    window->SetVisible(false);
    root->AddChild(std::move(window));
}

void PanelWindows::Bind() {
    // All windows are mounted before any group binds, so a group can find its own and others'
    // parts. Table order is the order in which they are added.
    for (const auto& [name, item] : kWindows) Mount(name, item);
    // Above every window: the guide masks, there before any window's step asks for one.
    Guide.Bind();
    Dialogs.Bind();
    Settings.Bind();
    Ending.Bind();
    Culture.Bind();
    Ads.Bind();
    Side.Bind();
    Achieve.Bind();
    HouseAd.Bind();
    Notices.Bind();
    // Above the masks: the keyboard's focus ring.
    Keys.Bind();
    // DataInstance is dereferenced unchecked and must be set before Bind. The callbacks are
    // registered after the groups are bound because they call straight into them.
    DataManager& dm = *panel_.DataInstance;
    dm.SetCGPlay([this] { Ending.OnCGPlay(); });
    dm.SetFirstCollect([this] { Guide.OnFirstCollect(); });
    dm.SetAppComment([this] { Notices.ShowWinAppComment(true); });
    dm.SetPrevue([this] { Notices.PlayPrevue(); });
    // The model manager may be absent, in which case no hit warning is hooked up. The warning text
    // is looked up at each hit, so it follows the language in force then.
    if (ModelManager* mm = ModelManager::Instance)
        mm->SetHitFirst([this] { Dialogs.PopWinWarning(PanelTexts::Text("tx_UIDeter_Warning")); });
}

void PanelWindows::Update(float dt) {
    Dialogs.Update();
    Settings.Update();
    Ending.Update(dt);
    Culture.Update();
    Ads.Update(dt);
    HouseAd.Update(dt);
    Guide.Update(dt);
    // Runs last, so the focus ring is placed after the other groups have had their chance to open
    // or close windows this frame.
    Keys.Update();
}

// Resets the groups that carry something over from a round. Settings, Achieve, HouseAd and Keys
// get no call here.
void PanelWindows::OnRestart() {
    Ending.Close();
    Dialogs.RstWinPop();
    Culture.RstCulture(false);
    Ads.OnRestart();
    Side.OnRestart();
    Notices.ShowWinAppComment(false);
    Notices.ShowWinAgeTip(false);
    Notices.CloseDocument();
    Guide.OnRestart();
}

void Panel_GameMain::RefreshCulture() {
    // Tolerates a call while the panel has no windows object; the refresh is then dropped, not
    // queued.
    if (Windows)
        Windows->Culture.RefreshCulture();
}
