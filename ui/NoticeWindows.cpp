// The small windows: the app-rating window, the age notice with its badge, the New Year
// greeting, the preview of the next chapter, the texts of the revert overlay and the window
// of the legal documents (the privacy policy and the user agreement of the consent kit, opened
// from the settings page and from the consent screens).
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/ui/ScrollPane.h"
#include "game/DataManager.h"
#include "services/ConsentFlow.h"
#include "services/ServiceSettings.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;

namespace {

// The greeting's window: 11 to 18 February 2021, whole days in UTC+8.
constexpr double kNewYearFrom = 1612972800.0;
constexpr double kNewYearTo = 1613663999.0;

struct FixedText {
    const char* part;
    const char* key;
};
constexpr FixedText kOverlayTexts[] = {
    {"txt_Prevue_1", "tx_UIPrevue_1"}, {"txt_Prevue_2", "tx_UIPrevue_2_2"}, {"txt_Prevue_3", "tx_UIPrevue_3_2"},
    {"txt_Prevue_4", "tx_UIPrevue_4"}, {"txt_Revert_1", "tx_UIRevert_1"},   {"txt_Revert_2", "tx_UIRevert_2"},
    {"txt_Revert_3", "tx_UIRevert_3"},
};

void OnClick(engine::ui::Component* c, std::function<void()> action) {
    if (c)
        c->OnClick([action = std::move(action)](engine::ui::Component&) { action(); });
}

}  // namespace

void NoticeWindows::Bind() {
    Component* root = panel_.CMP;
    Win_AppComment = Find(root, "win_AppComment");
    Win_AgeTip = Find(root, "win_AgeTip");
    Win_Prevue = Find(root, "win_Prevue");
    Win_Revert = Find(root, "win_Revert");
    Win_Document = Find(root, "win_Document");
    for (Component* window : {Win_AppComment, Win_AgeTip, Win_Prevue, Win_Revert, Win_Document}) Show(window, false);
    if (Component* badge = root->GetChild("cmp_AgeTip")) {
        // The badge belongs to the main pages: the settings page and every window cover it.
        if (Component* page = panel_.Page_Setting; page && page->Parent() == root) {
            std::unique_ptr<Component> moved = root->RemoveChild(*badge);
            root->AddChildAt(std::move(moved), root->GetChildIndex(*page));
        }
        Show(badge, true);
    }
    OnClick(Find(root, "btn_AgeTip"), [this] { ShowWinAgeTip(true); });
    OnClick(Find(Win_AgeTip, "btn_Close"), [this] { ShowWinAgeTip(false); });
    OnClick(Find(Win_Document, "btn_Close"), [this] { CloseDocument(); });
    // The consent kit shows its documents in the open main panel's window (looked up at each
    // call, so that no panel outlives its use here).
    if (Win_Document)
        KoruManager::Instance().DocumentPanel = [](std::string_view title, std::string_view text, bool top) {
            auto* open = dynamic_cast<Panel_GameMain*>(UIManager::Exists() ? UIManager::Instance().CurPanel : nullptr);
            if (open && open->Windows)
                open->Windows->Notices.ShowDocument(title, text, top);
        };
    SetTexts();

    const PlayerData& d = *panel_.CurData;
    if (!d.IsTipNewYear && !d.IsNewYearChildCollected && panel_.DataInstance->CurStarIndex >= 2)
        OnNetTime(engine::Time().UtcSeconds());
}

void NoticeWindows::SetTexts() {
    for (const FixedText& t : kOverlayTexts) {
        Component* owner = std::string_view(t.part).starts_with("txt_Prevue") ? Win_Prevue : Win_Revert;
        SetText(Find(owner, t.part), PanelTexts::Text(t.key));
    }
    SetText(Find(Win_AgeTip, "label_Age"), PanelTexts::Text("tx_User_AgeTip"));
    SetText(Find(Win_AgeTip, "btn_Close"), PanelTexts::Text("tx_UIAdvertising_Close"));
    SetText(Find(Win_Document, "btn_Close"), PanelTexts::Text("tx_PanelMain_Return"));
    if (Visible(Win_AppComment))
        ShowWinAppComment(true);
}

