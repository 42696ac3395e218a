#pragma once
#include <functional>
#include <string>

namespace engine {

// How a shown ad ends, reported by the network; any of these may be called on any
// thread. `onShown` when the ad is on screen, `onReward` when the viewer earned the
// reward, `onClosed` when the ad went away (after the reward, or without one) and
// `onError` when playing failed.
struct AdShowListener {
    std::function<void()> onShown;
    std::function<void()> onReward;
    std::function<void()> onClosed;
    std::function<void()> onError;
};

// A rewarded-video ad network that keeps at most one loaded ad.
class AdNetwork {
public:
    // (success, message); may be called on any thread.
    using Done = std::function<void(bool, const std::string&)>;

    virtual ~AdNetwork() = default;
    // Starts the network; `done` reports the outcome. May throw.
    virtual void Start(Done done) = 0;
    // The network is up and can load.
    virtual bool SdkReady() const = 0;
    // Loads one ad for the ad position `slot`. `loaded(true, ...)` once an ad is ready,
    // `loaded(false, error)` when the load failed or a loaded ad was withdrawn; the
    // network may report through the last `loaded` given at any later time. May throw.
    virtual void Load(const std::string& slot, const std::string& userId, Done loaded) = 0;
    // Plays the loaded ad. May throw.
    virtual void Show(AdShowListener listener) = 0;
};

// The network tests and the simulator drive. Unless made unstarted it is started from
// the beginning, and it loads at once: every show grants (Grant), loads find no ad
// (Fail), or a show is held, reporting nothing, until the test says how it ends (Hold).
// Switching to Fail withdraws a loaded ad; switching back fills the last load asked
// for. Loads can be held to test the time-outs, and the start, a load or a show can fail.
class FakeAdNetwork final : public AdNetwork {
public:
    enum class Mode { Grant, Fail, Hold };
    enum class StartResult { Ok, Fail, Throw };

    explicit FakeAdNetwork(bool started = true) : started_(started) {}

    void SetMode(Mode mode);
    void SetStartResult(StartResult result) { start_ = result; }
    // While set, loads stay open until CompleteLoad.
    void HoldLoads(bool hold) { holdLoads_ = hold; }
    void CompleteLoad(bool loaded);
    // The next Load throws.
    void ThrowOnNextLoad() { throwLoad_ = true; }
    // The next Show throws.
    void ThrowOnNextShow() { throwShow_ = true; }

    void Start(Done done) override;
    bool SdkReady() const override { return started_; }
    void Load(const std::string& slot, const std::string& userId, Done loaded) override;
    void Show(AdShowListener listener) override;

    // Ends a held show (reported as shown first): with the reward, or closed without one.
    void Finish(bool rewarded);
    bool Holding() const { return held_; }
    int Shows() const { return shows_; }
    int Loads() const { return loads_; }
    int Starts() const { return starts_; }
    const std::string& LastSlot() const { return slot_; }

private:
    void Report(bool loaded, const std::string& message);

    Mode mode_ = Mode::Grant;
    StartResult start_ = StartResult::Ok;
    bool started_;
    bool holdLoads_ = false;
    bool loadOpen_ = false;
    bool throwLoad_ = false;
    bool throwShow_ = false;
    bool hasAd_ = false;
    bool held_ = false;
    int shows_ = 0;
    int loads_ = 0;
    int starts_ = 0;
    std::string slot_;
    Done loaded_;
    AdShowListener listener_;
};

}  // namespace engine
