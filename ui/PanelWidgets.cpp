/*
 * Looks up the parts of a UI component by name and writes text, colour and icons to them,
 * accepting null throughout. A failed lookup returns null and leaves a debug line naming the part
 * and its owner, and the setters then ignore that null. Callers can therefore pass lookup results
 * straight on without checks. Each setter compares with the current value first and writes only a
 * difference.
 */
#include "ui/PanelWidgets.h"

#include "engine/base/Log.h"

namespace panelui {

namespace {

std::string OwnerName(const ui::Component* owner) {
    return owner ? owner->Name() : std::string("(none)");
}

}  // namespace

ui::Component* FindAny(const ui::Component* owner, std::string_view name) {
    ui::Component* found = owner ? owner->GetChildByPath(name) : nullptr;
    // Only a plain name gets the deeper search. A dotted path spells out its route, so a miss
    // there is final.
    if (!found && owner && name.find('.') == std::string_view::npos)
        found = owner->FindDescendant(name);
    if (!found)
        engine::Log::Debug("面板缺少组件 " + std::string(name) + " in " + OwnerName(owner));
    return found;
}

// Asks the owner alone; unlike FindAny, there is no search further down.
ui::Controller* FindController(const ui::Component* owner, std::string_view name) {
    ui::Controller* found = owner ? owner->GetController(name) : nullptr;
    if (!found)
        engine::Log::Debug("面板缺少控制器 " + std::string(name) + " in " + OwnerName(owner));
    return found;
}

ui::Transition* FindTransition(const ui::Component* owner, std::string_view name) {
    ui::Transition* found = owner ? owner->GetTransition(name) : nullptr;
    if (!found)
        engine::Log::Debug("面板缺少动效 " + std::string(name) + " in " + OwnerName(owner));
    return found;
}

// The component's runtime type picks the property: text for a text field, title for a label. Other
// kinds are left untouched.
void SetText(ui::Component* c, const std::string& text) {
    if (!c)
        return;
    if (auto* field = dynamic_cast<ui::TextField*>(c)) {
        if (field->text() != text)
            field->SetText(text);
    } else if (auto* label = dynamic_cast<ui::Label*>(c)) {
        if (label->title() != text)
            label->SetTitle(text);
    }
}

// A null pointer fails both casts and so ends at the empty string, as does a component of another
// kind.
std::string TextOf(const ui::Component* c) {
    if (const auto* field = dynamic_cast<const ui::TextField*>(c))
        return field->text();
    if (const auto* label = dynamic_cast<const ui::Label*>(c))
        return label->title();
    return {};
}

void SetColor(ui::Component* c, ui::Color color) {
    if (c && !(c->color() == color))
        c->SetColor(color);
}

// Null needs no check of its own, since dynamic_cast of a null pointer yields null in both
// branches. A label takes the address as its icon, a loader as its source.
void SetIcon(ui::Component* c, const std::string& url) {
    if (auto* label = dynamic_cast<ui::Label*>(c)) {
        if (label->icon() != url)
            label->SetIcon(url);
    } else if (auto* loader = dynamic_cast<ui::Loader*>(c)) {
        if (loader->url() != url)
            loader->SetURL(url);
    }
}

}  // namespace panelui
