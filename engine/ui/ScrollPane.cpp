/*
 * Moves a view over larger content by keeping one position, pos_, between zero and the limit that
 * MaxPos derives from content and view size. Scroll calls end in MoveTo, which either jumps or
 * sets up a tween; a drag sets the position directly, and its release can start inertia or a page
 * tween. Update must run each frame to advance either motion: moving_ says that one is under way
 * and inertia_ says which kind. A held drag pauses both.
 */
#include "engine/ui/ScrollPane.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Component.h"
#include "engine/ui/Settings.h"

namespace engine::ui {

namespace {

// Inertia: velocity falls by this factor per second; below kStopSpeed units/s it stops.
constexpr float kDecayPerSecond = 0.05f;
constexpr float kStopSpeed = 20.0f;

}  // namespace

// The step is copied here, so a later change of Settings().scrollStep does not reach a pane that
// exists already; scrollSeconds is read anew for each scroll.
ScrollPane::ScrollPane(Component& owner, ScrollDirection direction)
    : owner_(owner), direction_(direction), scrollStep_(Settings().scrollStep) {}

float ScrollPane::viewWidth() const {
    return owner_.width();
}

float ScrollPane::viewHeight() const {
    return owner_.height();
}

// Content of 1000 in a view of 400 gives 600. Content smaller than the view gives 0, not a
// negative number, because std::clamp in Clamp needs an upper bound that is not below 0. An axis
// that does not scroll gets 0 too, which pins it there.
Vec2 ScrollPane::MaxPos() const {
    Vec2 m{std::max(0.0f, content_.x - viewWidth()), std::max(0.0f, content_.y - viewHeight())};
    if (direction_ == ScrollDirection::Vertical)
        m.x = 0;
    if (direction_ == ScrollDirection::Horizontal)
        m.y = 0;
    return m;
}

Vec2 ScrollPane::Clamp(Vec2 p) const {
    Vec2 m = MaxPos();
    return {std::clamp(p.x, 0.0f, m.x), std::clamp(p.y, 0.0f, m.y)};
}

void ScrollPane::SetContentSize(float width, float height) {
    content_ = {width, height};
    // A pane at rest follows the new bottom at once, while a running tween gets a new destination
    // and ends there. With a view of 400, growth from 1000 to 1200 moves the bottom from 600 to
    // 800.
    if (stickBottom_) {
        if (moving_)
            tweenTo_.y = MaxPos().y;
        else
            pos_.y = MaxPos().y;
    }
    if (!dragging_)
        Apply(Clamp(pos_));
}

void ScrollPane::Apply(Vec2 p) {
    pos_ = p;
}

void ScrollPane::MoveTo(Vec2 target, bool animated) {
    target = Clamp(target);
    stickBottom_ = false;
    inertia_ = false;
    if (!animated || Settings().scrollSeconds <= 0) {
        moving_ = false;
        Apply(target);
        return;
    }
    tweenFrom_ = pos_;
    tweenTo_ = target;
    tweenTime_ = 0;
    tweenLength_ = Settings().scrollSeconds;
    moving_ = true;
}

void ScrollPane::SetPosX(float x, bool animated) {
    MoveTo({x, moving_ ? tweenTo_.y : pos_.y}, animated);
}

void ScrollPane::SetPosY(float y, bool animated) {
    MoveTo({moving_ ? tweenTo_.x : pos_.x, y}, animated);
}

float ScrollPane::percX() const {
    float m = MaxPos().x;
    return m > 0 ? pos_.x / m : 0;
}

float ScrollPane::percY() const {
    float m = MaxPos().y;
    return m > 0 ? pos_.y / m : 0;
}

void ScrollPane::SetPercX(float value, bool animated) {
    SetPosX(MaxPos().x * std::clamp(value, 0.0f, 1.0f), animated);
}

void ScrollPane::SetPercY(float value, bool animated) {
    SetPosY(MaxPos().y * std::clamp(value, 0.0f, 1.0f), animated);
}

void ScrollPane::ScrollTop(bool animated) {
    SetPosY(0, animated);
}

void ScrollPane::ScrollBottom(bool animated) {
    SetPosY(MaxPos().y, animated);
    // Set after SetPosY, because MoveTo clears the flag. Update counts the two frames down only
    // while no tween runs.
    stickBottom_ = true;
    stickFrames_ = 2;
}

void ScrollPane::ScrollLeft(float ratio, bool animated) {
    const float step = pageMode_ ? viewWidth() : scrollStep_;
    SetPosX((moving_ ? tweenTo_.x : pos_.x) - step * ratio, animated);
}

void ScrollPane::ScrollRight(float ratio, bool animated) {
    const float step = pageMode_ ? viewWidth() : scrollStep_;
    SetPosX((moving_ ? tweenTo_.x : pos_.x) + step * ratio, animated);
}

void ScrollPane::ScrollUp(float ratio, bool animated) {
    const float step = pageMode_ ? viewHeight() : scrollStep_;
    SetPosY((moving_ ? tweenTo_.y : pos_.y) - step * ratio, animated);
}

void ScrollPane::ScrollDown(float ratio, bool animated) {
    const float step = pageMode_ ? viewHeight() : scrollStep_;
    SetPosY((moving_ ? tweenTo_.y : pos_.y) + step * ratio, animated);
}

void ScrollPane::ScrollToView(Rect r, bool animated, bool setFirst) {
    Vec2 target = moving_ ? tweenTo_ : pos_;
    if (direction_ != ScrollDirection::Horizontal) {
        // A rect larger than the view is aligned by its start, since it cannot fit whole.
        // Otherwise the view moves as little as possible: with a view of 400 at 0, a rect from 450
        // to 500 gives 100, and one already in view changes nothing.
        if (setFirst || r.y < target.y || r.h > viewHeight())
            target.y = r.y;
        else if (r.y + r.h > target.y + viewHeight())
            target.y = r.y + r.h - viewHeight();
    }
    if (direction_ != ScrollDirection::Vertical) {
        if (setFirst || r.x < target.x || r.w > viewWidth())
            target.x = r.x;
        else if (r.x + r.w > target.x + viewWidth())
            target.x = r.x + r.w - viewWidth();
    }
    MoveTo(target, animated);
}

bool ScrollPane::IsBottomMost() const {
    return pos_.y >= MaxPos().y - 1.0f;
}

bool ScrollPane::IsRightMost() const {
    return pos_.x >= MaxPos().x - 1.0f;
}

int ScrollPane::currentPageX() const {
    const float w = viewWidth();
    return w > 0 ? static_cast<int>(std::lround(pos_.x / w)) : 0;
}

int ScrollPane::currentPageY() const {
    const float h = viewHeight();
    return h > 0 ? static_cast<int>(std::lround(pos_.y / h)) : 0;
}

void ScrollPane::SetCurrentPageX(int page, bool animated) {
    SetPosX(static_cast<float>(page) * viewWidth(), animated);
}

void ScrollPane::SetCurrentPageY(int page, bool animated) {
    SetPosY(static_cast<float>(page) * viewHeight(), animated);
}

bool ScrollPane::OnDrag(Vec2 start, Vec2 now) {
    if (!touchEffect_)
        return false;
    if (!dragging_) {
        // Only a drag along a scrolling direction is taken.
        const float dx = std::fabs(now.x - start.x), dy = std::fabs(now.y - start.y);
        // A refused drag changes no state, so a later call for the same press can still be taken
        // once the pointer has turned.
        if (direction_ == ScrollDirection::Vertical && dy < dx)
            return false;
        if (direction_ == ScrollDirection::Horizontal && dx < dy)
            return false;
        dragging_ = true;
        moving_ = false;
        inertia_ = false;
        stickBottom_ = false;
        dragStartPos_ = pos_;
    }
    // The position moves against the pointer so that the content follows it: a drag from 300 up to
    // 260 that began at position 100 gives 140. Each call works from the start, so clamped travel
    // does not add up.
    Vec2 p{dragStartPos_.x - (now.x - start.x), dragStartPos_.y - (now.y - start.y)};
    if (direction_ == ScrollDirection::Vertical)
        p.x = pos_.x;
    if (direction_ == ScrollDirection::Horizontal)
        p.y = pos_.y;
    Apply(Clamp(p));
    return true;
}

Vec2 ScrollPane::PageTarget(Vec2 from, Vec2 velocity) const {
    // A flick (fast release) or a drag of a quarter page moves one page from where the drag
    // started, in the drag's direction; anything less goes back to that page. `velocity` is the
    // pointer's, so content moves forward when the pointer moves back.
    auto settle = [](float pos, float startPos, float page, float pointerVelocity) {
        if (page <= 0)
            return pos;
        // With pages of 400 and a start at 400, a slow release at 510 has moved 110, more than
        // 100, and goes to 800; a release at 480 returns to 400. MoveTo clamps the result, so the
        // ends need no check here.
        const float startPage = std::round(startPos / page);
        const float moved = pos - startPos;
        float forward = 0;
        if (std::fabs(pointerVelocity) > 300.0f)
            forward = pointerVelocity < 0 ? 1.0f : -1.0f;
        else if (std::fabs(moved) > page * 0.25f)
            forward = moved > 0 ? 1.0f : -1.0f;
        return (startPage + forward) * page;
    };
    return {settle(from.x, dragStartPos_.x, viewWidth(), velocity.x),
            settle(from.y, dragStartPos_.y, viewHeight(), velocity.y)};
}

void ScrollPane::OnDragEnd(Vec2 velocity) {
    if (!dragging_)
        return;
    dragging_ = false;
    if (direction_ == ScrollDirection::Vertical)
        velocity.x = 0;
    if (direction_ == ScrollDirection::Horizontal)
        velocity.y = 0;
    if (pageMode_) {
        MoveTo(PageTarget(pos_, velocity), true);
        return;
    }
    velocity_ = {-velocity.x, -velocity.y};
    inertia_ = std::hypot(velocity_.x, velocity_.y) > kStopSpeed;
    moving_ = inertia_;
}

void ScrollPane::OnWheel(float notches) {
    if (!touchEffect_)
        return;
    if (direction_ == ScrollDirection::Horizontal)
        ScrollLeft(notches * 2, false);
    else
        ScrollUp(notches * 2, false);
}

void ScrollPane::Update(float dt) {
    if (stickBottom_ && !moving_ && --stickFrames_ <= 0)
        stickBottom_ = false;
    if (dragging_ || !moving_)
        return;
    if (inertia_) {
        Vec2 p{pos_.x + velocity_.x * dt, pos_.y + velocity_.y * dt};
        Vec2 c = Clamp(p);
        // Raising the factor to dt makes the slowdown independent of the frame rate: two frames of
        // half the length multiply to the same decay as one.
        const float decay = std::pow(kDecayPerSecond, dt);
        velocity_ = {velocity_.x * decay, velocity_.y * decay};
        if (c.x != p.x)
            velocity_.x = 0;
        if (c.y != p.y)
            velocity_.y = 0;
        Apply(c);
        if (std::hypot(velocity_.x, velocity_.y) < kStopSpeed) {
            inertia_ = false;
            moving_ = false;
        }
        return;
    }
    tweenTime_ += dt;
    const float t = tweenLength_ > 0 ? std::min(1.0f, tweenTime_ / tweenLength_) : 1.0f;
    // Halfway in time gives 0.5 * 1.5 = 0.75 of the way. The result is clamped again because the
    // content may have shrunk since the tween began.
    const float e = t * (2 - t);
    Apply(Clamp({tweenFrom_.x + (tweenTo_.x - tweenFrom_.x) * e, tweenFrom_.y + (tweenTo_.y - tweenFrom_.y) * e}));
    if (t >= 1)
        moving_ = false;
}

}  // namespace engine::ui
