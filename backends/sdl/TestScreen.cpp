/*
 * Fills the window's root with one component of a UI package. The constructor takes the package
 * already registered under its name or else loads it from its bundle, creates the component, sizes
 * it to the root and hands it over. A failure on the way logs a warning and leaves the root
 * without that child.
 */
#include "backends/sdl/TestScreen.h"

#include <string>

#include "core/ResManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Package.h"

namespace sdlbackend {

namespace ui = engine::ui;

namespace {

constexpr const char* kPackage = "MainPackage";
constexpr const char* kBundle = "uipanel";
constexpr const char* kComponent = "TestScreen";

// The UI package from its bundle; null (with a warning) when it is missing or damaged.
std::shared_ptr<ui::Package> LoadPackage() {
    auto bundle = ResManager::Instance().LoadAssetBundle(kBundle);
    if (!bundle) {
        engine::Log::Warning(std::string("test screen: no bundle \"") + kBundle + "\"");
        return nullptr;
    }
    std::string error;
    auto package = ui::Package::LoadFromBundle(*bundle, &error);
    if (!package) {
        engine::Log::Warning("test screen: the UI package does not load: " + error);
        return nullptr;
    }
    return package;
}

}  // namespace

TestScreen::TestScreen() {
    ui::Package* package = ui::GetPackage(kPackage);
    if (!package) {
        // Kept in the member because `package` is a bare pointer and would not keep the loaded
        // package alive.
        ownPackage_ = LoadPackage();
        package = ownPackage_.get();
    }
    std::unique_ptr<ui::Component> screen = package ? package->CreateObject(kComponent) : nullptr;
    if (!screen) {
        // LoadPackage has already warned about a missing package, so only a missing component is
        // reported here.
        if (package)
            engine::Log::Warning(std::string("test screen: the UI package has no component \"") + kComponent + "\"");
        return;
    }
    screen->SetSize(root_.width(), root_.height());
    screen->SetRelations(ui::RelWidth | ui::RelHeight);
    root_.AddChild(std::move(screen));
}

}  // namespace sdlbackend
