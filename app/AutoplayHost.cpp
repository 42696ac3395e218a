/*
 * Wraps another frame host and drives the built-in player from the input step of each frame. The
 * first PumpInput picks the way to play, through the main panel or directly, and later calls step
 * the player and then its hands. EndRun logs the totals and detaches the hands before the inner
 * host ends its run.
 */
#include "app/AutoplayHost.h"

#include "core/UIManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "ui/PanelAutoplay.h"
#include "ui/Panel_GameMain.h"

namespace {
constexpr double kRestAtTheEnd = 4.0;
}

AutoplayHost::AutoplayHost(FrameHost* inner, AutoplayOptions options, double endAt)
    : inner_(inner), endAt_(endAt), player_(options) {}

AutoplayHost::~AutoplayHost() = default;

void AutoplayHost::PumpInput() {
    if (inner_)
        inner_->PumpInput();
    if (!started_) {
        // The game has started when the loop asks for the first frame's input.
        started_ = true;
        if (auto* panel = UIManager::Exists() ? dynamic_cast<Panel_GameMain*>(UIManager::Instance().CurPanel)
                                              : nullptr) {
            hands_ = std::make_unique<PanelAutoplay>(*panel, UIManager::Instance().Root());
            player_.SetHands(hands_.get());
            engine::Log::Info("autoplay: playing through the main panel");
        } else {
            player_.Attach();
            engine::Log::Info("autoplay: playing the game directly");
        }
    }
    const double now = engine::Time().RunTime();
    // With endAt_ at 60 the player makes its last step before second 56; from then on only Rest is
    // called on the hands.
    if (endAt_ > 0.0 && now >= endAt_ - kRestAtTheEnd) {
        if (hands_)
            hands_->Rest();
        return;
    }
    player_.Step(now);
    if (hands_)
        hands_->Step(now);
}

void AutoplayHost::EndRun() {
    const AutoplayCounters& c = player_.Counters();
    engine::Log::Info(
        "autoplay: " + std::to_string(c.taps) + " taps, " + std::to_string(c.plans) + " plans, " +
        std::to_string(c.upgrades) + " upgrades, " + std::to_string(c.buildings) + " buildings, " +
        std::to_string(c.answers) + " answers" +
        (hands_ ? ", " + std::to_string(hands_->Clicks()) + " clicks on the panel" : std::string()));
    // The player was handed a bare pointer to the hands, so it is taken back before they are
    // destroyed.
    player_.SetHands(nullptr);
    hands_.reset();
    if (inner_)
        inner_->EndRun();
}
