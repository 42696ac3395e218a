#pragma once
// The screen the UI shows when the program has no panel: the package's "TestScreen"
// with its button and virtual list brought to life, so a window has real UI to draw.
namespace engine::ui {
class Component;
}

// Binds the parts of a "TestScreen" component: the button flips the state controller and
// its title, the list shows `rows` rows of mixed Latin and CJK text.
void BindTestScreen(engine::ui::Component& screen, int rows = 1000);
