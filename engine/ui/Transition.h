#pragma once
// Transition: a named animation of a component's children, made of key frames
// on a time line with named labels.
//
// A key frame sets (instantly) or tweens (over its duration) one property of
// one target: visible, alpha, x, y, position, colour. Targets are children of
// the owner found by dotted path ("win_Info.label_Info"), or the owner itself
// when the target is empty. Labels are named times; a hook attached to a label
// runs once each time playback passes that time.
//
// Play starts from the beginning (or from the end, reversed, with PlayReverse).
// Playing a transition that already plays restarts it. Stop ends playback: with
// `setToComplete` every key frame takes its final value (so the end state of
// the transition holds), without it the targets keep what they show now; the
// completion callback runs only with `processCallback`. `times` < 0 repeats
// forever. Playing transitions advance in AdvanceTransitions, which the root
// calls once per frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Types.h"

namespace engine::ui {

class Component;

enum class TweenProperty { Visible, Alpha, X, Y, XY, Color };
enum class Ease { Linear, QuadOut, QuadIn, QuadInOut, CubicOut, BackOut };

struct KeyFrame {
    std::string target;  // dotted path below the owner; empty: the owner
    TweenProperty property = TweenProperty::Alpha;
    float time = 0;      // start, seconds from the beginning
    float duration = 0;  // 0: the value is set at `time`
    Ease ease = Ease::QuadOut;
    // From and to: visible uses from.x != 0; alpha, x and y use .x; XY uses x,y; colour uses all four.
    struct Value {
        float x = 0, y = 0, z = 0, w = 0;
    };
    Value from, to;
    bool hasFrom = true;  // false: tween from whatever the target shows when the key frame starts
};

class Transition {
public:
    Transition(Component& owner, std::string name);
    ~Transition();
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    const std::string& Name() const { return name_; }
    Component& Owner() const { return owner_; }

    void AddKeyFrame(KeyFrame frame);
    void AddLabel(std::string label, float time);
    // The time of `label`; -1 when the transition has no such label.
    float LabelTime(const std::string& label) const;
    // Total length in seconds (the end of the last key frame or label).
    float Duration() const { return duration_; }
    // Repeats used by Play() without arguments (from the package; 1 by default, < 0 forever).
    void SetDefaultTimes(int times) { defaultTimes_ = times; }

    void Play() { Play(nullptr, defaultTimes_, 0); }
    void Play(std::function<void()> onComplete, int times = 1, float delay = 0);
    void PlayReverse(std::function<void()> onComplete = nullptr, int times = 1, float delay = 0);
    void Stop(bool setToComplete = true, bool processCallback = false);
    void SetPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    bool playing() const { return playing_; }

    // Runs `callback` when playback passes `label`; replaces an earlier hook of that label.
    // A hook on a label the transition lacks never runs (and logs once at debug level).
    void SetHook(const std::string& label, std::function<void()> callback);
    void ClearHooks();
    // Scales the speed of playback (1 = as authored).
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Advances playback by `deltaSeconds`.
    void Advance(float deltaSeconds);

private:
    struct Label {
        std::string name;
        float time = 0;
        std::function<void()> hook;
    };
    struct FrameState {
        KeyFrame frame;
        KeyFrame::Value start;  // value captured when a from-less frame begins
        bool started = false;
        bool done = false;
    };
    void Begin(bool reversed, std::function<void()> onComplete, int times, float delay);
    void ApplyAt(float time, float previous);
    void ApplyFrame(FrameState& state, float time);
    void SetValue(Component& target, TweenProperty property, const KeyFrame::Value& v);
    KeyFrame::Value GetValue(const Component& target, TweenProperty property) const;
    void ResetFrames();
    Component* Target(const std::string& path) const;
    void Finish();

    Component& owner_;
    std::string name_;
    std::vector<FrameState> frames_;
    std::vector<Label> labels_;
    float duration_ = 0;
    int defaultTimes_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    bool reversed_ = false;
    float time_ = 0;
    float delay_ = 0;
    float timeScale_ = 1;
    int timesLeft_ = 0;
    std::function<void()> onComplete_;
};

// Advances every playing transition (of every component) by `deltaSeconds`.
void AdvanceTransitions(float deltaSeconds);
int PlayingTransitionCount();

}  // namespace engine::ui
