#pragma once
// Null-tolerant helpers for the main panel's component references.
//
// The panel finds its components by name in the UI package once, at Init; a
// name the package lacks leaves the reference null (with a debug-log line from
// Find). These helpers let every display step treat a missing part as
// "nothing to show" instead of crashing, and skip writes that change nothing
// so that the per-frame displays cost no relayout.
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Component.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Widgets.h"

namespace panelui {

namespace ui = engine::ui;

// The child `name` of `owner` of kind T: a direct child, else the nearest one below it (a
// dotted path names the way down instead); null and a debug-log line when the package lacks it.
ui::Component* FindAny(const ui::Component* owner, std::string_view name);
template <class T = ui::Component>
T* Find(const ui::Component* owner, std::string_view name) {
    return dynamic_cast<T*>(FindAny(owner, name));
}
ui::Controller* FindController(const ui::Component* owner, std::string_view name);
ui::Transition* FindTransition(const ui::Component* owner, std::string_view name);

inline bool Visible(const ui::Component* c) {
    return c && c->visible();
}
inline void Show(ui::Component* c, bool visible) {
    if (c && c->visible() != visible)
        c->SetVisible(visible);
}
inline void SetAlpha(ui::Component* c, float alpha) {
    if (c && c->alpha() != alpha)
        c->SetAlpha(alpha);
}
// The text of a text field, or the title of a button or label.
void SetText(ui::Component* c, const std::string& text);
std::string TextOf(const ui::Component* c);
void SetColor(ui::Component* c, ui::Color color);
void SetIcon(ui::Component* c, const std::string& url);

inline int Selected(const ui::Controller* c) {
    return c ? c->selectedIndex() : 0;
}
inline void Select(ui::Controller* c, int index) {
    if (c && c->selectedIndex() != index)
        c->setSelectedIndex(index);
}
inline bool Playing(const ui::Transition* t) {
    return t && t->playing();
}
inline void Play(ui::Transition* t) {
    if (t)
        t->Play();
}
inline void Stop(ui::Transition* t) {
    if (t && t->playing())
        t->Stop();
}
// Stops `other` when it plays, then plays `t` (the pairs that show and hide one thing).
inline void PlayInstead(ui::Transition* t, ui::Transition* other) {
    Stop(other);
    Play(t);
}

}  // namespace panelui
