#pragma once
// The main panel's windows over its pages: the settings page with the language switch
// (SettingsPage.cpp; its achievements view: SidePages.h), the pop-up event window and the small dialogs (Dialogs.cpp), and the
// ending of a round with its end credits (EndingSequence.cpp).
//
// Each window is a component of the UI package "MainPackage"; a window the package's panel
// does not hold already is put on the panel's root at Bind (PanelWindows.cpp), above the
// pages. Like the panel, a window part the package lacks stays null and is skipped.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/HouseAdNetwork.h"
#include "ui/SidePages.h"

class Item_PopEvent;
class Panel_GameMain;

namespace engine {
class Node;
}

namespace engine::ui {
class Component;
class Controller;
struct KeyEvent;
class Slider;
class Transition;
}  // namespace engine::ui

// The pop-up event window, the warning pop-up, the tip window and the confirmation window.
class PanelDialogs {
public:
    using Component = engine::ui::Component;
    explicit PanelDialogs(Panel_GameMain& panel) : panel_(panel) {}

    void Bind();
    // Every frame: draws the event the record asks for, or closes one it no longer asks for.
    void Update();
    void SetCurPopEventWin();
    void RefreshPop();
    void RstWinPop();
    void PopWinWarning(const std::string& info);
    void ShowWinTip(const std::string& info);
    void ShowWinEx(bool isShow, const std::string& content, const std::string& btnStr1, const std::string& btnStr2,
                   std::function<void()> btnEvent1);

    int CurPopEventWinIndex = -1;
    Component *Win_PopEvent = nullptr, *Win_Warning = nullptr, *Win_Tip = nullptr, *Win_Ex = nullptr;
    Component* Img_BlackOut = nullptr;

private:
    const Item_PopEvent* Event(int id) const;
    void ClickPop(int button);
    Panel_GameMain& panel_;
};

// The settings page: its button list, the game settings and the language switch.
class SettingsPage {
public:
    using Component = engine::ui::Component;
    explicit SettingsPage(Panel_GameMain& panel) : panel_(panel) {}

    void Bind();
    // Every frame: the volumes and the chat speed from their sliders.
    void Update();
    void SetMusic();
    void SetAudio();
    void SetChatSpeed();
    // Re-texts the whole panel after a language change.
    void ChangeLG();
    void SetListBtnTitle();
    void InitListSetting();
    // Takes the name typed into "txt_Inputfile" when the sensitive-word table allows it.
    void Rename();
    // Back to the button list, or closes the page from there.
    void Return();
    // Reduced motion (a preference, not part of the save): every transition of the panel runs faster.
    static constexpr std::string_view kReduceMotionKey = "ui.reduce_motion";
    static bool ReducedMotion();
    void ApplyMotion();
    // Moves a cycling controller on: two states toggle, more go round.
    static int NextState(const engine::ui::Controller& controller);

    Component *Page = nullptr, *Title = nullptr;
    engine::ui::Controller *Ctr_PageState = nullptr, *Ctr_Language = nullptr, *Ctr_PostLevel = nullptr;
    engine::ui::Controller *Ctr_Rename = nullptr, *Ctr_Restart = nullptr, *Ctr_SaveFile = nullptr;
    engine::ui::Controller *Ctr_ReduceMotion = nullptr, *Ctr_TextSize = nullptr;
    engine::ui::Slider *Slider_Music = nullptr, *Slider_Audio = nullptr, *Slider_Speed = nullptr;

private:
    void SetTexts();
    void OpenView(int state, const char* titleKey);
    void ConfirmRestart();
    // Exports or imports the save named in "txt_SaveName" and tells the player how it went.
    void SaveFile();
    Panel_GameMain& panel_;
};

// The ending of a round: the fade over the film, the end credits typed out, the new round.
class EndingSequence {
public:
    using Component = engine::ui::Component;
    explicit EndingSequence(Panel_GameMain& panel) : panel_(panel) {}

