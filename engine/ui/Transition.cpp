/*
 * Plays timed changes of component properties. Begin resets the frames and puts the transition in
 * a process-wide list; AdvanceTransitions steps the entries, and Advance moves time_ and hands the
 * new and old time to ApplyAt, which first writes the frames' values and then runs the hooks of
 * labels just passed. Callbacks may start or stop transitions from inside these calls, so Stop and
 * Finish leave the list before calling out, and the loops test playing_ again.
 */
#include "engine/ui/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/ui/Component.h"

namespace engine::ui {

namespace {

std::vector<Transition*>& Playing() {
    // Never destroyed: transitions of components owned by singletons unregister at exit.
    static auto* list = new std::vector<Transition*>();
    return *list;
}

// A replay while still playing must not enter the list twice, or the transition would be advanced
// twice a frame.
void Register(Transition* t) {
    auto& list = Playing();
    if (std::find(list.begin(), list.end(), t) == list.end())
        list.push_back(t);
}

void Unregister(Transition* t) {
    auto& list = Playing();
    list.erase(std::remove(list.begin(), list.end(), t), list.end());
}

// Every curve runs from 0 to 1, but BackOut overshoots on the way: at t = 0.5 it gives about 1.09.
float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::QuadIn: return t * t;
    case Ease::QuadOut: return t * (2 - t);
    case Ease::QuadInOut: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::CubicOut: {
        float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::BackOut: {
        const float s = 1.70158f;
        float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    }
    return t;
}

KeyFrame::Value Lerp(const KeyFrame::Value& a, const KeyFrame::Value& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

}  // namespace

Transition::Transition(Component& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

Transition::~Transition() {
    Unregister(this);
}

void Transition::AddKeyFrame(KeyFrame frame) {
    duration_ = std::max(duration_, frame.time + frame.duration);
    frames_.push_back({std::move(frame), {}, false, false});
}

void Transition::AddLabel(std::string label, float time) {
    duration_ = std::max(duration_, time);
    labels_.push_back({std::move(label), time, nullptr});
}

float Transition::LabelTime(const std::string& label) const {
    for (const Label& l : labels_)
        if (l.name == label)
            return l.time;
    return -1;
}

void Transition::SetHook(const std::string& label, std::function<void()> callback) {
    for (Label& l : labels_) {
        if (l.name == label) {
            l.hook = std::move(callback);
            return;
        }
    }
    engine::Log::Debug("transition " + name_ + " of " + owner_.Name() + " has no label " + label);
}

void Transition::ClearHooks() {
    for (Label& l : labels_) l.hook = nullptr;
}

void Transition::Play(std::function<void()> onComplete, int times, float delay) {
    Begin(false, std::move(onComplete), times, delay);
}

void Transition::PlayReverse(std::function<void()> onComplete, int times, float delay) {
    Begin(true, std::move(onComplete), times, delay);
}

void Transition::ResetFrames() {
    for (FrameState& f : frames_) {
        f.started = false;
        f.done = false;
    }
}

// Restarting replaces the earlier completion callback without running it. A count of 0 becomes 1,
// and a negative one stays negative, so it does not run out.
void Transition::Begin(bool reversed, std::function<void()> onComplete, int times, float delay) {
    reversed_ = reversed;
    onComplete_ = std::move(onComplete);
    timesLeft_ = times == 0 ? 1 : times;
    delay_ = std::max(0.0f, delay);
    paused_ = false;
    playing_ = true;
    time_ = reversed_ ? duration_ : 0;
    ResetFrames();
    Register(this);
    // The previous time lies outside the time line, so a label at 0 (or at the end, in reverse)
    // counts as passed. With a delay, Advance does this once the delay is over.
    if (delay_ <= 0)
        ApplyAt(time_, reversed_ ? duration_ + 1 : -1);
}

void Transition::Stop(bool setToComplete, bool processCallback) {
    if (!playing_)
        return;
    if (setToComplete) {
        for (FrameState& f : frames_) {
            if (f.done)
                continue;
            Component* target = Target(f.frame.target);
            if (!target)
                continue;
            if (!f.started && !f.frame.hasFrom)
                f.start = GetValue(*target, f.frame.property);
            const KeyFrame::Value& from = f.frame.hasFrom ? f.frame.from : f.start;
            SetValue(*target, f.frame.property, reversed_ ? from : f.frame.to);
            f.done = true;
        }
    }
    playing_ = false;
    Unregister(this);
    // Moved out and cleared first, so a callback that plays the transition again can set a new
    // one.
    std::function<void()> done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (processCallback && done)
        done();
}

void Transition::Advance(float deltaSeconds) {
    if (!playing_ || paused_)
        return;
    float dt = deltaSeconds * timeScale_;
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0)
            return;
        // Time beyond the delay goes into playback: a delay of 0.1 and a step of 0.25 leave 0.15.
        dt = -delay_;
        delay_ = 0;
        ApplyAt(time_, reversed_ ? duration_ + 1 : -1);
    }
    // Loops may wrap several times in one long frame; each pass applies its frames and labels.
    while (playing_) {
        const float previous = time_;
        const float next = reversed_ ? time_ - dt : time_ + dt;
        const bool ended = reversed_ ? next <= 0 : next >= duration_;
        time_ = reversed_ ? std::max(0.0f, next) : std::min(duration_, next);
        ApplyAt(time_, previous);
        if (!ended || !playing_)
            return;
        // What is left after the end carries into the next pass: with duration 1, time 0.75 and a
        // step of 0.5, next is 1.25, so 0.25 remains.
        dt = reversed_ ? -next : next - duration_;
        if (timesLeft_ > 0)
            --timesLeft_;
        // A zero-length transition ends even when set to repeat forever, as its passes would not
        // use up dt.
        if (timesLeft_ == 0 || duration_ <= 0) {
            Finish();
            return;
        }
        time_ = reversed_ ? duration_ : 0;
        ResetFrames();
        ApplyAt(time_, reversed_ ? duration_ + 1 : -1);
    }
}

void Transition::Finish() {
    playing_ = false;
    Unregister(this);
    std::function<void()> done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done)
        done();
}

