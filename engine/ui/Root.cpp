/*
 * Runs a UI tree from its top: it scales the root to the viewport, routes pointer, wheel, key and
 * text input to components, advances them once per frame and draws them. Pointer events arrive in
 * pixels, are divided by the content scale and hit-tested against the pop-ups first, then the
 * tree; one touch at a time then ends as either a drag or a click. Pop-ups stay children of their
 * owners and are listed in popups_, whose order, last on top, serves both hit testing and drawing.
 * The root keeps plain pointers to pop-ups and to the pressed, dragged and focused components, so
 * a component that goes away has to be dropped through Forget.
 */
#include "engine/ui/Root.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Settings.h"
#include "engine/ui/Text.h"
#include "engine/ui/Textures.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

namespace {

// Every live root, newest last.
std::vector<Root*>& Roots() {
    // Never destroyed: roots and components owned by singletons go away after other statics.
    static auto* roots = new std::vector<Root*>();
    return *roots;
}

// The touch mask under modal pop-ups: takes touches, does nothing with them.
Component& ModalMask() {
    // One mask serves all roots. It is recognised by its address, which is how ClickTarget and the
    // touch loops know to stop at it.
    static Component* mask = new Component(ComponentKind::Graph);
    return *mask;
}

// Grey is inherited: a greyed ancestor is enough.
bool GreyedInTree(const Component* c) {
    for (; c; c = c->Parent())
        if (c->grayed())
            return true;
    return false;
}

// What a click at `hit` reaches: the nearest of it and its ancestors that reacts to clicks;
// nothing when that one (or a component around it) is greyed.
Component* ClickTarget(Component* hit) {
    for (Component* c = hit; c; c = c->Parent()) {
        if (c == &ModalMask())
            return nullptr;
        const ComponentKind k = c->Kind();
        // The search ends at the first component that reacts, even a greyed one, so a greyed
        // button on a clickable panel does not pass its click on to the panel.
        if (c->HasClick() || k == ComponentKind::Button || k == ComponentKind::Input || k == ComponentKind::Slider)
            return GreyedInTree(c) ? nullptr : c;
    }
    return nullptr;
}

// A component counts as inside itself, and a null `inner` is inside nothing.
bool IsInside(const Component* inner, const Component* outer) {
    for (const Component* c = inner; c; c = c->Parent())
        if (c == outer)
            return true;
    return false;
}

}  // namespace

// Joining the list makes this root Current(). Layout gives it a size before SetViewport is called:
// with the defaults, scale 1 and 1080 by 1920 units.
Root::Root() {
    SetName("Root");
    Roots().push_back(this);
    Layout();
}

Root::~Root() {
    // This runs before the members and the Component base are destroyed, so ForgetEverywhere calls
    // made during that teardown no longer reach this root.
    auto& roots = Roots();
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
}

Root* Root::Current() {
    return Roots().empty() ? nullptr : Roots().back();
}

void Root::ForgetEverywhere(const Component& component) {
    for (Root* root : Roots()) root->Forget(component);
}

// Compares addresses only and calls nothing on the component, which may already be partly
// destroyed.
void Root::Forget(const Component& component) {
    popups_.erase(std::remove_if(popups_.begin(), popups_.end(),
                                 [&](const Popup& p) { return p.component == &component; }),
                  popups_.end());
    if (pressed_ == &component)
        pressed_ = nullptr;
    // dragStarted_ stays set, so the rest of the touch still counts as a drag: moves and the
    // release find no dragging_ to notify, and no click follows.
    if (dragging_ == &component)
        dragging_ = nullptr;
    if (focus_ == &component)
        focus_ = nullptr;
}

// ---------------------------------------------------------------- size and scale

void Root::SetViewport(int widthPx, int heightPx) {
    // At least 1, since Layout divides by the scale that comes from these sizes.
    viewportW_ = std::max(1, widthPx);
    viewportH_ = std::max(1, heightPx);
    Layout();
}

