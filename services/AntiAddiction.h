#pragma once
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/base/DateTime.h"
#include "services/AntiAddictionRules.h"

class ConsentView;
class KoruManager;

// Real-name verification and play permission against the anti-addiction server.
// The name and the identity number are enciphered for the request and never kept.
class AntiManager : public T_SingleTonBase<AntiManager> {
public:
    // Verified devices enter at once and have their play time checked against the
    // server's clock; others fetch the server's key and see the verification panel.
    void Init(ConsentView* view, KoruManager* manager);
    // The verification panel's confirm button.
    void OnConfirm(bool agreementTicked, const std::string& name, const std::string& idCard);
    void CheckAntiAddiction(const std::string& name, const std::string& idCard);
    void CheckCanPlayGame(const engine::DateTime& netTime);
    void CheckHolidaysData(const engine::DateTime& netTime);
    void GetPubRsaKey();
    void GetNetTime();
    void ShowAntiPanel();

    std::string hostUrl;
    bool hasGetPubkey = false;
    // The key that wraps the per-request key: the configured one until the server sends its own.
    std::string pubkeyPemString;

private:
    friend class T_SingleTonBase<AntiManager>;
    AntiManager() = default;

    void OnVerifyReply(bool hasError, const std::string& body);
    void ShowMessage(const char* text);

    ConsentView* view_ = nullptr;
    KoruManager* manager_ = nullptr;
};
