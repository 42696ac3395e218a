// The pop-up event window with its three answers, the warning pop-up, the tip window and
// the two-button confirmation window.
#include <algorithm>
#include <array>

#include "core/UIManager.h"
#include "engine/ui/Root.h"
#include "game/DataManager.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;

namespace {

constexpr const char* kPopButtons[3] = {"btn_1", "btn_2", "btn_3"};

// The event's texts are language keys; a text the table lacks shows the key itself.
std::string Localised(const std::string& key) {
    const std::string text = PanelTexts::Text(key);
    return text.empty() ? key : text;
}

// The answers take the card's last places, so an event with fewer than three leaves no gap
// under them: the three buttons trade their places, the hidden ones taking the first.
void StackAnswers(ui::Component* window) {
    std::array<ui::Component*, 3> buttons{};
    std::array<float, 3> places{};
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        buttons[k] = Find(window, kPopButtons[k]);
        if (!buttons[k])
            return;
        places[k] = buttons[k]->y();
    }
    std::sort(places.begin(), places.end());
    std::size_t hidden = 0;
    for (ui::Component* b : buttons) hidden += b->visible() ? 0 : 1;
    std::size_t nextHidden = 0, nextShown = hidden;
    for (ui::Component* b : buttons) b->SetY(places[b->visible() ? nextShown++ : nextHidden++]);
}

}  // namespace

void PanelDialogs::Bind() {
    Component* root = panel_.CMP;
    Win_PopEvent = Find(root, "win_PopEvent");
    Win_Warning = Find(root, "win_Warning");
    Win_Tip = Find(root, "win_Tip");
    Win_Ex = Find(root, "win_Ex");
    Img_BlackOut = Find(root, "img_BlackOut");
    for (Component* window : {Win_PopEvent, Win_Warning, Win_Tip, Win_Ex, Img_BlackOut}) Show(window, false);
    if (Component* close = Find(Win_Warning, "btn_Close")) {
        close->OnClick([this](Component&) {
            if (Win_Warning && UIManager::Instance().Root().HasPopup(*Win_Warning))
                UIManager::Instance().Root().HidePopup(*Win_Warning);
            Show(Win_Warning, false);
        });
    }
    if (Component* close = Find(Win_Tip, "btn_Close"))
        close->OnClick([this](Component&) { Show(Win_Tip, false); });
}

const Item_PopEvent* PanelDialogs::Event(int id) const {
    for (const auto& event : panel_.DataInstance->AllPopEventInfo)
        if (event->ID == id)
            return event.get();
    return nullptr;
}

void PanelDialogs::Update() {
    const int wanted = panel_.CurData->CurPopEventIdnex;
    if (wanted == CurPopEventWinIndex)
        return;
    if (wanted < 0)
        RstWinPop();
    else
        SetCurPopEventWin();
}

void PanelDialogs::SetCurPopEventWin() {
    const int id = panel_.CurData->CurPopEventIdnex;
    if (!Event(id)) {
        // An event the table no longer has cannot be answered: it is dropped, not retried.
        panel_.CurData->CurPopEventIdnex = -1;
        RstWinPop();
        return;
    }
    CurPopEventWinIndex = id;
    RefreshPop();
    for (int k = 0; k < 3; ++k)
        if (Component* button = Find(Win_PopEvent, kPopButtons[k]))
            button->OnClick([this, k](Component&) { ClickPop(k); });
    Show(Win_PopEvent, true);
}

void PanelDialogs::RefreshPop() {
    const Item_PopEvent* event = Event(CurPopEventWinIndex);
    if (!event || !Win_PopEvent)
        return;
    SetIcon(Find(Win_PopEvent, "lod_Icon"), event->ResUrl);
    SetText(Find(Win_PopEvent, "txt_Title"), Localised(event->Title));
    SetText(Find(Win_PopEvent, "txt_Content"), Localised(event->Content));
    const std::string* titles[3] = {&event->BtnTitle_1, &event->BtnTitle_2, &event->BtnTitle_3};
    for (int k = 0; k < 3; ++k) {
        Component* button = Find(Win_PopEvent, kPopButtons[k]);
        SetText(button, titles[k]->empty() ? std::string() : Localised(*titles[k]));
        Show(button, !titles[k]->empty());
    }
    StackAnswers(Win_PopEvent);
}

void PanelDialogs::ClickPop(int button) {
    const Item_PopEvent* event = Event(CurPopEventWinIndex);
    std::function<void()> action;
    if (event)
        action = button == 0 ? event->ClickEvent_1 : button == 1 ? event->ClickEvent_2 : event->ClickEvent_3;
    // The handlers stay bound while the window is hidden (one of them runs right now); the
    // next event binds them again.
    Show(Win_PopEvent, false);
    panel_.CurData->CurPopEventIdnex = -1;
    CurPopEventWinIndex = -1;
    if (action)
        action();
}

void PanelDialogs::RstWinPop() {
    Show(Win_PopEvent, false);
    CurPopEventWinIndex = -1;
}

void PanelDialogs::PopWinWarning(const std::string& info) {
    if (!Win_Warning)
        return;
    SetText(Find(Win_Warning, "title"), info);
    SetText(Find(Win_Warning, "btn_Close"), PanelTexts::Text("tx_UIAdvertising_Close"));
    Show(Win_Warning, true);
    engine::ui::Root& root = UIManager::Instance().Root();
    root.ShowPopup(*Win_Warning, root.width() / 2, root.height() * 0.4f);
}

void PanelDialogs::ShowWinTip(const std::string& info) {
    SetText(Find(Win_Tip, "title"), info);
    SetText(Find(Win_Tip, "btn_Close"), PanelTexts::Text("tx_UIAdvertising_Close"));
    Show(Win_Tip, true);
}

void PanelDialogs::ShowWinEx(bool isShow, const std::string& content, const std::string& btnStr1,
                             const std::string& btnStr2, std::function<void()> btnEvent1) {
    Show(Win_Ex, isShow);
    Show(Img_BlackOut, isShow);
    if (!isShow || !Win_Ex)
        return;
    SetText(Find(Win_Ex, "title"), content);
    auto hide = [this] {
        Show(Win_Ex, false);
        Show(Img_BlackOut, false);
    };
    if (Component* confirm = Find(Win_Ex, "btn_Confirm")) {
        SetText(confirm, btnStr1);
        confirm->OnClick([hide, event = std::move(btnEvent1)](Component&) {
            // Copies: the event may open the window again, which rebinds this handler.
            const auto run = event;
            const auto close = hide;
            close();
            if (run)
                run();
        });
    }
    if (Component* close = Find(Win_Ex, "btn_Close")) {
        SetText(close, btnStr2);
        close->OnClick([hide](Component&) { hide(); });
    }
}