void Root::SetContentScaleFactor(int designWidth, int designHeight, ScreenMatchMode mode) {
    designW_ = std::max(1, designWidth);
    designH_ = std::max(1, designHeight);
    match_ = mode;
    Layout();
}

void Root::Layout() {
    // Example: a 720 by 1600 viewport with a 1080 by 1920 design has ratios 0.667 and 0.833.
    // MatchWidthOrHeight takes 0.667, making the root 1080 by 2400 units; MatchHeight takes 0.833,
    // making it 864 by 1920.
    const float sx = static_cast<float>(viewportW_) / static_cast<float>(designW_);
    const float sy = static_cast<float>(viewportH_) / static_cast<float>(designH_);
    switch (match_) {
    case ScreenMatchMode::MatchWidthOrHeight: scale_ = std::min(sx, sy); break;
    case ScreenMatchMode::MatchWidth: scale_ = sx; break;
    case ScreenMatchMode::MatchHeight: scale_ = sy; break;
    }
    SetSize(static_cast<float>(viewportW_) / scale_, static_cast<float>(viewportH_) / scale_);
}

// ---------------------------------------------------------------- pop-ups

void Root::ShowPopup(Component& popup, float centreX, float centreY, bool modal) {
    // Takes out an earlier entry, so showing a pop-up again moves it to the top instead of listing
    // it twice.
    HidePopup(popup);
    Vec2 origin{0, 0};
    if (Component* owner = popup.Parent())
        origin = owner->LocalToGlobal(owner->ChildOffset());
    // The position is relative to the owner's child area, so its origin is subtracted. With that
    // origin at (100, 50), a 200 by 100 pop-up centred on (540, 960) is placed at (340, 860).
    popup.SetPosition(centreX - popup.width() / 2 - origin.x, centreY - popup.height() / 2 - origin.y);
    popup.SetVisible(true);
    popup.SetPopup(true);
    popups_.push_back({&popup, modal});
}

void Root::HidePopup(Component& popup) {
    auto it = std::find_if(popups_.begin(), popups_.end(), [&](const Popup& p) { return p.component == &popup; });
    // A component that is not listed keeps its visibility.
    if (it == popups_.end())
        return;
    popups_.erase(it);
    popup.SetPopup(false);
    popup.SetVisible(false);
}

bool Root::HasPopup(const Component& popup) const {
    return std::any_of(popups_.begin(), popups_.end(), [&](const Popup& p) { return p.component == &popup; });
}

