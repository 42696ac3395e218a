#include "services/ADManager.h"

#include <array>
#include <string>

#include <exception>

#include "data/ChannelConfig.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "services/Analytics.h"

std::string_view ADTypeName(ADType type) {
    static constexpr std::array<std::string_view, 12> kNames = {
        "none",  "AD_MultGain", "AD_Unlock",       "AD_UnlockLogeer", "AD_OffLine",   "AD_ReStart",
        "AD_RT", "AD_Plan",     "AD_DoubleReward", "AD_AddPower",     "AD_OpenChest", "AD_MopUp"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view("unknown");
}

void ADManager::Init() {
    try {
        sceneid = ChannelConfig::Instance().Get(ChannelConfigType::codeId);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("AD: no ad position id: ") + e.what());
    }
}

void ADManager::ShowAd(ADType type, std::function<void()> successEvent, std::function<void()> failEvent) {
    const unsigned request = ++request_;
    m_ADRewardType = type;
    successEvent_ = std::move(successEvent);
    failEvent_ = std::move(failEvent);
    const bool ready = network_ && network_->IsReady();
    Analytics::Instance().Track("adv_Get", {{"adv_ID", sceneid},
                                            {"adv_Source", std::string(ADTypeName(type))},
                                            {"get_Complete", ready}});
    if (!ready) {
        FailCallBack();
        return;
    }
    engine::Log::Debug("AD: " + std::string(ADTypeName(type)) + "  playing");
    // The network may report from its own thread; the reward is handed to the
    // main thread before anything changes.
    network_->Show(
        [request] {
            engine::MainThread().Post([request] {
                if (ADManager::Exists())
                    ADManager::Instance().RewardCallBack(request);
            });
        },
        nullptr);
}

void ADManager::RewardCallBack(unsigned request) {
    if (request != request_ || !successEvent_)
        return;
    Analytics& analytics = Analytics::Instance();
    analytics.Track("adv_End", {{"adv_ID", sceneid},
                                {"adv_Source", std::string(ADTypeName(m_ADRewardType))},
                                {"view_Complete", true}});
    analytics.UserAdd({{"total_ad", int64_t{1}}});
    engine::Log::Debug("广告播放完毕");
    m_ADRewardType = ADType::none;
    auto success = std::move(successEvent_);
    successEvent_ = nullptr;
    failEvent_ = nullptr;
    success();
}

void ADManager::FailCallBack() {
    engine::Log::Debug("广告播放失败");
    m_ADRewardType = ADType::none;
    auto fail = std::move(failEvent_);
    successEvent_ = nullptr;
    failEvent_ = nullptr;
    if (fail)
        fail();
}