void Transition::ApplyAt(float time, float previous) {
    for (FrameState& f : frames_) ApplyFrame(f, time);
    // Labels passed since the previous time, in playing order; a hook may stop or replay.
    const float lo = std::min(time, previous), hi = std::max(time, previous);
    for (size_t i = 0; i < labels_.size() && playing_; ++i) {
        const Label& l = labels_[i];
        // One bound is open so that a label on the edge of two steps fires once: forwards, a label
        // at 0.5 belongs to the step from 0 to 0.5, not to the one from 0.5 to 1.
        const bool passed = reversed_ ? (l.time >= lo && l.time < hi) : (l.time > lo && l.time <= hi);
        if (passed && l.hook) {
            // Called through a copy, since the hook may replace or clear itself through SetHook or
            // ClearHooks.
            std::function<void()> hook = l.hook;
            hook();
        }
    }
}

void Transition::ApplyFrame(FrameState& f, float time) {
    if (f.done)
        return;
    const KeyFrame& k = f.frame;
    const float end = k.time + k.duration;
    // Also true for a frame the step jumped right over; it then gets its end value and is done.
    const bool active = reversed_ ? time <= end : time >= k.time;
    if (!active)
        return;
    // A missing target leaves the frame neither started nor done, so it is looked for again at the
    // next step.
    Component* target = Target(k.target);
    if (!target)
        return;
    if (!f.started) {
        f.started = true;
        if (!k.hasFrom)
            f.start = GetValue(*target, k.property);
    }
    const KeyFrame::Value& from = k.hasFrom ? k.from : f.start;
    if (k.duration <= 0) {
        SetValue(*target, k.property, reversed_ ? from : k.to);
        f.done = true;
        return;
    }
    const float t = std::clamp((time - k.time) / k.duration, 0.0f, 1.0f);
    SetValue(*target, k.property, Lerp(from, k.to, Eased(k.ease, t)));
    if (reversed_ ? time <= k.time : time >= end)
        f.done = true;
}

Component* Transition::Target(const std::string& path) const {
    return path.empty() ? &owner_ : owner_.GetChildByPath(path);
}

void Transition::SetValue(Component& target, TweenProperty property, const KeyFrame::Value& v) {
    switch (property) {
    // Tweened from 1 to 0 with the default ease, the target stays visible until the frame ends, as
    // any value but 0 shows it.
    case TweenProperty::Visible: target.SetVisible(v.x != 0); break;
    case TweenProperty::Alpha: target.SetAlpha(v.x); break;
    case TweenProperty::X: target.SetX(v.x); break;
    case TweenProperty::Y: target.SetY(v.x); break;
    case TweenProperty::XY: target.SetPosition(v.x, v.y); break;
    case TweenProperty::Color: target.SetColor({v.x, v.y, v.z, v.w}); break;
    }
}

KeyFrame::Value Transition::GetValue(const Component& target, TweenProperty property) const {
    switch (property) {
    case TweenProperty::Visible: return {target.visible() ? 1.0f : 0.0f};
    case TweenProperty::Alpha: return {target.alpha()};
    case TweenProperty::X: return {target.x()};
    case TweenProperty::Y: return {target.y()};
    case TweenProperty::XY: return {target.x(), target.y()};
    case TweenProperty::Color: {
        Color c = target.color();
        return {c.r, c.g, c.b, c.a};
    }
    }
    return {};
}

void AdvanceTransitions(float deltaSeconds) {
    // A snapshot: hooks and callbacks may start or stop transitions while this runs.
    std::vector<Transition*> snapshot = Playing();
    // Only pointers still in the live list are followed, so a transition stopped or destroyed
    // earlier in this loop is skipped; one newly started waits for the next call.
    for (Transition* t : snapshot) {
        auto& list = Playing();
        if (std::find(list.begin(), list.end(), t) != list.end())
            t->Advance(deltaSeconds);
    }
}

// Counts paused and delayed transitions too, as they stay on the list.
int PlayingTransitionCount() {
    return static_cast<int>(Playing().size());
}

}  // namespace engine::ui