void Root::DropHiddenPopups() {
    // Catches pop-ups that were hidden by SetVisible rather than HidePopup. Going backwards keeps
    // the remaining indices valid after an erase.
    for (size_t i = popups_.size(); i-- > 0;) {
        Component* c = popups_[i].component;
        if (!c->visible()) {
            c->SetPopup(false);
            popups_.erase(popups_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

Component* Root::HitTestPopups(Vec2 units, bool* masked) {
    *masked = false;
    // Topmost first. The point is moved into the pop-up's own space by subtracting the owner's
    // origin and the pop-up's position.
    for (size_t i = popups_.size(); i-- > 0;) {
        Component* c = popups_[i].component;
        if (!c->visible())
            continue;
        Vec2 origin{0, 0};
        if (Component* owner = c->Parent())
            origin = owner->LocalToGlobal(owner->ChildOffset());
        if (Component* hit = c->HitTest({units.x - origin.x - c->x(), units.y - origin.y - c->y()}))
            return hit;
        // A miss on a modal pop-up ends the search with the mask, so lower pop-ups and the tree
        // cannot be reached. A miss on one that is not modal falls through to what lies below.
        if (popups_[i].modal) {
            *masked = true;
            return &ModalMask();
        }
    }
    return nullptr;
}

Component* Root::HitTestAt(Vec2 units) {
    bool masked = false;
    if (Component* hit = HitTestPopups(units, &masked))
        return hit;
    return HitTest(units);
}

// ---------------------------------------------------------------- input

Component* Root::DragTarget(Component* from) const {
    // Starts with `from` itself and goes outwards; a scroll pane with touchEffect() off is passed
    // over.
    for (Component* c = from; c; c = c->Parent())
        if (c->Kind() == ComponentKind::Slider || (c->scrollPane() && c->scrollPane()->touchEffect()))
            return c;
    return nullptr;
}

bool Root::OnPointer(const PointerEvent& event) {
    const Vec2 at{event.x / scale_, event.y / scale_};
    switch (event.phase) {
    case PointerPhase::Down: {
        // pointer_ is -1 between touches. A second Down with the same id is let through and starts
        // the touch afresh.
        if (pointer_ >= 0 && event.pointerId != pointer_)
            return false;  // one touch at a time
        pointer_ = event.pointerId;
        pressAt_ = lastAt_ = at;
        velocity_ = {0, 0};
        sinceMove_ = 0;
        dragStarted_ = false;
        dragging_ = nullptr;
        Component* hit = HitTestAt(at);
        // pressed_ is the component that was hit, not the click target, because drag targets are
        // searched from the innermost component outwards.
        pressed_ = hit;
        Component* target = ClickTarget(hit);
        auto* input = target ? target->As<TextInput>() : nullptr;
        // A press anywhere but on the focused input takes its focus away, also when it hits
        // nothing, the mask or a greyed input.
        if (focus_ && focus_ != input)
            if (auto* old = focus_->As<TextInput>())
                old->SetFocused(false);
        focus_ = input;
        if (input)
            input->SetFocused(true);
        if (target)
            target->OnPressed(true, at);
        for (Component* c = hit; c && c != &ModalMask(); c = c->Parent()) c->FireTouchBegin();
        // True for the mask as well, so a press beneath a modal pop-up counts as used.
        return hit != nullptr;
    }
    case PointerPhase::Move: {
        if (event.pointerId != pointer_ || !pressed_)
            return false;
        // sinceMove_ grows only in Advance, so two moves within one frame would divide by zero.
        // With the floor, 10 units in the same frame count as 1200 units per second, and smoothing
        // from rest leaves 840.
        const float dt = std::max(sinceMove_, 1.0f / 120.0f);
        const Vec2 v{(at.x - lastAt_.x) / dt, (at.y - lastAt_.y) / dt};
        velocity_ = {velocity_.x * 0.3f + v.x * 0.7f, velocity_.y * 0.3f + v.y * 0.7f};
        lastAt_ = at;
        sinceMove_ = 0;
        if (!dragStarted_) {
            const float d = std::hypot(at.x - pressAt_.x, at.y - pressAt_.y);
            Component* slider = pressed_->Kind() == ComponentKind::Slider ? pressed_ : nullptr;
            // Below the threshold the move is used but nothing happens yet. A press directly on a
            // slider skips the wait, so it follows the first move.
            if (d < Settings().dragThreshold && !slider)
                return true;
            // Offers the drag to the nearest candidate and, if that refuses, to the next one
            // outwards. When none takes it, the next move asks again, still measured from the
            // press point.
            for (Component* c = DragTarget(pressed_); c; c = DragTarget(c->Parent())) {
                const bool takes = c->scrollPane() ? c->scrollPane()->OnDrag(pressAt_, at) : c->OnDrag(pressAt_, at);
                if (takes) {
                    dragging_ = c;
                    dragStarted_ = true;
                    break;
                }
            }
            if (dragStarted_) {
                // The drag replaces the click, so the pressed target is released at a point far
                // outside any layout. A target that is itself being dragged is left out; it gets
                // OnDragEnd later.
                if (Component* target = ClickTarget(pressed_); target && target != dragging_)
                    target->OnPressed(false, {-1e9f, -1e9f});
            }
            return true;
        }
        if (dragging_) {
            if (dragging_->scrollPane())
                dragging_->scrollPane()->OnDrag(pressAt_, at);
            else
                dragging_->OnDrag(pressAt_, at);
        }
        return true;
    }
    case PointerPhase::Up:
    case PointerPhase::Cancel: {
        if (event.pointerId != pointer_)
            return false;
        pointer_ = -1;
        // pointer_ and pressed_ are cleared before handlers run, so input sent from a handler can
        // start a new touch; the local copy serves the rest of this one.
        Component* pressed = pressed_;
        pressed_ = nullptr;
        // A finger that rested for more than 0.1 seconds before lifting ends the drag without
        // speed.
        if (sinceMove_ > 0.1f)
            velocity_ = {0, 0};
        if (dragStarted_) {
            if (dragging_) {
                if (dragging_->scrollPane())
                    dragging_->scrollPane()->OnDragEnd(velocity_);
                else
                    dragging_->OnDragEnd(velocity_);
            }
            dragging_ = nullptr;
            dragStarted_ = false;
            for (Component* c = pressed; c; c = c->Parent()) c->FireTouchEnd();
            return true;
        }
        if (!pressed)
            return false;
        // Looked up anew, so a target greyed since the press gets no click.
        Component* target = ClickTarget(pressed);
        if (target)
            target->OnPressed(false, at);
        for (Component* c = pressed; c && c != &ModalMask(); c = c->Parent()) c->FireTouchEnd();
        // A cancelled touch still sends the release and touch-end calls, but no click.
        if (event.phase == PointerPhase::Cancel || !target)
            return true;
        // A click when the release is still on the pressed target.
        if (!IsInside(HitTestAt(at), target))
            return true;
        if (auto* button = target->As<Button>()) {
            // A button's own sound comes before the default, and "none" silences it. Other
            // components with a click handler use the default sound at a separate volume scale.
            const std::string& sound = button->sound().empty() ? Settings().clickSound : button->sound();
            if (sound != "none" && !sound.empty())
                PlayClickSound(sound, Settings().buttonSoundVolumeScale);
        } else if (target->HasClick() && !Settings().clickSound.empty()) {
            PlayClickSound(Settings().clickSound, Settings().clickSoundVolumeScale);
        }
        target->FireClick();
        return true;
    }
    }
    return false;
}

bool Root::OnWheel(const WheelEvent& event) {
    const Vec2 at{event.x / scale_, event.y / scale_};
    // The innermost pane with touchEffect() on takes the wheel and the search ends there. Over a
    // modal mask no pane beneath is found.
    for (Component* c = HitTestAt(at); c; c = c->Parent()) {
        if (c->scrollPane() && c->scrollPane()->touchEffect()) {
            c->scrollPane()->OnWheel(event.delta);
            return true;
        }
    }
    return false;
}

bool Root::OnKey(const KeyEvent& event) {
    auto* input = focus_ ? focus_->As<TextInput>() : nullptr;
    // The key handler is asked only while no input has focus; keys that a focused input does not
    // use are not passed on to it.
    if (!input)
        return keyHandler_ && keyHandler_(event);
    if (!event.down)
        return false;
    switch (event.key) {
    case Key::Backspace: return input->Backspace();
    case Key::Enter:
    case Key::Escape:
        input->SetFocused(false);
        focus_ = nullptr;
        return true;
    default: return false;
    }
}

bool Root::OnText(const TextEvent& event) {
    auto* input = focus_ ? focus_->As<TextInput>() : nullptr;
    return input && input->InsertText(event.utf8);
}

bool Root::WantsTextInput() const {
    // focus_ is only ever set to a TextInput or null, so the null check is enough.
    return focus_ != nullptr;
}

// ---------------------------------------------------------------- frame

void Root::UpdateTree(Component& c, float dt) {
    // A hidden component stops updates for its whole subtree, scroll panes included.
    if (!c.visible())
        return;
    if (ScrollPane* pane = c.scrollPane())
        pane->Update(dt);
    c.Update(dt);
    // The count is read again on each turn because an Update may add or remove children.
    for (int i = 0; i < c.NumChildren(); ++i) UpdateTree(*c.GetChildAt(i), dt);
}

void Root::Update(float deltaSeconds) {
    if (!advancedByOwner_)
        Advance(deltaSeconds);
}

void Root::Advance(float deltaSeconds) {
    // The order matters: transitions run first, so a pop-up they hide is dropped in the same
    // frame, before the tree is updated. Pop-ups are updated through their owners, as part of the
    // tree.
    sinceMove_ += deltaSeconds;
    AdvanceTransitions(deltaSeconds);
    DropHiddenPopups();
    for (int i = 0; i < NumChildren(); ++i) UpdateTree(*GetChildAt(i), deltaSeconds);
}

const DrawList& Root::BuildDrawList() {
    drawList_.Clear();
    Painter painter(drawList_, scale_);
    painter.Clip({0, 0, width(), height()});
    Draw(painter);
    // The mask goes under the topmost modal pop-up.
    size_t lastModal = popups_.size();
    // Finds the topmost visible modal pop-up; without one, lastModal stays at size() and no mask
    // is drawn. With A modal, B not modal and C modal, the mask goes between B and C and dims A
    // and B too.
    for (size_t i = 0; i < popups_.size(); ++i)
        if (popups_[i].modal && popups_[i].component->visible())
            lastModal = i;
    for (size_t i = 0; i < popups_.size(); ++i) {
        Component* c = popups_[i].component;
        if (!c->visible())
            continue;
        if (i == lastModal)
            painter.Quad({0, 0, width(), height()}, 0, {0, 0, 1, 1}, modalMaskColor);
        // The pop-up is drawn with the root's clip, not its owner's, so an owner that clips its
        // children does not cut it off. Without the restore, the translations of successive
        // pop-ups would add up.
        const Painter::State saved = painter.Save();
        if (Component* owner = c->Parent())
            painter.Translate(owner->LocalToGlobal(owner->ChildOffset()));
        c->Draw(painter);
        painter.Restore(saved);
    }
    return drawList_;
}

const TextureStore& Root::Textures() const {
    return UiTextures();
}

// ---------------------------------------------------------------- sound

void Root::PlayOneShotSound(const std::string& sound, float volumeScale) {
    if (soundPlayer_)
        soundPlayer_(sound, soundVolume_ * volumeScale);
}

void Root::PlayClickSound(const std::string& sound, float volume) {
    // Recorded even without a player, so the count and volume can be checked without audio. The
    // volume is passed on as given; soundVolume_ is not applied here.
    lastClickVolume_ = volume;
    ++clickSounds_;
    if (soundPlayer_)
        soundPlayer_(sound, volume);
}

// ---------------------------------------------------------------- test helpers

bool Root::Click(const Component& target) {
    const Vec2 centre = target.LocalToGlobal({target.width() / 2, target.height() / 2});
    Component* hit = HitTestAt(centre);
    // Worked out before the click, since its handlers may hide or remove components.
    const bool reached = IsInside(hit, &target) || ClickTarget(hit) == &target;
    ClickAt(centre);
    return reached;
}

void Root::ClickAt(Vec2 units) {
    // Scaled to pixels because OnPointer divides by scale_ again.
    OnPointer({PointerPhase::Down, units.x * scale_, units.y * scale_, 0});
    OnPointer({PointerPhase::Up, units.x * scale_, units.y * scale_, 0});
}

void Root::Drag(Vec2 from, Vec2 to, int steps, float seconds) {
    steps = std::max(1, steps);
    const float dt = seconds / static_cast<float>(steps);
    OnPointer({PointerPhase::Down, from.x * scale_, from.y * scale_, 0});
    for (int i = 1; i <= steps; ++i) {
        // Advancing before each move gives it a real time step: 100 units in 10 steps over 0.2
        // seconds are 10 units per 0.02 seconds, or 500 units per second. Calling Advance directly
        // also works when the owner drives the frames.
        Advance(dt);
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        OnPointer({PointerPhase::Move, (from.x + (to.x - from.x) * t) * scale_,
                   (from.y + (to.y - from.y) * t) * scale_, 0});
    }
    // Follows the last move without another Advance, so sinceMove_ is 0 and the drag ends with its
    // speed.
    OnPointer({PointerPhase::Up, to.x * scale_, to.y * scale_, 0});
}

}  // namespace engine::ui
