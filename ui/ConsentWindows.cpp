// The consent kit's windows over the main panel. Each is a component of the UI package
// put on the panel's root when first shown; the buttons answer the consent flow.
#include "ui/ConsentWindows.h"

#include <csignal>

#include "core/TimerManager.h"
#include "core/UIManager.h"
#include "engine/ui/Package.h"
#include "services/AntiAddiction.h"
#include "services/ConsentFlow.h"
#include "services/ConsentView.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;

namespace {

constexpr double kMessageSeconds = 3.0;

// Accepts a null component, so a window lacking one of its parts can still be bound, and wraps
// actions that have no use for the sender.
void OnClick(ui::Component* c, std::function<void()> action) {
    if (c)
        c->OnClick([action = std::move(action)](ui::Component&) { action(); });
}

// The root component owns the windows; this class keeps plain pointers to them and references to
// the panel and its root, so it must not be used after the panel is gone. A window is built on its
// first showing and reused from then on. One timer serves the message boxes of both the agreement
// and the identity check.
class ConsentWindows final : public ConsentView {
public:
    // The panel's CMP is dereferenced here, so it must not be null; MakeConsentWindows checks that
    // beforehand.
    explicit ConsentWindows(Panel_GameMain& panel) : panel_(panel), root_(*panel.CMP) {}
    // The pending task holds a plain pointer to a message box, so it is taken out of the timer
    // manager before this object goes.
    ~ConsentWindows() override { StopMessageTimer(); }

    void ShowPrivacyPanel() override {
        ui::Component* w = Window(privacy_, "Win_Privacy");
        if (!w)
            return;
        // The window survives closing, so its texts and handlers are set just once.
        if (!privacyBound_) {
            privacyBound_ = true;
            SetText(Find(w, "txt_Title"), std::string(XieyiData::YHXY_Title) + "与" + XieyiData::YSZC_Title);
            SetText(Find(w, "txt_Content"), std::string("请您阅读并同意") + RegexNameConst::YHXY + "和" +
                                                RegexNameConst::YSZC +
                                                "。我们只为实名认证和游戏体验使用您的信息。");
            SetText(Find(w, "btn_YHXY"), RegexNameConst::YHXY);
            SetText(Find(w, "btn_YSZC"), RegexNameConst::YSZC);
            SetText(Find(w, "btn_Agree"), "同意");
            SetText(Find(w, "btn_Reject"), "拒绝");
            OnClick(Find(w, "btn_YHXY"), [] { KoruManager::Instance().ShowXieyi(XieyiType::YHXY); });
            OnClick(Find(w, "btn_YSZC"), [] { KoruManager::Instance().ShowXieyi(XieyiType::YSZC); });
            OnClick(Find(w, "btn_Agree"), [] { KoruManager::Instance().OnPrivacyAgree(); });
            OnClick(Find(w, "btn_Reject"), [] { KoruManager::Instance().OnPrivacyReject(); });
        }
        // A message from an earlier showing must not greet the player when the window opens again.
        Show(Find(w, "txt_Msg"), false);
        Front(w);
    }
    // The window is only hidden and stays on the root, unlike the identity window, which is
    // removed.
    void ClosePrivacyPanel() override { Show(privacy_, false); }
    void ShowPrivacyMessage(std::string_view text) override { Message(privacy_, text); }

    // The game's one document window, shared with the settings page.
    void ShowDocument(std::string_view title, std::string_view text, bool scrollToTop) override {
        panel_.Windows->Notices.ShowDocument(title, text, scrollToTop);
    }

    void ShowAntiPanel() override {
        ui::Component* w = Window(anti_, "Win_Anti");
        if (!w)
            return;
        if (!antiBound_) {
            antiBound_ = true;
            SetText(Find(w, "txt_Title"), "实名认证");
            SetText(Find(w, "txt_Name_Label"), "姓名");
            SetText(Find(w, "txt_IdCard_Label"), "身份证号");
            SetText(Find(w, "btn_RZFUXY"), RegexNameConst::RZFUXY);
            SetText(Find(w, "btn_Confirm"), "确认");
            SetText(Find(w, "txt_Loading"), "认证中……");
            OnClick(Find(w, "btn_Tick"), [this] { Tick(!ticked_); });
            OnClick(Find(w, "btn_RZFUXY"), [this] {
                // The agreement of the check: reading it and closing it ticks the box.
                ShowDocument(RegexNameConst::RZFUXY, XieyiData::UserAgreement(), true);
                Tick(true);
            });
            OnClick(Find(w, "btn_Confirm"), [this] {
                // The tick state and both fields are read at the moment of the press and handed on
                // unchecked by this window; AntiManager decides what follows.
                AntiManager::Instance().OnConfirm(ticked_, TextOf(Find(anti_, "txt_Name")),
                                                  TextOf(Find(anti_, "txt_IdCard")));
            });
        }
        Show(Find(w, "txt_Msg"), false);
        Show(Find(w, "txt_Loading"), false);
        // Each opening starts with empty fields and no tick, so what was typed before does not
        // reappear.
        SetText(Find(w, "txt_Name"), "");
        SetText(Find(w, "txt_IdCard"), "");
        Tick(false);
        Front(w);
    }
    void DestroyAntiPanel() override {
        // The timer goes first, because its task may point to the message box of the window about
        // to be destroyed.
        StopMessageTimer();
        if (anti_) {
            if (ui::Component* parent = anti_->Parent())
                parent->RemoveChild(*anti_);
            anti_ = nullptr;
            // Clearing the flag along with the pointer makes the next ShowAntiPanel bind the newly
            // built window; otherwise its buttons would do nothing.
            antiBound_ = false;
        }
    }
    void ShowAntiMessage(std::string_view text) override { Message(anti_, text); }
    // This may be called when the identity window does not exist, in which case there is nothing
    // to show.
    void SetLoading(bool shown) override { Show(anti_ ? Find(anti_, "txt_Loading") : nullptr, shown); }

