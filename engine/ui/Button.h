#pragma once
// Buttons and labels.
//
// Both show a title and an icon through children of the package component named
// "title" (a text) and "icon" (a loader); without those children the title and icon
// are only stored. A button has its own controller "button" (pages "up", "down",
// "over", "selectedOver"): 1 while pressed or selected, 0 otherwise, so its children
// can follow it with gears; the package may define that controller itself.
// A click on a button plays the click sound (Settings().clickSound) through the
// root's sound player at Settings().buttonSoundVolumeScale.
#include <string>

#include "engine/ui/Component.h"

namespace engine::ui {

class TextField;
class Loader;

class Label : public Component {
public:
    Label();
    // Title text (markup allowed); empty when there is no title.
    const std::string& title() const { return title_; }
    virtual void SetTitle(std::string title);
    const std::string& icon() const { return icon_; }
    // A "ui://…" address, or empty for no icon.
    void SetIcon(std::string url);
    // The title colour.
    Color color() const override;
    void SetColor(Color color) override;
    TextField* titleField() const;
    Loader* iconLoader() const;
    void SetGearText(const std::string& text) override { SetTitle(text); }

protected:
    explicit Label(ComponentKind kind);

private:
    std::string title_;
    std::string icon_;
};

enum class ButtonMode { Common, Check, Radio };

class Button : public Label {
public:
    Button();
    ButtonMode mode() const { return mode_; }
    void SetMode(ButtonMode mode) { mode_ = mode; }
    // Check buttons flip it on every click; radio buttons set it.
    bool selected() const { return selected_; }
    void SetSelected(bool selected);
    // Click sound of this button: empty uses Settings().clickSound; "none" plays nothing.
    const std::string& sound() const { return sound_; }
    void SetSound(std::string sound) { sound_ = std::move(sound); }
    void OnPressed(bool down, Vec2 global) override;
    // The "button" controller; EnsureController creates it when the package defined none.
    Controller* buttonController() const { return GetController("button"); }
    void EnsureController();
    void DrawSelf(Painter& painter) const override;

private:
    void SyncController();
    ButtonMode mode_ = ButtonMode::Common;
    bool selected_ = false;
    bool pressed_ = false;
    std::string sound_;
};

}  // namespace engine::ui
