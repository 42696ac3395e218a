#pragma once
// The built-in player's hands on the main panel: taps, answers and purchases become
// clicks on the panel's components (found by name, hit-tested by the toolkit like a
// pointer), so that a play-through in a window can be watched and tested.
//
// To buy, the hands turn to the project page and the item's tab, scroll the entry into
// view, expand it when its buy button is hidden and click that button; to answer they
// turn to the chat. After `dwellSeconds` on another page they rest on the view page, where
// the ark can be watched (on the chat while the view page is not yet open). What a click
// achieved is read back from the game. The steps of the guided tutorial that ask for a single
// press (the chapter unlock, the free first multiplier; in a later round the settings and the
// achievements) are followed as a player would.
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

    // Once per frame with the run time: answers an open pop-up event, starts the next round
    // from the end credits, closes reading windows, warnings and notices once read, and turns
    // to the resting page after a stay elsewhere.
    void Step(double now);
    // Turns to the resting page at once.
    void Rest();
    // Clicks made so far (every successful press of a component).
    int Clicks() const { return clicks_; }

private:
    enum class Tab { Build = 0, Plan = 1, Upgrade = 2 };
    PurchaseOutcome Buy(Tab tab, int id);
    bool TurnToPage(int page);
    // The view page once it is open, else the chat.
    int RestingPage() const;
    bool Press(engine::ui::Component* target);
    // Presses what an open window waits for after a read; true while a window holds the panel.
    bool AnswerWindows(double now);
    // Follows a tutorial step that asks for one press, after a read; true while it does.
    bool FollowGuide(double now);

    Panel_GameMain& panel_;
    engine::ui::Root& root_;
    double dwell_;
    double now_ = 0.0;
    double homeAt_ = -1.0;
    double readingSince_ = -1.0;
    double guideSince_ = -1.0;
    int clicks_ = 0;
};
