/*
 * Acts as an ad network in memory: a load ends in an ad or a refusal depending on the mode, and a
 * show spends the ad. Load stores a callback that Report calls, either at once or, when loads are
 * held, from a later CompleteLoad. Show stores a listener that Finish runs, at once in Grant mode.
 */
#include <stdexcept>

#include "engine/ads/AdNetwork.h"

namespace engine {

void FakeAdNetwork::SetMode(Mode mode) {
    const Mode before = mode_;
    mode_ = mode;
    if (mode == Mode::Fail && hasAd_) {
        hasAd_ = false;
        Report(false, "the ad was withdrawn");
    } else if (before == Mode::Fail && mode != Mode::Fail && loaded_ && !hasAd_ && !loadOpen_) {
        // The ad comes back only if some load was asked for and none is still open; an open load
        // gets its answer from CompleteLoad.
        hasAd_ = true;
        Report(true, "");
    }
}

void FakeAdNetwork::Start(Done done) {
    ++starts_;
    if (start_ == StartResult::Throw)
        throw std::runtime_error("the fake network refuses to start");
    started_ = start_ == StartResult::Ok;
    if (done)
        done(started_, started_ ? "started" : "start refused");
}

void FakeAdNetwork::Load(const std::string& slot, const std::string&, Done loaded) {
    ++loads_;
    if (throwLoad_) {
        // Cleared before the throw, so only one load fails; the previous slot and callback stay in
        // place.
        throwLoad_ = false;
        throw std::runtime_error("the fake network failed to load");
    }
    slot_ = slot;
    loaded_ = std::move(loaded);
    loadOpen_ = true;
    if (!holdLoads_)
        CompleteLoad(mode_ != Mode::Fail);
}

void FakeAdNetwork::CompleteLoad(bool loaded) {
    if (!loadOpen_)
        return;
    // A second call for the same load now returns early, so it is answered once.
    loadOpen_ = false;
    hasAd_ = loaded;
    Report(loaded, loaded ? "" : "no fill");
}

void FakeAdNetwork::Report(bool loaded, const std::string& message) {
    if (loaded_)
        loaded_(loaded, message);
}

void FakeAdNetwork::Show(AdShowListener listener) {
    if (!hasAd_)
        throw std::logic_error("the fake network has no ad to show");
    if (throwShow_) {
        throwShow_ = false;
        throw std::runtime_error("the fake network failed to show");
    }
    ++shows_;
    hasAd_ = false;
    listener_ = std::move(listener);
    held_ = true;
    if (mode_ == Mode::Grant)
        Finish(true);
}

void FakeAdNetwork::Finish(bool rewarded) {
    if (!held_)
        return;
    held_ = false;
    // The listener is moved out and held_ cleared before the callbacks, so a callback that calls
    // Show does not have its new listener wiped here.
    AdShowListener listener = std::move(listener_);
    listener_ = {};
    if (listener.onShown)
        listener.onShown();
    if (rewarded && listener.onReward)
        listener.onReward();
    if (listener.onClosed)
        listener.onClosed();
}

}  // namespace engine
