#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"
#include "engine/ads/AdNetwork.h"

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

// Rewarded-ad requests over an ad network. Exactly one of a request's two
// callbacks runs, at most once, on the main thread: the failure at once when
// no ad is ready, the success when the reward arrives (handed over through
// the main-thread queue). A new request replaces a pending one; the replaced
// request's callbacks never run. Without a network every request fails.
class ADManager : public T_SingleTonBase<ADManager> {
public:
    // Reads the ad position id from the channel settings.
    void Init();
    // The network ads come from (not owned); nullptr for none.
    void SetNetwork(engine::AdNetwork* network) { network_ = network; }

    void ShowAd(ADType type, std::function<void()> successEvent, std::function<void()> failEvent);

    // The request waiting for its reward; none when nothing is pending.
    ADType m_ADRewardType = ADType::none;
    // The rewarded ad position id, sent with the ad analytics events.
    std::string sceneid;

private:
    friend class T_SingleTonBase<ADManager>;
    ADManager() = default;

    void RewardCallBack(unsigned request);
    void FailCallBack();

    engine::AdNetwork* network_ = nullptr;
    std::function<void()> successEvent_;
    std::function<void()> failEvent_;
    unsigned request_ = 0;
};