void NoticeWindows::ShowWinAppComment(bool isShow) {
    Show(Win_AppComment, isShow);
    Show(panel_.Windows->Dialogs.Img_BlackOut, isShow || Visible(panel_.Windows->Dialogs.Win_Ex));
    if (!isShow || !Win_AppComment)
        return;
    auto hide = [this] { ShowWinAppComment(false); };
    SetText(Find(Win_AppComment, "title"), PanelTexts::Text("tx_Comment_Title"));
    SetText(Find(Win_AppComment, "txt_TipThanks"), PanelTexts::Text("tx_Comment_Thanks"));
    SetText(Find(Win_AppComment, "btn_Feedback"), PanelTexts::Text("tx_Comment_Feedback"));
    SetText(Find(Win_AppComment, "btn_Confirm"), PanelTexts::Text("tx_Comment_Confirm"));
    if (auto* input = Find<engine::ui::TextInput>(Win_AppComment, "txt_Input"))
        input->SetPrompt(PanelTexts::Text("tx_Comment_InputTip"));
    SetText(Find(Win_AppComment, "btn_Comment"), PanelTexts::Text("tx_Comment_Comment"));
    SetText(Find(Win_AppComment, "btn_Close"), PanelTexts::Text("tx_Comment_Close"));
    SetText(Find(Win_AppComment, "btn_End"), PanelTexts::Text("tx_Comment_End"));
    OnClick(Find(Win_AppComment, "btn_Comment"), [hide] {
        // No store page to send the player to on a desktop build.
        engine::Log::Info("app rating: no store page on this platform");
        hide();
    });
    OnClick(Find(Win_AppComment, "btn_Close"), hide);
    OnClick(Find(Win_AppComment, "btn_End"), hide);
}

void NoticeWindows::ShowWinAgeTip(bool isShow) {
    Show(Win_AgeTip, isShow);
}

void NoticeWindows::OnNetTime(double utcSeconds) {
    const GameManager* game = GameManager::Instance();
    const bool gm = game && game->IsGM;
    if (!gm && (utcSeconds < kNewYearFrom || utcSeconds > kNewYearTo))
        return;
    panel_.Windows->Dialogs.ShowWinTip(PanelTexts::Text("tx_User_TipNewYear"));
    panel_.CurData->IsTipNewYear = true;
}

void NoticeWindows::PlayPrevue() {
    Play(FindTransition(Win_Prevue, "trs_Prevue"));
}

void NoticeWindows::PlayRevertTexts() {
    Play(FindTransition(Win_Revert, "trs_RevertTexts"));
}

void NoticeWindows::ShowDocument(bool privacy) {
    // With an anti-addiction service the player's name and identity number leave the device,
    // and the consent kit's documents say so; without one the game's own translated texts,
    // which promise that nothing leaves it, are the true ones.
    if (!Services().antiHost.empty()) {
        KoruManager::Instance().ShowXieyi(privacy ? XieyiType::YSZC : XieyiType::YHXY);
        return;
    }
    ShowDocument(PanelTexts::Text(privacy ? "tx_User_Privacy" : "tx_User_UserAgreement"),
                 PanelTexts::Text(privacy ? "tx_User_PrivacyText" : "tx_User_AgreementText"), true);
}

void NoticeWindows::ShowDocument(std::string_view title, std::string_view text, bool scrollToTop) {
    if (!Win_Document)
        return;
    SetText(Find(Win_Document, "title"), std::string(title));
    Component* content = Find(Win_Document, "label_Content");
    SetText(content, std::string(text));
    if (scrollToTop && content && content->scrollPane())
        content->scrollPane()->ScrollTop(false);
    if (Component* parent = Win_Document->Parent()) {
        std::unique_ptr<Component> self = parent->RemoveChild(*Win_Document);
        parent->AddChild(std::move(self));
    }
    Show(Win_Document, true);
}

void NoticeWindows::CloseDocument() {
    Show(Win_Document, false);
}
