// The player's text size: a factor on every font size of the toolkit, kept in the preferences.
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/ui/Settings.h"
#include "engine/ui/Text.h"
#include "ui/PanelWindows.h"

namespace textsize {

namespace {

constexpr float kScales[] = {0.85f, 1.0f, 1.25f};

void Relayout(engine::ui::Component& c) {
    if (auto* text = dynamic_cast<engine::ui::TextField*>(&c))
        text->Relayout();
    for (int i = 0; i < c.NumChildren(); ++i) Relayout(*c.GetChildAt(i));
}

}  // namespace

float Scale(Size size) {
    const int i = static_cast<int>(size);
    return i >= 0 && i < 3 ? kScales[i] : 1.0f;
}

Size Saved() {
    const int saved = engine::Preferences().GetInt(std::string(kPrefKey), static_cast<int>(Size::Normal));
    return saved >= 0 && saved <= 2 ? static_cast<Size>(saved) : Size::Normal;
}

void Use(Size size, engine::ui::Component* root) {
    const float scale = Scale(size);
    if (engine::ui::Settings().textScale == scale)
        return;
    engine::ui::Settings().textScale = scale;
    if (root)
        Relayout(*root);
}

void Apply(Size size, engine::ui::Component* root) {
    engine::Preferences().SetInt(std::string(kPrefKey), static_cast<int>(size));
    std::string error;
    if (!engine::Preferences().Save(&error))
        engine::Log::Warning("settings: the preferences cannot be saved: " + error);
    Use(size, root);
}

}  // namespace textsize
