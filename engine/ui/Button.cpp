/*
 * Gives a component a title and an icon by forwarding them to named children, and adds a button
 * that turns its pressed and selected flags into a controller page. The children and the
 * controller are looked up by name on each use, so nothing here holds a pointer to them.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Painter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

// ---------------------------------------------------------------- Label

Label::Label() : Label(ComponentKind::Label) {}

Label::Label(ComponentKind kind) : Component(kind) {}

TextField* Label::titleField() const {
    return Get<TextField>("title");
}

Loader* Label::iconLoader() const {
    return Get<Loader>("icon");
}

void Label::SetTitle(std::string title) {
    title_ = std::move(title);
    if (TextField* t = titleField())
        t->SetText(title_);
}

void Label::SetIcon(std::string url) {
    icon_ = std::move(url);
    if (Loader* l = iconLoader())
        l->SetURL(icon_);
}

Color Label::color() const {
    if (TextField* t = titleField())
        return t->color();
    return Component::color();
}

// The base keeps the colour as well, so color() has something to return without a title child.
void Label::SetColor(Color color) {
    Component::SetColor(color);
    if (TextField* t = titleField())
        t->SetColor(color);
}

// ---------------------------------------------------------------- Button

Button::Button() : Label(ComponentKind::Button) {}

void Button::EnsureController() {
    if (!buttonController())
        AddController("button", {"up", "down", "over", "selectedOver"});
    SyncController();
}

void Button::SetSelected(bool selected) {
    selected_ = selected;
    SyncController();
}

void Button::SyncController() {
    if (Controller* c = buttonController())
        c->setSelectedIndex(pressed_ || selected_ ? 1 : 0);
}

void Button::OnPressed(bool down, Vec2 global) {
    const Vec2 local = GlobalToLocal(global);
    const bool inside = local.x >= 0 && local.y >= 0 && local.x < width() && local.y < height();
    // Must run before pressed_ is overwritten, since only the release of an earlier press counts.
    // A check button pressed and released inside goes from page 0 to 1 and stays there; released
    // outside, it returns to 0.
    if (mode_ != ButtonMode::Common && !down && pressed_ && inside)
        selected_ = mode_ == ButtonMode::Radio ? true : !selected_;
    pressed_ = down;
    SyncController();
}

void Button::DrawSelf(Painter& painter) const {
    (void)painter;
}

}  // namespace engine::ui
