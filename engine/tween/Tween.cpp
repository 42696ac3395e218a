/*
 * Stores tween state in a map keyed by id, while handles carry just a manager pointer and an id
 * and look the state up on each call. Tick advances the top-level tweens through EvaluateAt; a
 * sequence passes its local time on to its children through the same function, so sequences can
 * nest. Ending a tween merely sets its dead flag, which hides it from Find. The state is erased at
 * the end of Tick, so references held while user callbacks run stay valid during the pass.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Holds either a child tween or a callback. Child 0 marks a callback, since ids start at 1.
struct SeqItem {
    float at = 0.0f;
    uint32_t child = 0;
    std::function<void()> callback;
    bool fired = false;
};

}  // namespace

struct TweenCore {
    uint32_t id = 0;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    Ease ease = Ease::Linear;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool started = false;
    bool paused = false;
    bool dead = false;
    // Id of the sequence that drives this tween, or 0 when Tick drives it directly.
    uint32_t parent = 0;
    bool hasTarget = false;
    NodeRef target;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    bool isSequence = false;
    std::vector<SeqItem> items;
    // End of the latest slot, without the sequence's own delay; Append places the next tween here.
    float seqEnd = 0.0f;
    // Start time that Join uses. Insert leaves it alone, so a later Join still lines up with the
    // last appended item.
    float lastItemAt = 0.0f;
};

TweenCore* Tween::Core() const {
    return manager_ ? manager_->Find(id_) : nullptr;
}

bool Tween::IsActive() const {
    return Core() != nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* c = Core())
        c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenCore* c = Core())
        c->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenCore* c = Core()) {
        // Zero loops becomes one; a negative count never satisfies the finish test in EvaluateAt
        // and so repeats endlessly.
        c->loops = loops == 0 ? 1 : loops;
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenCore* c = Core())
        c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenCore* c = Core())
        c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::SetTarget(const NodeRef& node) {
    if (TweenCore* c = Core()) {
        c->hasTarget = true;
        c->target = node;
    }
    return *this;
}

// Tick skips a paused tween without touching its elapsed time, so Play resumes from the same
// point.
Tween& Tween::Pause() {
    if (TweenCore* c = Core())
        c->paused = true;
    return *this;
}

Tween& Tween::Play() {
    if (TweenCore* c = Core())
        c->paused = false;
    return *this;
}

void Tween::Kill(bool complete) {
    if (TweenCore* c = Core())
        manager_->KillCore(*c, complete);
}

// For a tween inside a sequence this counts from the start of its slot. An ended tween gives 0.
float Tween::Elapsed() const {
    TweenCore* c = Core();
    return c ? c->elapsed : 0.0f;
}

// Ignored if either tween has ended, if the sequence is given itself, or if the child already has
// a parent. With seqEnd at 2, a child with delay 0.5 and duration 1 starts at 2 and moves seqEnd
// to 3.5. The length is measured now, so setting the child's delay or loops later does not resize
// the slot.
Sequence& Sequence::Append(Tween tween) {
    TweenCore* seq = Core();
    TweenCore* child = tween.Core();
    if (!seq || !child || child == seq || child->parent)
        return *this;
    child->parent = seq->id;
    float at = seq->seqEnd;
    seq->items.push_back({at, child->id, nullptr, false});
    seq->lastItemAt = at;
    seq->seqEnd = std::max(seq->seqEnd, at + manager_->TotalDuration(*child));
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    TweenCore* seq = Core();
    TweenCore* child = tween.Core();
    if (!seq || !child || child == seq || child->parent)
        return *this;
    child->parent = seq->id;
    float at = seq->lastItemAt;
    seq->items.push_back({at, child->id, nullptr, false});
    // A shorter joined tween must not pull the end back: joining at 2 with length 1 keeps an end
    // of 3.5, while length 2 moves it to 4.
    seq->seqEnd = std::max(seq->seqEnd, at + manager_->TotalDuration(*child));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    TweenCore* seq = Core();
    TweenCore* child = tween.Core();
    if (!seq || !child || child == seq || child->parent)
        return *this;
    child->parent = seq->id;
    float at = std::max(0.0f, atSeconds);
    seq->items.push_back({at, child->id, nullptr, false});
    seq->seqEnd = std::max(seq->seqEnd, at + manager_->TotalDuration(*child));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenCore* seq = Core()) {
        // The interval counts as an item, so a following Join starts together with it rather than
        // after it.
        seq->lastItemAt = seq->seqEnd;
        seq->seqEnd += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenCore* seq = Core()) {
        // A callback takes no time: seqEnd stays put, and the next appended tween starts at the
        // same moment.
        seq->items.push_back({seq->seqEnd, 0, std::move(callback), false});
        seq->lastItemAt = seq->seqEnd;
    }
    return *this;
}

float Sequence::Duration() const {
    TweenCore* seq = Core();
    return seq ? seq->seqEnd : 0.0f;
}

TweenManager::TweenManager() = default;
// Defined here because destroying the map's unique_ptrs needs the complete TweenCore type, which
// the header only declares.
TweenManager::~TweenManager() = default;

TweenCore* TweenManager::Find(uint32_t id) const {
    auto it = cores_.find(id);
    return it == cores_.end() || it->second->dead ? nullptr : it->second.get();
}

// During a Tick the id goes to added_, so running_ does not grow under the loop and the new tween
// waits for the next Tick.
Tween TweenManager::Create(float duration, std::function<void()> begin, std::function<void(float)> apply) {
    auto core = std::make_unique<TweenCore>();
    core->id = nextId_++;
    core->duration = std::max(0.0f, duration);
    core->begin = std::move(begin);
    core->apply = std::move(apply);
    uint32_t id = core->id;
    cores_.emplace(id, std::move(core));
    (ticking_ ? added_ : running_).push_back(id);
    return Tween(this, id);
}

Sequence TweenManager::CreateSequence() {
    auto core = std::make_unique<TweenCore>();
    core->id = nextId_++;
    core->isSequence = true;
    uint32_t id = core->id;
    cores_.emplace(id, std::move(core));
    (ticking_ ? added_ : running_).push_back(id);
    return Sequence(this, id);
}

// Length of the slot a tween takes in a sequence, its delay counted once: delay 0.5, duration 2
// and 3 loops give 6.5. An endless tween counts as one loop.
float TweenManager::TotalDuration(const TweenCore& core) const {
    if (core.isSequence)
        return core.delay + core.seqEnd;
    return core.delay + core.duration * static_cast<float>(core.loops > 0 ? core.loops : 1);
}

bool TweenManager::EvaluateAt(TweenCore& core, float elapsed) {
    if (core.isSequence)
        return EvaluateSequence(core, elapsed);
    core.elapsed = elapsed;
    if (elapsed < core.delay)
        return false;
    // Setting dead before returning true makes the callers skip Finish, so onComplete does not run
    // for a lost target.
    if (core.hasTarget && !core.target.Get()) {
        core.dead = true;
        return true;
    }
    // `begin` waits until the delay has passed, so it reads the value current at that moment. It
    // may also kill this tween, hence the check before `apply`.
    if (!core.started) {
        core.started = true;
        if (core.begin)
            core.begin();
        if (core.dead)
            return true;
    }
    float t = elapsed - core.delay;
    float p;
    bool done;
    if (core.duration <= 0.0f) {
        p = 1.0f;
        done = true;
    } else if (core.loops > 0 && t >= core.duration * static_cast<float>(core.loops)) {
        // An even number of Yoyo loops ends on a backward run, so the final progress is 0.
        p = core.loopType == LoopType::Yoyo && core.loops % 2 == 0 ? 0.0f : 1.0f;
        done = true;
    } else {
        // With duration 2 and t = 2.5, cycle is 1 and p is 0.25; Yoyo flips that odd cycle to
        // 0.75. Easing is applied after the flip, so the way back retraces the same curve.
        float cycle = std::floor(t / core.duration);
        p = (t - cycle * core.duration) / core.duration;
        if (core.loopType == LoopType::Yoyo && static_cast<long long>(cycle) % 2 == 1)
            p = 1.0f - p;
        done = false;
    }
    if (core.apply)
        core.apply(Evaluate(core.ease, p));
    if (core.onUpdate && !core.dead)
        core.onUpdate();
    return done;
}

bool TweenManager::EvaluateSequence(TweenCore& core, float elapsed) {
    core.elapsed = elapsed;
    float local = elapsed - core.delay;
    if (local < 0.0f)
        return false;
    core.started = true;
    // Items run in the order they were added, not by time. They are reached by index because a
    // callback may add to this sequence and reallocate the vector.
    for (size_t k = 0; k < core.items.size(); ++k) {
        float at = core.items[k].at;
        if (local < at)
            continue;
        if (uint32_t childId = core.items[k].child) {
            TweenCore* child = Find(childId);
            if (!child)
                continue;
            // The child may get a time beyond its end after a long step; EvaluateAt then settles
            // it on its final value.
            if (EvaluateAt(*child, local - at) && !child->dead)
                Finish(*child, true);
        } else if (!core.items[k].fired) {
            core.items[k].fired = true;
            // The copy keeps the function alive during the call even if the vector reallocates,
            // and `fired` is already set so it runs once.
            std::function<void()> callback = core.items[k].callback;
            if (callback)
                callback();
        }
        if (core.dead)
            return true;
    }
    if (core.onUpdate)
        core.onUpdate();
    return local >= core.seqEnd;
}

void TweenManager::Finish(TweenCore& core, bool runCallbacks) {
    // Marked dead before the callback, so handles to this tween are already inactive inside it.
    core.dead = true;
    if (runCallbacks && core.onComplete) {
        std::function<void()> callback = std::move(core.onComplete);
        callback();
    }
}

void TweenManager::KillCore(TweenCore& core, bool complete) {
    if (core.dead)
        return;
    if (complete) {
        if (core.isSequence) {
            // Playing to the end fires outstanding callbacks and finishes the children that reach
            // their end, before the sequence's own onComplete.
            EvaluateSequence(core, core.delay + core.seqEnd);
        } else if (core.duration > 0.0f || !core.started) {
            float end = core.delay + core.duration * static_cast<float>(core.loops > 0 ? core.loops : 1);
            EvaluateAt(core, end);
        }
        if (!core.dead)
            Finish(core, true);
    }
    core.dead = true;
    if (core.isSequence) {
        // Children still alive are stopped without callbacks, as no one would drive them any more.
        // Callback items have child 0, which Find does not know.
        for (const SeqItem& item : core.items) {
            if (TweenCore* child = Find(item.child))
                KillCore(*child, false);
        }
    }
}

void TweenManager::Tick(float dt) {
    ticking_ = true;
    size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* core = Find(running_[i]);
        if (!core || core->parent || core->paused)
            continue;
        if (EvaluateAt(*core, core->elapsed + dt) && !core->dead)
            Finish(*core, true);
    }
    ticking_ = false;
    // Drops ended tweens and those placed in a sequence since, which must advance only through
    // their parent.
    running_.erase(std::remove_if(running_.begin(), running_.end(),
                                  [this](uint32_t id) {
                                      TweenCore* c = Find(id);
                                      return !c || c->parent;
                                  }),
                   running_.end());
    running_.insert(running_.end(), added_.begin(), added_.end());
    added_.clear();
    for (auto it = cores_.begin(); it != cores_.end();) {
        it = it->second->dead ? cores_.erase(it) : std::next(it);
    }
}

void TweenManager::KillAll(bool complete) {
    // Works on a copy because completion callbacks may create tweens and change the lists; those
    // new tweens are not killed.
    std::vector<uint32_t> ids = running_;
    ids.insert(ids.end(), added_.begin(), added_.end());
    for (uint32_t id : ids) {
        TweenCore* c = Find(id);
        if (c && !c->parent)
            KillCore(*c, complete);
    }
}

int TweenManager::Kill(const NodeRef& node, bool complete) {
    Node* target = node.Get();
    if (!target)
        return 0;
    std::vector<uint32_t> ids;
    for (const auto& [id, core] : cores_) {
        if (!core->dead && core->hasTarget && core->target.Get() == target)
            ids.push_back(id);
    }
    // Map order is unspecified, so sorting by id kills in creation order. Ids are collected first
    // since callbacks may insert into the map.
    std::sort(ids.begin(), ids.end());
    int killed = 0;
    for (uint32_t id : ids) {
        // Looked up again because an earlier kill may have ended it. If sequence 1 and its child 2
        // share the target, killing 1 also stops 2 and the count is 1.
        if (TweenCore* c = Find(id)) {
            KillCore(*c, complete);
            ++killed;
        }
    }
    return killed;
}

// Includes paused tweens and the children of sequences, each counted separately.
int TweenManager::ActiveCount() const {
    int n = 0;
    for (const auto& [id, core] : cores_) n += core->dead ? 0 : 1;
    return n;
}

TweenManager& Tweens() {
    static TweenManager manager;
    return manager;
}

}  // namespace engine
