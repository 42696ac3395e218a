/*
 * Keeps one rewarded ad loaded, shows it on request and reports the outcome through the caller's
 * success or fail callback. Init and SetNetwork start the network in either order; once it is up,
 * LoadRewardAd fetches an ad, and ShowAd plays it and leads to the reward. Network answers pass
 * through MainThreadCall, which moves them to the main thread and drops those meant for an earlier
 * manager or network. The flags inited, isLoadingAd, rewardVideoAdLoadSuccess and isClicked decide
 * what may happen next, and a timed check clears the ones that hang.
 */
#include "services/ADManager.h"

#include <array>
#include <atomic>
#include <exception>
#include <memory>
#include <string>

#include "core/AudioManager.h"
#include "core/TimerManager.h"
#include "data/ChannelConfig.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "services/Analytics.h"
#include "services/EventLog.h"

namespace {

constexpr const char* kTag = "[AD] ";
// Source of a number unique to each manager object. Callbacks remember it, so one made for a
// destroyed manager does nothing when a new manager exists.
std::atomic<uint64_t> g_generations{0};

// A missing setting is logged and read as an empty string, so Init carries on.
std::string ChannelValue(ChannelConfigType key) {
    try {
        return ChannelConfig::Instance().Get(key);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(kTag) + "channel setting missing: " + e.what());
        return {};
    }
}

}  // namespace

