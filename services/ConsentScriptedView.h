#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "core/TimeTask.h"
#include "services/ConsentView.h"

// The consent screens of a run without them (the headless game, scripted tests):
// every screen is a log line, and a scripted player may answer. Without answers
// the agreement stays unanswered and the run goes on without the verification.
struct ConsentAnswers {
    bool acceptTerms = false;
    // For the verification panel; held only in memory.
    std::string name;
    std::string idCard;
};

class ConsentScriptedView final : public ConsentView {
public:
    explicit ConsentScriptedView(std::optional<ConsentAnswers> answers) : answers_(std::move(answers)) {}
    ~ConsentScriptedView() override;

    // The answers of the environment: STARFOLD_CONSENT_NAME and STARFOLD_CONSENT_ID
    // (accepting the terms when both are set); nothing otherwise.
    static std::optional<ConsentAnswers> FromEnvironment();

    void ShowPrivacyPanel() override;
    void ClosePrivacyPanel() override {}
    void ShowPrivacyMessage(std::string_view text) override;
    void ShowDocument(std::string_view title, std::string_view text, bool scrollToTop) override;
    void ShowAntiPanel() override;
    void DestroyAntiPanel() override;
    void ShowAntiMessage(std::string_view text) override;
    void SetLoading(bool) override {}
    void ShowMinorMsg() override;
    void CloseApp() override;

private:
    void StopWaiting();

    std::optional<ConsentAnswers> answers_;
    // The scripted player confirms once the server's key is there, or gives up.
    TimeTaskPtr confirmTask_;
    std::chrono::steady_clock::time_point giveUpAt_;
    bool confirmed_ = false;
};
