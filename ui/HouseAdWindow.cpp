// The sponsor card of the house ad network: texts of the card's language keys, the art in
// the card's accent colour, the countdown and the close button once the card may close.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Format.h"
#include "engine/ui/Types.h"
#include "engine/ui/Widgets.h"
#include "services/HouseAdNetwork.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;

namespace {

// Shows one sponsor card on behalf of HouseAdNetwork, to which Bind registers the window as its
// view. Update passes the frame time to the network, and the close button only sends it a request,
// so the window does not hide itself on a click. OpenCard fills the card and keeps its full
// length, from which UpdateCard works out the wait and the progress.
constexpr const char* kAccentParts[] = {"art_Planet", "art_Glow"};

// Rounds up, so 4.2 reads "5" and "0" appears only when no time is left; negative values count as
// 0.
std::string Seconds(float seconds) {
    return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, seconds))));
}

}  // namespace

HouseAdWindow::~HouseAdWindow() {
    // The view pointer must not outlive the window, and the check keeps Instance() from being
    // called when there is no network.
    if (HouseAdNetwork::Exists())
        HouseAdNetwork::Instance().SetView(nullptr);
}

void HouseAdWindow::Bind() {
    Win_HouseAd = Find(panel_.CMP, "win_HouseAd");
    // Without the card in the layout no view is registered, and Update does not tick the network
    // either.
    if (!Win_HouseAd)
        return;
    Btn_Close = Find(Win_HouseAd, "btn_Close");
    if (Btn_Close)
        Btn_Close->OnClick([](Component&) { HouseAdNetwork::Instance().RequestClose(); });
    Show(Win_HouseAd, false);
    HouseAdNetwork::Instance().SetView(this);
}

void HouseAdWindow::Update(float dt) {
    if (Win_HouseAd && HouseAdNetwork::Exists())
        HouseAdNetwork::Instance().Tick(dt);
}

void HouseAdWindow::OpenCard(const HouseAdCard& card, float seconds) {
    seconds_ = seconds;
    SetText(Find(Win_HouseAd, "txt_Label"), PanelTexts::Text("tx_HouseAd_Label"));
    SetText(Find(Win_HouseAd, "txt_Title"), PanelTexts::Text(card.titleKey));
    SetText(Find(Win_HouseAd, "txt_Body"), PanelTexts::Text(card.bodyKey));
    SetText(Find(Win_HouseAd, "txt_Sponsor"), PanelTexts::Text(card.sponsorKey));
    SetText(Btn_Close, PanelTexts::Text("tx_HouseAd_Skip"));
    if (const auto accent = engine::ui::ParseColor(card.accent)) {
        for (const char* part : kAccentParts) {
            if (Component* c = Find(Win_HouseAd, part)) {
                engine::ui::Color color = *accent;
                // The art keeps its own alpha and takes only the hue, so a translucent part stays
                // translucent.
                color.a = c->color().a;
                c->SetColor(color);
            }
        }
        if (auto* ring = Find<engine::ui::Graph>(Win_HouseAd, "art_Ring"))
            ring->SetLine(8, *accent);
        if (Component* sponsor = Find(Win_HouseAd, "txt_Sponsor"))
            sponsor->SetColor(*accent);
    }
    Show(Btn_Close, false);
    // Countdown and bar are filled before the window appears, so values of an earlier card are not
    // seen.
    UpdateCard(seconds, false);
    Show(Win_HouseAd, true);
}

void HouseAdWindow::UpdateCard(float secondsLeft, bool closable) {
    SetText(Find(Win_HouseAd, "txt_Countdown"),
            engine::Format(PanelTexts::Text("tx_HouseAd_Countdown"), Seconds(secondsLeft)));
    // The time already shown is the full length minus the rest: 15 seconds with 12 left means 3
    // have passed, and those come off kCloseAfter.
    const float untilClose = HouseAdNetwork::kCloseAfter - (seconds_ - secondsLeft);
    SetText(Find(Win_HouseAd, "txt_Wait"),
            closable ? std::string() : engine::Format(PanelTexts::Text("tx_HouseAd_Wait"), Seconds(untilClose)));
    Show(Btn_Close, closable);
    if (auto* bar = Find<engine::ui::ProgressBar>(Win_HouseAd, "prg_Time"))
        bar->SetValue(seconds_ > 0 ? 100.0 * (seconds_ - secondsLeft) / seconds_ : 100.0);
}

void HouseAdWindow::CloseCard() {
    Show(Win_HouseAd, false);
}
