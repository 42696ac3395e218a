#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "services/ConsentView.h"

// The texts of the legal documents, with the deployment's particulars filled in.
struct XieyiData {
    static constexpr const char* YHXY_Title = "用户协议";
    static constexpr const char* YSZC_Title = "隐私政策";
    // The user agreement ({0} company, {1} game name).
    static std::string UserAgreement();
    // The privacy policy ({0} company, {1} address, {2} game name, {3} e-mail, {4} update date, {5} effective
    // date).
    static std::string PrivacyPolicy();
};

// The link texts inside the panels.
namespace RegexNameConst {
inline constexpr const char* YHXY = "《用户协议》";
inline constexpr const char* YSZC = "《隐私政策》";
inline constexpr const char* RZFUXY = "《认证服务协议》";
}  // namespace RegexNameConst

// Before play: the agreement and the privacy policy, then the verification and
// the play-time check. EnterGameAction runs once the player may play.
class KoruManager : public T_SingleTonBase<KoruManager> {
public:
    // Once: asks for the agreement unless it was given, then starts the verification.
    void Init(ConsentView* view);
    // The privacy panel's buttons. The first rejection explains, the second closes the app.
    void OnPrivacyAgree();
    void OnPrivacyReject();
    void ShowXieyi(XieyiType type);
    void ShowMinorMsg();
    // Runs the enter-game action once.
    void EnterGame();

    std::function<void()> EnterGameAction;
    // The game's document window, when its panel is open: every legal document (from the
    // consent screens and from the settings) is shown there; without it the screens' own.
    std::function<void(std::string_view title, std::string_view text, bool scrollToTop)> DocumentPanel;
    bool IsInit() const { return isInit_; }
    // The game waits for the player: the flow was started with screens that hold the
    // game and the enter-game action has not run yet.
    bool HoldsGame() const { return isInit_ && EnterGameAction && view_ && view_->HoldsGame(); }

private:
    friend class T_SingleTonBase<KoruManager>;
    KoruManager() = default;

    void InitAnti();

    static constexpr int kAllowedRejections = 1;

    ConsentView* view_ = nullptr;
    bool isInit_ = false;
    int rejections_ = 0;
    XieyiType lastShown_ = XieyiType::None;
};