// The enum value is the index, so the names must stay in the order of ADType. A value past the end
// gives "unknown".
std::string_view ADTypeName(ADType type) {
    static constexpr std::array<std::string_view, 12> kNames = {
        "none",  "AD_MultGain", "AD_Unlock",       "AD_UnlockLogeer", "AD_OffLine",   "AD_ReStart",
        "AD_RT", "AD_Plan",     "AD_DoubleReward", "AD_AddPower",     "AD_OpenChest", "AD_MopUp"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view("unknown");
}

ADManager::ADManager() : mainThread_(std::this_thread::get_id()), generation_(++g_generations) {}

void ADManager::Log(const std::string& message) const {
    if (isDebug)
        engine::Log::Debug(kTag + message);
}

// Builds a function that delivers tasks to the manager on the main thread. Both generation numbers
// are copied now and compared when the task runs: if a call was made under network 1 and
// SetNetwork has since raised the number to 2, its answer is dropped. With alwaysQueue the task is
// posted even from the main thread, so it never runs inside the network's own call.
std::function<void(std::function<void(ADManager&)>)> ADManager::MainThreadCall(bool alwaysQueue) const {
    const uint64_t generation = generation_;
    const uint64_t network = networkGeneration_;
    const std::thread::id main = mainThread_;
    return [generation, network, main, alwaysQueue](std::function<void(ADManager&)> task) {
        auto run = [generation, network, task = std::move(task)] {
            if (!ADManager::Exists())
                return;
            ADManager& m = ADManager::Instance();
            if (m.generation_ == generation && m.networkGeneration_ == network)
                task(m);
        };
        if (!alwaysQueue && std::this_thread::get_id() == main)
            run();
        else
            engine::MainThread().Post(std::move(run));
    };
}

// Only the first call has an effect. It must come from the main thread, because that thread's id
// is recorded here and decides later what may run directly.
void ADManager::Init() {
    if (initCalled_)
        return;
    initCalled_ = true;
    mainThread_ = std::this_thread::get_id();
    sceneid = ChannelValue(ChannelConfigType::codeId);
    appid = ChannelValue(ChannelConfigType::appId);
    userId = EventLog::GetGuestId();
    Log("appId: " + appid + " SceneId:  " + sceneid + " UserId: " + userId);
    AddCheckEvent([this](float dt) { CheckDuringState(dt); });
    if (TimerManager::Exists() && TimerManager::Instance().IsInit) {
        const uint64_t generation = generation_;
        watchdog_ = std::make_shared<TimeTask>(
            dealtime,
            [generation] {
                if (!ADManager::Exists() || ADManager::Instance().generation_ != generation)
                    return;
                ADManager& m = ADManager::Instance();
                // The task's own interval is passed on as the elapsed time.
                if (m.checkEvent_)
                    m.checkEvent_(m.dealtime);
            },
            0);
        TimerManager::Instance().RegistTimeTask(watchdog_);
    } else {
        engine::Log::Warning(std::string(kTag) + "no timer service: ads run without retries and watchdog");
    }
    if (network_ && !inited)
        DelayDo([this](const std::string&) { StartNetwork(false); }, sceneid, 0.5f);
}

void ADManager::SetNetwork(engine::AdNetwork* network) {
    network_ = network;
    // Raised before anything else is reset, so answers still under way from the previous network
    // no longer match and cannot alter the new state.
    ++networkGeneration_;
    // Retries and starts waiting for the previous network are dropped.
    if (delayTask_ && TimerManager::Exists())
        TimerManager::Instance().LogoutTimeTask(delayTask_);
    delayTask_.reset();
    inited = false;
    isLoadingAd = false;
    rewardVideoAdLoadSuccess = false;
    isClicked = false;
    Unmute();
    // A network that is already up loads at once. Otherwise it is started here only after Init has
    // run; before that, Init does the start.
    if (network_ && network_->SdkReady()) {
        inited = true;
        LoadRewardAd(sceneid);
    } else if (network_ && initCalled_) {
        StartNetwork(false);
    }
}

// Allows two attempts. An exception on the first schedules a second with retry set, and an
// exception on that one is only logged.
void ADManager::StartNetwork(bool retry) {
    if (!network_)
        return;
    try {
        network_->Start([call = MainThreadCall(false)](bool success, const std::string& message) {
            call([success, message](ADManager& m) { m.SdkInitCallback(success, message); });
        });
    } catch (const std::exception& e) {
        if (retry) {
            engine::Log::Error(std::string(kTag) + "广告SDK重试启动失败: " + e.what());
            return;
        }
        engine::Log::Error(std::string(kTag) + "广告SDK启动失败: " + e.what());
        DelayDo([this](const std::string&) { StartNetwork(true); }, sceneid, 2.0f);
    }
}

void ADManager::SdkInitCallback(bool success, const std::string& message) {
    inited = success;
    const bool ready = network_ && network_->SdkReady();
    Log(std::string("SdkInitCallback: ") + (success ? "success" : "failure") + " (" + message + "), ready: " +
        (ready ? "yes" : "no"));
    if (!inited && !ready) {
        engine::Log::Warning(std::string(kTag) + "广告SDK初始化失败，但游戏继续运行");
        return;
    }
    // There is no advertising-identifier permission to ask for on the desktop.
    DoInit();
}

void ADManager::DoInit() {
    Log("权限请求完成");
    DelayDo(
        [this](const std::string& id) {
            Log("初始化加载广告");
            LoadRewardAd(id);
        },
        sceneid, 0.5f);
}

// Holds a single pending action. A second request while one waits is dropped, not queued, so
// repeated failures cannot pile up retries. Without a timer service the action is dropped as well.
void ADManager::DelayDo(std::function<void(const std::string&)> action, const std::string& id, float wait) {
    if (delayTask_) {
        Log("a delayed action is pending; this one is dropped");
        return;
    }
    if (!TimerManager::Exists() || !TimerManager::Instance().IsInit) {
        Log("no timer service; the delayed action is dropped");
        return;
    }
    const uint64_t generation = generation_;
    delayTask_ = std::make_shared<TimeTask>(wait, [generation, action = std::move(action), id] {
        if (!ADManager::Exists() || ADManager::Instance().generation_ != generation)
            return;
        // The slot is freed before the action runs, because the action may itself call DelayDo;
        // otherwise its retry would be refused as a second one.
        ADManager::Instance().delayTask_.reset();
        action(id);
    });
    TimerManager::Instance().RegistTimeTask(delayTask_);
}

// Adds a check behind the existing ones; they run in the order they were added.
void ADManager::AddCheckEvent(std::function<void(float)> check) {
    if (!checkEvent_) {
        checkEvent_ = std::move(check);
        return;
    }
    checkEvent_ = [first = std::move(checkEvent_), second = std::move(check)](float dt) {
        first(dt);
        second(dt);
    };
}

// Can be called at any time: it returns when an ad is loading or loaded, and tries again later
// when the network is not up yet. The waits are 1 before initialisation, 2 while the SDK is not
// ready and 3 after an exception.
void ADManager::LoadRewardAd(const std::string& id) {
    if (!network_) {
        Log("no ad network");
        return;
    }
    if (!inited) {
        Log("未初始化成功，稍后重试");
        DelayDo([this](const std::string& again) { LoadRewardAd(again); }, id, 1.0f);
        return;
    }
    if (isLoadingAd) {
        Log("广告正在加载中...");
        return;
    }
    if (rewardVideoAdLoadSuccess) {
        Log("广告已经加载");
        return;
    }
    if (!network_->SdkReady()) {
        Log("SDK未就绪，稍后重试");
        DelayDo([this](const std::string& again) { LoadRewardAd(again); }, id, 2.0f);
        return;
    }
    Log("开始加载广告");
    waitTime = 0.0f;
    // Set before the call, since the network may answer straight away on this thread. OnLoaded
    // would then clear the flag first, and setting it afterwards would block further loads until
    // the timeout.
    isLoadingAd = true;
    try {
        Log("load ad with rewardAdId: " + id + " userId: " + userId);
        network_->Load(id, userId, [call = MainThreadCall(false)](bool loaded, const std::string& message) {
            call([loaded, message](ADManager& m) { m.OnLoaded(loaded, message); });
        });
    } catch (const std::exception& e) {
        isLoadingAd = false;
        engine::Log::Error(std::string(kTag) + "广告加载失败: " + e.what());
        DelayDo(
            [this](const std::string& again) {
                // Another path may have begun or finished a load during the wait.
                if (!rewardVideoAdLoadSuccess && !isLoadingAd)
                    LoadRewardAd(again);
            },
            id, 3.0f);
    }
}

void ADManager::OnLoaded(bool loaded, const std::string& message) {
    isLoadingAd = false;
    rewardVideoAdLoadSuccess = loaded;
    if (loaded) {
        Log("OnRewardVideoCached");
        // Forgets the last error, so the same failure after a success is reported again.
        lastLoadError_.clear();
        return;
    }
    // A network that keeps failing the same way is reported once.
    if (message != lastLoadError_)
        engine::Log::Info(std::string(kTag) + "OnRewardError: " + message);
    else
        Log("OnRewardError: " + message);
    lastLoadError_ = message;
}

// Releases flags whose answer never came. The limit must be exceeded, not just reached: with a
// limit of 10 and steps of 5, the third check clears the flag. No new load is started here.
void ADManager::CheckDuringState(float dt) {
    if (isLoadingAd) {
        waitTime += dt;
        if (waitTime > autoResetTime) {
            waitTime = 0.0f;
            isLoadingAd = false;
            Log("the load took too long; given up");
        }
    }
    if (isClicked) {
        waitTime_Click += dt;
        if (waitTime_Click > autoResetTime_Click) {
            waitTime_Click = 0.0f;
            isClicked = false;
        }
    }
}

// Each call takes a new request number and replaces the stored callbacks, so an earlier caller
// whose ad has not paid out yet hears nothing more. If no ad is ready, or one is just being
// opened, failEvent runs before this returns.
void ADManager::ShowAd(ADType type, std::function<void()> successEvent, std::function<void()> failEvent) {
    const unsigned request = ++request_;
    m_ADRewardType = type;
    successEvent_ = std::move(successEvent);
    failEvent_ = std::move(failEvent);
    cur_ADType = ADType::none;
    bool ready = false;
    if (network_ && !isClicked) {
        ready = rewardVideoAdLoadSuccess;
        if (!ready) {
            Log("Scene " + sceneid + " could not to show");
            // Loads for the next request. This one still fails even if the ad arrives at once,
            // because ready was read before.
            LoadRewardAd(sceneid);
        }
    }
    Analytics::Instance().Track("adv_Get", {{"adv_ID", sceneid},
                                            {"adv_Source", std::string(ADTypeName(type))},
                                            {"get_Complete", ready}});
    if (!ready) {
        FailCallBack();
        return;
    }
    Log("AD: " + std::string(ADTypeName(type)) + "  playing");
    cur_ADType = type;
    DoShowAd(request);
}

void ADManager::DoShowAd(unsigned request) {
    waitTime_Click = 0.0f;
    isClicked = true;
    // Answers are always queued, so none is handled before this method has finished. An immediate
    // close would otherwise unmute before the muting below, and the sound would stay off.
    const auto call = MainThreadCall(true);
    engine::AdShowListener listener;
    listener.onShown = [call] {
        call([](ADManager& m) {
            m.rewardVideoAdLoadSuccess = false;
            m.isClicked = false;
        });
    };
    listener.onReward = [call, request] { call([request](ADManager& m) { m.HandleRewardArrived(request); }); };
    listener.onClosed = [call] { call([](ADManager& m) { m.OnClosed(); }); };
    listener.onError = [call] {
        call([](ADManager& m) {
            m.isClicked = false;
            engine::Log::Info(std::string(kTag) + "the ad failed while playing");
            m.Unmute();
            m.LoadRewardAd(m.sceneid);
        });
    };
    // The cached ad is used up by the show, so it is marked as gone beforehand.
    rewardVideoAdLoadSuccess = false;
    try {
        network_->Show(std::move(listener));
    } catch (const std::exception& e) {
        // The request fails as one without an ad; the next ad loads.
        isClicked = false;
        cur_ADType = ADType::none;
        engine::Log::Error(std::string(kTag) + "the ad could not be shown: " + e.what());
        FailCallBack();
        LoadRewardAd(sceneid);
        return;
    }
    // Reached only when Show did not throw, so the failure path above has no sound to restore.
    muted_ = true;
    if (AudioManager::Exists())
        AudioManager::Instance().SetMute(true);
}

void ADManager::HandleRewardArrived(unsigned request) {
    isClicked = false;
    // Queued once more, so the next load is requested before the caller's reward code runs.
    MainThreadCall(true)([request](ADManager& m) { m.actionForSdkRewardDidGiven(request); });
    LoadRewardAd(sceneid);
}

void ADManager::OnClosed() {
    // A load that finished after the show began holds the next ad; it is kept.
    isClicked = false;
    Unmute();
    if (inited)
        LoadRewardAd(sceneid);
    else
        Log("未初始化成功");
}

void ADManager::actionForSdkRewardDidGiven(unsigned request) {
    Log("===> actionForSdkRewardDidGiven Callback");
    isClicked = false;
    Unmute();
    // If request 5 is playing and ShowAd has since raised the number to 6, the reward for 5 is
    // dropped here. The sound is already back by then.
    if (request != request_) {
        Log("the reward of a replaced request is dropped");
        return;
    }
    Analytics& analytics = Analytics::Instance();
    analytics.Track("adv_End", {{"adv_ID", sceneid},
                                {"adv_Source", std::string(ADTypeName(cur_ADType))},
                                {"view_Complete", true}});
    analytics.UserAdd({{"total_ad", int64_t{1}}});
    RewardCallBack();
    cur_ADType = ADType::none;
}

void ADManager::RewardCallBack() {
    Log("广告播放完毕");
    m_ADRewardType = ADType::none;
    // Moved out and cleared before the call, because the callback may call ShowAd and store new
    // callbacks, which clearing afterwards would erase. It also means a callback runs at most once
    // per request.
    auto success = std::move(successEvent_);
    successEvent_ = nullptr;
    failEvent_ = nullptr;
    if (success)
        success();
}

void ADManager::FailCallBack() {
    Log("广告播放失败");
    m_ADRewardType = ADType::none;
    auto fail = std::move(failEvent_);
    successEvent_ = nullptr;
    failEvent_ = nullptr;
    if (fail)
        fail();
}

// Restores the sound only if an ad muted it, so several paths can call this and a mute set
// elsewhere is left alone.
void ADManager::Unmute() {
    if (!muted_)
        return;
    muted_ = false;
    if (AudioManager::Exists())
        AudioManager::Instance().SetMute(false);
}