    void Bind();
    // Every frame: the film's end, the fade back and the typing routine.
    void Update(float dt);
    // The chat asks for the ending film.
    void OnCGPlay();
    // Unlocks the ending's achievements, picks its film and reports the ending.
    void CreatCGIns();
    // The film has played.
    void CGCallBack();
    void StartEndCredits();
    void SetTexts();
    // Hides the credits and ends the sequence (a new game in place).
    void Close();
    // From the fade to the film until the credits are closed.
    bool Running() const { return phase_ != Phase::Idle; }

    Component *Fade = nullptr, *Win_EndCredits = nullptr, *Label_Content = nullptr, *Btn_EndRestart = nullptr,
              *Btn_EndShare = nullptr;
    engine::ui::Transition *Trs_FadeIn = nullptr, *Trs_FadeOut = nullptr, *Trs_End = nullptr;

private:
    enum class Phase { Idle, FadeIn, Film, FadeBack, FadeOut, Credits };
    enum class Step { Idle, Wait, Type, Pause };
    void OnFilmStart();
    void OnFadedBack();
    void NextParagraph();
    void AppendCharacter();
    void EndTyping();
    void OnCreditsEnd();
    // The share button: the screen and the ending's title saved, and where they went.
    void ShareEnding();

    Panel_GameMain& panel_;
    Phase phase_ = Phase::Idle;
    engine::Node* film_ = nullptr;
    float filmLeft_ = 0.0f, fadeBack_ = 0.0f, fadeFrom_ = 0.0f;
    Step step_ = Step::Idle;
    float wait_ = 0.0f;
    int paragraph_ = 0;
    std::vector<std::string> paragraphs_;
    std::string target_;
    std::size_t typed_ = 0;
};

// The culture menu over the view page and the culture window with its strike.
class CultureWindows {
public:
    using Component = engine::ui::Component;
    static constexpr int kButtons = 5;
    static constexpr int kTags = 8;
    explicit CultureWindows(Panel_GameMain& panel) : panel_(panel) {}

    void Bind();
    // Every frame: the menu follows the view page; from the seventh star on the open
    // window's countdowns, its strike button and the menu's notification.
    void Update();
    void ShowDeterMenu(bool IsShow);
    void SetCultureMenu();
    void SetCultureWin(int Index);
    void UpdataCultureWin();
    void ShowDeterWin(bool IsShow);
    void RstCulture(bool IsClose);
    void TagClick(const std::string& info);
    void RefreshCulture();
    // The language changed: the open culture and the notification are drawn again.
    void ChangeLG();

    Component *Menu = nullptr, *Btn_DeterMeun = nullptr, *Win_Deterrence = nullptr, *Win_Info = nullptr;
    Component* Btn_Deters[kButtons] = {};
    engine::ui::Controller* Ctr_AttackState = nullptr;
    engine::ui::Transition *Trs_MenuPop = nullptr, *Trs_MenuPush = nullptr, *Trs_DeterPop = nullptr,
                           *Trs_DeterPush = nullptr, *Trs_DeterGuide = nullptr;
    // The panel's menu state: slid out, the culture in the window (-1 none), the notification drawn last.
    bool IsShowDeter = false;
    int CurDeterIndex = -1;
    int PreMenuIndex = -1;

private:
    void MenuClick();
    void CloseClick();
    void ConfirmStrike();
    void DrawMenuTip();
    bool StrikeReady() const;
    Component* Part(const char* name) const;
    Panel_GameMain& panel_;
};

// The rewarded-ad offers: the production multiplier, the offline bonus, instant earnings and
// the chapter unlock, with their buttons and the failure notice.
class AdWindows {
public:
    using Component = engine::ui::Component;
    explicit AdWindows(Panel_GameMain& panel) : panel_(panel) {}

    void Bind();
    // Every frame: the multiplier's countdown, the instant-earnings timers, the buttons' page.
    void Update(float dt);
    void ShowAdvMulBtn(bool Show);
    void ShowWinAdv(bool show);
    void ChangeAdv(bool IsDefault);
    void UpdataAdv();
    void RefreshAdv();
    void RstWinAdv();
    void ShowAdvCountDown(bool isShow);
    void ShowAdvOffLine(bool IsShow, long long offEaring);
    void ShowAdvRTBtn(bool IsShow);
    void SetAdvRT(float dt);
    void ShowAdvRT(bool IsShow);
    void ShowAdvUnlock(bool IsShow, bool Isinit);
    void ShowWinUnlock(bool show);
    void RefreshUnlockTxt();
    void RefreshUnlockBtn();
    void UpdataUnlock();
    // A new game in place: the windows and the instant-earnings button close.
    void OnRestart();

