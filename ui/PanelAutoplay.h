#pragma once
// The built-in player's hands on the main panel: taps, answers and purchases become
// clicks on the panel's components (found by name, hit-tested by the toolkit like a
// pointer), so that a play-through in a window can be watched and tested.
//
// To buy, the hands turn to the project page and the item's tab, scroll the entry into
// view, expand it when its buy button is hidden and click that button; to answer they
// turn to the chat. After `dwellSeconds` on another page they go back to the chat, so a
// watcher mostly reads the story. What a click achieved is read back from the game.
#include "game/autoplay/AutoplayHands.h"

class Panel_GameMain;
namespace engine::ui {
class Component;
class Root;
}  // namespace engine::ui

class PanelAutoplay : public AutoplayHands {
public:
    PanelAutoplay(Panel_GameMain& panel, engine::ui::Root& root, double dwellSeconds = 1.5)
        : panel_(panel), root_(root), dwell_(dwellSeconds) {}

    bool Tap() override;
    PurchaseOutcome BuyPlan(int id, std::function<void()> onAdFailed) override;
    PurchaseOutcome BuyUpgrade(int id) override;
    PurchaseOutcome BuyBuild(int id) override;
    bool Answer(int row) override;

    // Once per frame with the run time: returns to the chat after a stay elsewhere.
    void Step(double now);
    // Turns back to the chat at once.
    void GoHome();
    // Clicks made so far (every successful press of a component).
    int Clicks() const { return clicks_; }

private:
    enum class Tab { Build = 0, Plan = 1, Upgrade = 2 };
    PurchaseOutcome Buy(Tab tab, int id);
    bool TurnToPage(int page);
    bool Press(engine::ui::Component* target);

    Panel_GameMain& panel_;
    engine::ui::Root& root_;
    double dwell_;
    double now_ = 0.0;
    double homeAt_ = -1.0;
    int clicks_ = 0;
};
