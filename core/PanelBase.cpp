/*
 * Creates a panel's component on the first show and moves its ownership between the panel and the
 * UI root. While shown, the root owns it; while hidden, kept_ does. CMP points at it throughout.
 */
#include "core/PanelBase.h"

#include "core/UIManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Package.h"
#include "engine/ui/Root.h"

PanelBase::PanelBase() = default;
// Defined here because destroying kept_ needs the complete Component type, which the header only
// declares.
PanelBase::~PanelBase() = default;

bool PanelBase::ShowPanel(const std::string& packageName, const std::string& panelName) {
    engine::ui::Root& root = UIManager::Instance().Root();
    if (CMP) {
        ResetPanel();
    } else {
        if (!engine::ui::GetPackage(packageName)) {
            engine::Log::Error("UI: no package " + packageName + " is loaded; panel " + panelName + " cannot show");
            return false;
        }
        kept_ = engine::ui::CreateObject(packageName, panelName);
        // CMP is still null on failure, so the next call tries again.
        if (!kept_) {
            engine::Log::Error("UI: package " + packageName + " has no component " + panelName);
            return false;
        }
        CMP = kept_.get();
        Init();
    }
    // Empty when the panel is already showing; it is then only reset and fitted again.
    if (kept_)
        root.AddChild(std::move(kept_));
    shownOn_ = &root;
    FitPanel(root, *CMP);
    return true;
}

void PanelBase::HidePanel() {
    if (!CMP || !shownOn_)
        return;
    kept_ = shownOn_->RemoveChild(*CMP);
    shownOn_ = nullptr;
}