    Component *Btn_AdvClick = nullptr, *Btn_AdvUnlock = nullptr, *Btn_AdvRT = nullptr, *Buttons = nullptr;
    Component *Win_Advertising = nullptr, *Win_AdvUnlock = nullptr, *Win_AdvOffLine = nullptr, *Win_AdvRT = nullptr;
    engine::ui::Transition *Trs_BtnTwinkle = nullptr, *Trs_AdvFailed = nullptr;
    float AdvRTTimer = 0.0f, AdvRTLife = 0.0f;
    int AdvRTShowCount = 0;

private:
    void Failed();
    void Report(const char* type, const char* source, const char* positionType) const;
    void Enable(Component* button, bool on);
    void UnlockClick();
    void WriteAdvTexts();
    Panel_GameMain& panel_;
    bool rtTaskPending_ = false;
    float rtTaskLeft_ = 0.0f;
};

// The guided tutorial: the 18 guide masks over the panel, the steps the panel's own state
// opens and closes every frame, the guide events, and the drag locks of the steps that keep the
// player on a page (Tutorial.cpp). The masks are switched by Panel_GameMain::ShowTipMask.
class Tutorial {
public:
    using Component = engine::ui::Component;
    static constexpr int kMasks = 18;
    static constexpr int kHints = 24;
    explicit Tutorial(Panel_GameMain& panel) : panel_(panel) {}

    // Moves the package's masks onto the root (above the windows) and texts their hints.
    void Bind();
    // Every frame: the building and multiplier steps, and each shown mask over its target.
    void Update(float dt);
    void SetTexts();
    // Sends guide event `id` (1-14) to the event log.
    void SendGuideEvent(int id);
    // A mask turned visible: its guide event, when it has one.
    void OnMaskShown(int index);
    // The panel's steps that start or end on a press.
    void OnFirstCollect();
    void OnPageRight(int pageBefore);
    void OnCollectionOpened();
    void OnReturnCentre();
    void OnSettingsButton();
    void OnAchievementsOpened();
    // A new game in place: every mask hidden and every drag the tutorial held released.
    void OnRestart();
    // Where mask `index` points (null: it has no target on screen now).
    Component* Target(int index) const;
    // The guide event ids sent so far, in order.
    const std::vector<int>& SentEvents() const { return sent_; }
    // The mask drawn now (0: none); other shown masks wait undrawn.
    int Drawn() const;

private:
    void UpdateBuildStep();
    void UpdateMultiplierStep();
    // Lays mask `mask` over `target`; its hint card keeps clear of the hole, the hand and the
    // buttons of `window` (the open window the target is in; null on the panel itself).
    void Place(Component& mask, const Component* target, const Component* window);
    void LockPages(bool locked);
    void LockBuildList(bool locked);
    Component* Mask(int index) const;
    Panel_GameMain& panel_;
    bool buildLock_ = false;
    float pulse_ = 0.0f;
    // When each mask was last shown (1-18), for the choice of the one drawn.
    int shownAt_[kMasks + 1] = {};
    int shownCount_ = 0;
    std::vector<int> sent_;
};

// Keyboard navigation of the panel's windows (KeyboardFocus.cpp): Tab and the arrow keys move
// a visible focus ring between the buttons of the top window (or of the main panel when no
// window is open), Enter and Space press the focused button, Escape closes the top window (or
// answers a dialog with its cancel button).
class KeyboardFocus {
public:
    using Component = engine::ui::Component;
    explicit KeyboardFocus(Panel_GameMain& panel) : panel_(panel) {}

