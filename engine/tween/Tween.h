#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/NodeRef.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;
struct TweenCore;

enum class LoopType { Restart, Yoyo };

// Handle to a running animation. Every operation on a handle whose tween has ended (completed
// or killed) does nothing.
class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    Tween& SetEase(Ease ease);
    // Seconds to wait before the animation starts; its start value is read when it starts.
    Tween& SetDelay(float seconds);
    // `loops` runs of the animation (-1: for ever). Yoyo runs every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs once after the last step, when the tween completes (also by Kill(true)).
    Tween& OnComplete(std::function<void()> callback);
    // Runs after every step.
    Tween& OnUpdate(std::function<void()> callback);
    // The tween dies quietly (no callbacks) once `node` is destroyed.
    Tween& SetTarget(const NodeRef& node);
    Tween& Pause();
    Tween& Play();
    // Stops the tween; with `complete` it first jumps to its end and runs its completion.
    void Kill(bool complete = false);
    // Seconds run so far, delay included.
    float Elapsed() const;

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(TweenManager* manager, uint32_t id) : manager_(manager), id_(id) {}
    TweenCore* Core() const;

    TweenManager* manager_ = nullptr;
    uint32_t id_ = 0;
};

// A timeline of tweens, intervals and callbacks. A tween placed in a sequence is driven by it
// and no longer runs on its own; its own delay and loops, as set when it is placed, make up its
// slot. Sequences themselves do not loop.
class Sequence : public Tween {
public:
    Sequence() = default;
    // Places `tween` after everything added so far.
    Sequence& Append(Tween tween);
    // Places `tween` at the start of the last appended item, running together with it.
    Sequence& Join(Tween tween);
    // Places `tween` at `atSeconds` from the start of the sequence.
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    float Duration() const;

private:
    friend class TweenManager;
    Sequence(TweenManager* manager, uint32_t id) : Tween(manager, id) {}
};

// Runs every tween, advanced by the frame time passed to Tick (the scene's frame calls it).
// Tweens created during a Tick (from a completion callback) first advance in the next Tick.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();

    // A tween of `duration` seconds: `begin` runs when it starts (after the delay) and reads
    // the start value; `apply` receives the eased progress after every step.
    Tween Create(float duration, std::function<void()> begin, std::function<void(float)> apply);
    Sequence CreateSequence();

    void Tick(float dt);
    // Kills every tween; with `complete` each first jumps to its end and completes.
    void KillAll(bool complete = false);
    // Kills the tweens whose target is `node`.
    int Kill(const NodeRef& node, bool complete = false);
    int ActiveCount() const;

private:
    friend class Tween;
    friend class Sequence;

    TweenCore* Find(uint32_t id) const;
    // Sets the tween to `elapsed` seconds (delay included); returns true when it has completed.
    bool EvaluateAt(TweenCore& core, float elapsed);
    bool EvaluateSequence(TweenCore& core, float elapsed);
    void Finish(TweenCore& core, bool runCallbacks);
    void KillCore(TweenCore& core, bool complete);
    float TotalDuration(const TweenCore& core) const;

    std::unordered_map<uint32_t, std::unique_ptr<TweenCore>> cores_;
    std::vector<uint32_t> running_;
    std::vector<uint32_t> added_;
    uint32_t nextId_ = 1;
    bool ticking_ = false;
};

// The game's tween manager.
TweenManager& Tweens();

}  // namespace engine
