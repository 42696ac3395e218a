#pragma once
// Root: the top container of the UI, the surface a window backend drives.
//
// The root sizes itself to the viewport divided by its content scale, so its
// children are laid out in design units. SetContentScaleFactor picks the scale
// from a design size: MatchWidthOrHeight takes the smaller of the two ratios (the
// design fits inside the screen), MatchWidth and MatchHeight take one of them.
// Headless, without SetViewport, the viewport is the design size.
//
// Pop-ups: ShowPopup draws a component above everything else, centred on a point
// of the root, without taking it out of its owner (its owner still finds it by
// name). A modal pop-up puts a dimming mask under itself that takes every touch
// beneath it; touches outside a modal pop-up do not close it. HidePopup, or making
// the pop-up invisible, ends it.
//
// Input: a press on a touchable component that is released on the same component
// without having turned into a drag is a click. Dragging beyond
// Settings().dragThreshold hands the touch to the nearest scroll pane, slider or
// draggable ancestor instead.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Component.h"
#include "engine/ui/Surface.h"

namespace engine::ui {

enum class ScreenMatchMode { MatchWidthOrHeight, MatchWidth, MatchHeight };

class Root final : public Component, public Surface {
public:
    Root();
    ~Root() override;

    // ---- Surface
    void SetViewport(int widthPx, int heightPx) override;
    bool OnPointer(const PointerEvent& event) override;
    bool OnWheel(const WheelEvent& event) override;
    bool OnKey(const KeyEvent& event) override;
    bool OnText(const TextEvent& event) override;
    // Advances the UI unless the root is advanced by its owner (SetAdvancedByOwner).
    void Update(float deltaSeconds) override;
    const DrawList& BuildDrawList() override;
    const TextureStore& Textures() const override;
    bool WantsTextInput() const override;

    // Keys that no focused text input takes go to this handler (keyboard navigation of the
    // owner's windows); it returns true when it used the key. Empty: such keys are not used.
    using KeyHandler = std::function<bool(const KeyEvent& event)>;
    void SetKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }

    // One frame of the UI: transitions, scrolling, virtual lists, hidden pop-ups.
    void Advance(float deltaSeconds);
    // With true, Update from a backend does nothing and the owner calls Advance each frame.
    void SetAdvancedByOwner(bool byOwner) { advancedByOwner_ = byOwner; }

    int viewportWidth() const { return viewportW_; }
    int viewportHeight() const { return viewportH_; }

    // ---- content scale
    void SetContentScaleFactor(int designWidth, int designHeight, ScreenMatchMode mode);
    float contentScale() const { return scale_; }

    // ---- pop-ups
    // Shows `popup` centred at (centreX, centreY) in root units.
    void ShowPopup(Component& popup, float centreX, float centreY, bool modal = true);
    void HidePopup(Component& popup);
    bool HasPopup(const Component& popup) const;
    Color modalMaskColor = Color{0.02f, 0.04f, 0.08f, 0.6f};

    // ---- sound
    using SoundPlayer = std::function<void(const std::string& sound, float volume)>;
    // Set by the audio layer; without it sounds are not played.
    void SetSoundPlayer(SoundPlayer player) { soundPlayer_ = std::move(player); }
    float soundVolume() const { return soundVolume_; }
    void SetSoundVolume(float volume) { soundVolume_ = volume; }
    // A sound at soundVolume × volumeScale.
    void PlayOneShotSound(const std::string& sound, float volumeScale = 1);
    // A click sound at the given volume (already scaled by the click settings).
    void PlayClickSound(const std::string& sound, float volume);
    // The volume of the last click sound played, and how many were played (for checks).
    float lastClickVolume() const { return lastClickVolume_; }
    int clickSoundsPlayed() const { return clickSounds_; }

    // ---- helpers for tests and tools: input in root units, delivered through OnPointer.
    // Presses and releases at the centre of `target`; true when `target` received the click.
    bool Click(const Component& target);
    void ClickAt(Vec2 units);
    // Presses at `from`, moves to `to` over `steps` frames of `seconds` in total, releases.
    void Drag(Vec2 from, Vec2 to, int steps = 10, float seconds = 0.2f);
    // The component a touch at `units` would reach (modal masks included); null for none.
    Component* HitTestAt(Vec2 units);
    Component* focus() const { return focus_; }
    // The root that is driven (the latest one created that still exists); null for none.
    static Root* Current();
    // Called by components that go away, so no root keeps pointing at them.
    void Forget(const Component& component);
    static void ForgetEverywhere(const Component& component);

private:
    struct Popup {
        Component* component;
        bool modal;
    };
    void Layout();
    Component* HitTestPopups(Vec2 units, bool* masked);
    void UpdateTree(Component& c, float dt);
    void DropHiddenPopups();
    Component* DragTarget(Component* from) const;

    int viewportW_ = 1080, viewportH_ = 1920;
    int designW_ = 1080, designH_ = 1920;
    ScreenMatchMode match_ = ScreenMatchMode::MatchWidthOrHeight;
    float scale_ = 1;
    bool advancedByOwner_ = false;
    std::vector<Popup> popups_;
    DrawList drawList_;
    SoundPlayer soundPlayer_;
    KeyHandler keyHandler_;
    float soundVolume_ = 1;
    float lastClickVolume_ = -1;
    int clickSounds_ = 0;

    // touch state
    Component* pressed_ = nullptr;
    Component* dragging_ = nullptr;
    Component* focus_ = nullptr;
    Vec2 pressAt_, lastAt_, velocity_;
    int pointer_ = -1;
    bool dragStarted_ = false;
    float sinceMove_ = 0;
};

}  // namespace engine::ui