    void ShowMinorMsg() override {
        ui::Component* w = Window(minor_, "Win_Minor");
        if (!w)
            return;
        SetText(Find(w, "txt_Content"),
                "根据国家防沉迷规定，未成年人仅可在周五、周六、周日和法定节假日的20时至21时游戏。");
        SetText(Find(w, "btn_Close"), "退出游戏");
        OnClick(Find(w, "btn_Close"), [this] { CloseApp(); });
        Front(w);
    }
    // The frame loop stops after its current frame, as on a stop signal.
    void CloseApp() override { std::raise(SIGTERM); }
    bool HoldsGame() const override { return true; }

private:
    // The window `item`, put on the root the first time.
    ui::Component* Window(ui::Component*& slot, const char* item) {
        // `slot` is one of the window pointers of this class, passed by reference so that the
        // first call can fill it.
        if (slot)
            return slot;
        ui::Package* package = ui::GetPackage("MainPackage");
        // If the package or the component is missing the result is null, and the callers return
        // without showing anything.
        if (!package || !package->HasComponent(item))
            return nullptr;
        std::unique_ptr<ui::Component> window = package->CreateObject(item);
        window->SetName(item);
        window->SetPosition(0, 0);
        window->SetSize(root_.width(), root_.height());
        // The window takes the root's size now, and the relations make it follow later changes of
        // width and height.
        window->SetRelations(ui::RelWidth | ui::RelHeight);
        slot = &root_.AddChild(std::move(window));
        return slot;
    }
    // Shows `w` above everything else on the root.
    void Front(ui::Component* w) {
        // Taking the window out and adding it again makes it the last child, which is drawn on
        // top. Only the ownership moves, so the stored pointer stays valid.
        std::unique_ptr<ui::Component> self = root_.RemoveChild(*w);
        if (self)
            root_.AddChild(std::move(self));
        Show(w, true);
    }
    void Tick(bool ticked) {
        ticked_ = ticked;
        SetText(Find(anti_, "btn_Tick"), ticked ? "√" : "");
    }
    // The window's message box, hidden again after a few seconds.
    void Message(ui::Component* w, std::string_view text) {
        ui::Component* box = w ? Find(w, "txt_Msg") : nullptr;
        if (!box)
            return;
        SetText(box, std::string(text));
        Show(box, true);
        // Without this, an older task would hide the new message early: with messages at 0 and 2
        // seconds, the second would vanish at 3 instead of 5.
        StopMessageTimer();
        hideTask_ = std::make_shared<TimeTask>(kMessageSeconds, [box] { Show(box, false); });
        TimerManager::Instance().RegistTimeTask(hideTask_);
    }
    void StopMessageTimer() {
        // At shutdown the timer manager may already be gone, and asking for its instance then has
        // to be avoided.
        if (hideTask_ && TimerManager::Exists())
            TimerManager::Instance().LogoutTimeTask(hideTask_);
        hideTask_.reset();
    }

    Panel_GameMain& panel_;
    ui::Component& root_;
    ui::Component* privacy_ = nullptr;
    ui::Component* anti_ = nullptr;
    ui::Component* minor_ = nullptr;
    bool privacyBound_ = false;
    bool antiBound_ = false;
    bool ticked_ = false;
    TimeTaskPtr hideTask_;
};

}  // namespace

std::unique_ptr<ConsentView> MakeConsentWindows() {
    // A missing UI manager, no current panel and a panel of another class all lead to null here,
    // and so to no consent windows.
    auto* panel =
        dynamic_cast<Panel_GameMain*>(UIManager::Exists() ? UIManager::Instance().CurPanel : nullptr);
    if (!panel || !panel->CMP)
        return nullptr;
    return std::make_unique<ConsentWindows>(*panel);
}