    void Bind();
    // Every frame: the ring follows the focused button, or hides when it is gone.
    void Update();
    bool OnKey(const engine::ui::KeyEvent& event);
    // The window keys act on now: the topmost open pop-up or window of the root ("win_…"), the
    // settings page, or the panel's root.
    Component* TopWindow() const;
    // The buttons of `window` that can be pressed, in reading order (rows top to bottom).
    static std::vector<Component*> Focusable(const Component& window);
    Component* Focused() const { return focused_; }

private:
    void Move(int step);
    bool Cancel(Component& window);
    Panel_GameMain& panel_;
    Component* focused_ = nullptr;
    Component* focusWindow_ = nullptr;
    Component* ring_ = nullptr;
};

// The player's text size (TextSize.cpp): a preference, not part of the save.
namespace textsize {
enum class Size { Small = 0, Normal = 1, Large = 2 };
inline constexpr std::string_view kPrefKey = "ui.text_size";
// The factor on every font size.
float Scale(Size size);
// The saved choice (Normal when none or unreadable).
Size Saved();
// Sets the toolkit's text scale for `size` and lays every text under `root` out again.
void Use(Size size, engine::ui::Component* root);
// Saves the choice in the preferences and uses it.
void Apply(Size size, engine::ui::Component* root);
}  // namespace textsize

// The small windows: the app-rating window, the age notice, the New Year greeting, the preview
// of the next chapter, the revert overlay's texts and the window of the legal documents, which
// the settings page and the consent screens share (NoticeWindows.cpp).
class NoticeWindows {
public:
    using Component = engine::ui::Component;
    explicit NoticeWindows(Panel_GameMain& panel) : panel_(panel) {}

    void Bind();
    void SetTexts();
    void ShowWinAppComment(bool isShow);
    void ShowWinAgeTip(bool isShow);
    // The greeting's time check with the time `utcSeconds`.
    void OnNetTime(double utcSeconds);
    void PlayPrevue();
    void PlayRevertTexts();
    // Opens the privacy policy (false: the user agreement) through the consent kit.
    void ShowDocument(bool privacy);
    // The one document window of the game, in front of everything (the consent screens too).
    void ShowDocument(std::string_view title, std::string_view text, bool scrollToTop);
    void CloseDocument();

    Component *Win_AppComment = nullptr, *Win_AgeTip = nullptr, *Win_Prevue = nullptr, *Win_Revert = nullptr,
              *Win_Document = nullptr;

private:
    Panel_GameMain& panel_;
};

// The sponsor card of the game's own ad network, over the whole window: it is the house
// network's view and passes it the frame time.
class HouseAdWindow final : public HouseAdView {
public:
    using Component = engine::ui::Component;
    explicit HouseAdWindow(Panel_GameMain& panel) : panel_(panel) {}
    ~HouseAdWindow() override;
    HouseAdWindow(const HouseAdWindow&) = delete;
    HouseAdWindow& operator=(const HouseAdWindow&) = delete;

    // Finds the card and becomes the house network's view.
    void Bind();
    void Update(float dt);
    void OpenCard(const HouseAdCard& card, float seconds) override;
    void UpdateCard(float secondsLeft, bool closable) override;
    void CloseCard() override;

    Component *Win_HouseAd = nullptr, *Btn_Close = nullptr;

private:
    Panel_GameMain& panel_;
    float seconds_ = 0.0f;
};

// The windows of the panel together.
class PanelWindows {
public:
    explicit PanelWindows(Panel_GameMain& panel);
    ~PanelWindows();
    PanelWindows(const PanelWindows&) = delete;
    PanelWindows& operator=(const PanelWindows&) = delete;
    // Puts the package's windows on the root and binds them.
    void Bind();
    void Update(float dt);
    // A new game in place.
    void OnRestart();

    PanelDialogs Dialogs;
    SettingsPage Settings;
    EndingSequence Ending;
    CultureWindows Culture;
    AdWindows Ads;
    SidePages Side;
    AchieveView Achieve;
    HouseAdWindow HouseAd;
    NoticeWindows Notices;
    Tutorial Guide;
    KeyboardFocus Keys;

private:
    void Mount(const char* name, const char* item);
    Panel_GameMain& panel_;
};
