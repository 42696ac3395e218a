#pragma once
// Test screen: what the window shows while the game has no panel of its own: the UI
// package's "TestScreen" component in a root the window owns, at the design size's
// scale. Without the package or the component the root stays empty (the clear colour),
// and a warning says why.
#include <memory>

#include "engine/ui/Package.h"
#include "engine/ui/Root.h"

namespace sdlbackend {

class TestScreen {
public:
    TestScreen();
    engine::ui::Root& Root() { return root_; }

private:
    // The package when the screen loaded it itself (not registered process-wide, so it
    // goes with the window, before the process's own objects).
    std::shared_ptr<engine::ui::Package> ownPackage_;
    engine::ui::Root root_;
};

}  // namespace sdlbackend
