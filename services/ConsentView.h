#pragma once
#include <string_view>

// Which legal document a panel shows.
enum class XieyiType { YHXY = 0, YSZC = 1, None = 2 };

// The consent kit's screens. The flow decides, the view draws and hands the
// player's answers back: the privacy panel to KoruManager::OnPrivacyAgree and
// OnPrivacyReject, the verification panel to AntiManager::OnConfirm, the minor
// message's button to CloseApp.
class ConsentView {
public:
    virtual ~ConsentView() = default;
    // The agreement screen with its links to both documents.
    virtual void ShowPrivacyPanel() = 0;
    virtual void ClosePrivacyPanel() = 0;
    virtual void ShowPrivacyMessage(std::string_view text) = 0;
    // A legal document in front of everything; `scrollToTop` when it is another one than last time.
    virtual void ShowDocument(std::string_view title, std::string_view text, bool scrollToTop) = 0;
    // The verification panel, emptied: no message, empty inputs, the box unticked, no loading indicator.
    virtual void ShowAntiPanel() = 0;
    virtual void DestroyAntiPanel() = 0;
    // The verification panel's message box (it hides itself after 3 s).
    virtual void ShowAntiMessage(std::string_view text) = 0;
    virtual void SetLoading(bool shown) = 0;
    // The message for minors outside their hours; its only button closes the app.
    virtual void ShowMinorMsg() = 0;
    virtual void CloseApp() = 0;
    // True when the player answers these screens in the game's own window: the game
    // waits behind them until the player may play. Screens answered by the environment
    // (the headless game, tests) never hold it.
    virtual bool HoldsGame() const { return false; }
};
