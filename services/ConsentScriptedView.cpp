/*
 * Plays the consent screens without drawing them: each message goes to the log, and given answers
 * are fed back into the flow. Acceptance is posted to KoruManager, while the identity answers wait
 * in a polling task until AntiManager has the server's key. Without answers both panels only log
 * that they wait.
 */
#include "services/ConsentScriptedView.h"

#include <csignal>
#include <cstdlib>

#include "core/TimerManager.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "services/AntiAddiction.h"
#include "services/ConsentFlow.h"

namespace {

constexpr double kPollSeconds = 0.05;
constexpr auto kKeyWait = std::chrono::seconds(5);

}  // namespace

ConsentScriptedView::~ConsentScriptedView() {
    // The task's callback captures `this`, so it must be logged out before the view goes.
    StopWaiting();
}

std::optional<ConsentAnswers> ConsentScriptedView::FromEnvironment() {
    const char* name = std::getenv("STARFOLD_CONSENT_NAME");
    const char* id = std::getenv("STARFOLD_CONSENT_ID");
    // An empty variable counts as unset, and one without the other gives no answers at all.
    if (!name || !id || !*name || !*id)
        return std::nullopt;
    return ConsentAnswers{true, name, id};
}

void ConsentScriptedView::ShowPrivacyPanel() {
    if (!answers_ || !answers_->acceptTerms) {
        engine::Log::Info("consent: the user agreement and the privacy policy wait for the player's answer");
        return;
    }
    engine::Log::Info("consent: the scripted player accepts the user agreement and the privacy policy");
    // Posted rather than called directly, because KoruManager::Init is still running when it shows
    // this panel.
    engine::MainThread().Post([] { KoruManager::Instance().OnPrivacyAgree(); });
}

void ConsentScriptedView::ShowPrivacyMessage(std::string_view text) {
    engine::Log::Info("consent: " + std::string(text));
}

void ConsentScriptedView::ShowDocument(std::string_view title, std::string_view, bool) {
    engine::Log::Info("consent: shows " + std::string(title));
}

void ConsentScriptedView::ShowAntiPanel() {
    // Once confirmed, a panel shown again is only logged, so the same answers are not sent over
    // and over.
    if (!answers_ || answers_->name.empty() || confirmed_) {
        engine::Log::Info("consent: the identity check waits for the player");
        return;
    }
    StopWaiting();
    // The steady clock keeps the five-second wait independent of changes to the system time.
    giveUpAt_ = std::chrono::steady_clock::now() + kKeyWait;
    confirmTask_ = std::make_shared<TimeTask>(
        kPollSeconds,
        [this] {
            AntiManager& anti = AntiManager::Instance();
            if (anti.hasGetPubkey) {
                confirmed_ = true;
                StopWaiting();
                anti.OnConfirm(true, answers_->name, answers_->idCard);
            } else if (std::chrono::steady_clock::now() > giveUpAt_) {
                StopWaiting();
                engine::Log::Info("consent: the server's key did not come; the identity check waits");
            }
        },
        0);
    TimerManager::Instance().RegistTimeTask(confirmTask_);
}

void ConsentScriptedView::StopWaiting() {
    // Asks whether the manager exists first, so that a view destroyed late does not call on one
    // that is gone.
    if (confirmTask_ && TimerManager::Exists())
        TimerManager::Instance().LogoutTimeTask(confirmTask_);
    confirmTask_.reset();
}

void ConsentScriptedView::DestroyAntiPanel() {
    engine::Log::Info("consent: the identity check is done");
}

void ConsentScriptedView::ShowAntiMessage(std::string_view text) {
    engine::Log::Info("consent: " + std::string(text));
}

void ConsentScriptedView::ShowMinorMsg() {
    // No one can press the message's button here, so the app is closed directly.
    engine::Log::Info("consent: a minor outside the allowed play time; the app closes");
    CloseApp();
}

void ConsentScriptedView::CloseApp() {
    // The frame loop stops after its current frame, as on a stop signal.
    std::raise(SIGTERM);
}
