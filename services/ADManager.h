#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "core/TimeTask.h"
#include "engine/ads/AdNetwork.h"
#include "engine/base/Singleton.h"

// The purposes of rewarded ads.
enum class ADType {
    none = 0,
    AD_MultGain = 1,
    AD_Unlock = 2,
    AD_UnlockLogeer = 3,
    AD_OffLine = 4,
    AD_ReStart = 5,
    AD_RT = 6,
    AD_Plan = 7,
    AD_DoubleReward = 8,
    AD_AddPower = 9,
    AD_OpenChest = 10,
    AD_MopUp = 11,
};

std::string_view ADTypeName(ADType type);

// Rewarded-ad requests over an ad network, which it starts, keeps one ad loaded from,
// retries and watches. Exactly one of a request's two callbacks runs, at most once, on
// the main thread: the failure at once when no ad is ready (a load then starts), the
// success when the reward arrives. Every report of the network reaches the main thread
// through its queue before anything changes. A new request replaces a pending one; the
// replaced request's callbacks never run. Game sound is muted while an ad plays. Without
// a network every request fails. Delays and the watchdog run on the timer service.
class ADManager : public T_SingleTonBase<ADManager> {
public:
    // Once: reads the ad position from the channel settings, starts the watchdog and,
    // unless the network is started already, starts the network (after 0.5 s, one more
    // try 2 s after a failure) and then the first load.
    void Init();
    // The network ads come from (not owned); nullptr for none. A network that is
    // started already is used at once: its first ad loads now; after Init another is
    // started at once.
    void SetNetwork(engine::AdNetwork* network);
    bool HasNetwork() const { return network_ != nullptr; }

    void ShowAd(ADType type, std::function<void()> successEvent, std::function<void()> failEvent);

    // Runs `action(sceneid)` after `waitTime` seconds; ignored while one is pending.
    void DelayDo(std::function<void(const std::string&)> action, const std::string& sceneid, float waitTime);
    // Adds a watchdog callback, run every `dealtime` seconds with `dealtime`.
    void AddCheckEvent(std::function<void(float)> check);
    // Starts a load unless one is under way or an ad is loaded (retrying while the
    // network is not started or not ready).
    void LoadRewardAd(const std::string& id);
    // The watchdog: gives up a load after autoResetTime and a show that has not
    // reported back after autoResetTime_Click seconds.
    void CheckDuringState(float dt);

    // The request waiting for its reward; none when nothing is pending.
    ADType m_ADRewardType = ADType::none;
    // The type being shown; none between shows.
    ADType cur_ADType = ADType::none;
    // The ad position id and the application id (channel settings), the ad user id.
    std::string sceneid;
    std::string appid;
    std::string userId;

    bool inited = false;
    bool isLoadingAd = false;
    bool rewardVideoAdLoadSuccess = false;
    bool isClicked = false;
    bool isDebug = true;
    float waitTime = 0.0f;
    float waitTime_Click = 0.0f;
    float autoResetTime = 20.0f;
    float autoResetTime_Click = 2.0f;
    float dealtime = 1.0f;

private:
    friend class T_SingleTonBase<ADManager>;
    ADManager();

    void Log(const std::string& message) const;
    // A caller that runs a task on the main thread (at once when called there, unless
    // `alwaysQueue`; otherwise through its queue), dropped when this manager or its
    // network has gone meanwhile. Safe to call from any thread.
    std::function<void(std::function<void(ADManager&)>)> MainThreadCall(bool alwaysQueue) const;
    void StartNetwork(bool retry);
    void SdkInitCallback(bool success, const std::string& message);
    void DoInit();
    void OnLoaded(bool loaded, const std::string& message);
    void DoShowAd(unsigned request);
    void HandleRewardArrived(unsigned request);
    void OnClosed();
    void actionForSdkRewardDidGiven(unsigned request);
    void RewardCallBack();
    void FailCallBack();
    void Unmute();

    engine::AdNetwork* network_ = nullptr;
    std::function<void()> successEvent_;
    std::function<void()> failEvent_;
    std::function<void(float)> checkEvent_;
    std::string lastLoadError_;
    TimeTaskPtr delayTask_;
    TimeTaskPtr watchdog_;
    std::thread::id mainThread_;
    unsigned request_ = 0;
    uint64_t generation_ = 0;
    uint64_t networkGeneration_ = 0;
    bool initCalled_ = false;
    bool muted_ = false;
};
