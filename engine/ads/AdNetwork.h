#pragma once
#include <functional>

namespace engine {

// A rewarded-video ad network. Show plays the loaded ad; `onReward` runs when
// the viewer earned the reward and `onClosed` when the ad went away (after the
// reward, or without one). Either may be called on any thread.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    // An ad is loaded and no show is in progress.
    virtual bool IsReady() const = 0;
    virtual void Show(std::function<void()> onReward, std::function<void()> onClosed) = 0;
};

// The network tests and the simulator drive: every show grants, every request
// finds no ad, or a show is held until the test tells it how it ends.
class FakeAdNetwork final : public AdNetwork {
public:
    enum class Mode { Grant, Fail, Hold };

    void SetMode(Mode mode) { mode_ = mode; }
    bool IsReady() const override { return mode_ != Mode::Fail && !held_; }
    void Show(std::function<void()> onReward, std::function<void()> onClosed) override;

    // Ends a held show: with the reward, or closed without one.
    void Finish(bool rewarded);
    bool Holding() const { return held_; }
    int Shows() const { return shows_; }

private:
    Mode mode_ = Mode::Grant;
    bool held_ = false;
    int shows_ = 0;
    std::function<void()> onReward_;
    std::function<void()> onClosed_;
};

}  // namespace engine
