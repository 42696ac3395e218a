/*
 * Checks timed animations on the fixture's Screen: tweens, label hooks, loops, pause, stop and
 * reverse, plus controller pages that switch child properties. Time moves when a test calls
 * Frames, so the expected values follow from the seconds passed and the key frames in the package
 * JSON. The root owns the screen; the fixture's pointers into it are plain observers.
 */
#include "UiFixture.h"

#include <vector>

using namespace engine::ui;

namespace {

class TransitionTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        screen = &Screen();
        show = screen->GetTransition("trs_Show");
        ASSERT_TRUE(show);
        mode = screen->GetChild("txt_Mode");
        popup = screen->GetChild("win_Popup");
    }
    Component* screen = nullptr;
    Transition* show = nullptr;
    Component* mode = nullptr;
    Component* popup = nullptr;
};

TEST_F(TransitionTest, KeyFramesTweenAndSwitchVisibilityOnTheTimeLine) {
    show->Play();
    EXPECT_TRUE(show->playing());
    EXPECT_FLOAT_EQ(mode->alpha(), 0);
    EXPECT_FALSE(popup->visible());
    Frames(1, 0.3f);
    EXPECT_NEAR(mode->alpha(), 0.3f, 1e-4);
    EXPECT_TRUE(popup->visible()) << "the visible key frame at 0.25 s has passed";
    // The position tween had no "from": it starts where the button was.
    Component* button = screen->GetChild("btn_Under");
    // 390 is its x in the package JSON and the target is 0, so 0.3 s into the 1 s tween x is 273.
    EXPECT_NEAR(button->x(), 390 * 0.7f, 0.01f);
    Frames(1, 0.8f);
    EXPECT_FALSE(show->playing());
    EXPECT_FLOAT_EQ(mode->alpha(), 1);
    EXPECT_FLOAT_EQ(button->x(), 0);
}

TEST_F(TransitionTest, LabelHooksRunOnceWhenPassedAndCanBeReplaced) {
    std::vector<std::string> calls;
    show->SetHook("Back", [&] { calls.push_back("first"); });
    show->SetHook("Back", [&] { calls.push_back("second"); });
    bool completed = false;
    show->Play([&] { completed = true; });
    // The label is at 0.5 s. The frames end at 0.49, 0.51, 0.71 and 1.21 s, so the second crosses
    // it and the third must not fire it again.
    Frames(1, 0.49f);
    EXPECT_TRUE(calls.empty());
    Frames(1, 0.02f);
    Frames(1, 0.2f);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_FALSE(completed);
    Frames(1, 0.5f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(calls.size(), 1u);
    // One long frame passes the label and the end together: the hook runs before completion.
    calls.clear();
    std::vector<std::string> order;
    show->SetHook("Back", [&] { order.push_back("Back"); });
    show->Play([&] { order.push_back("done"); });
    Frames(1, 5.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"Back", "done"}));
}

TEST_F(TransitionTest, AHookMayPlayAnotherTransitionOrStopItsOwn) {
    Transition* loop = screen->GetTransition("trs_Loop");
    show->SetHook("Back", [&] {
        loop->Play();
        show->Stop(false, false);
    });
    show->Play();
    // One frame runs from 0 across the label at 0.5 s; alpha ends at the frame's 0.6, not at the
    // label's 0.5.
    Frames(1, 0.6f);
    EXPECT_FALSE(show->playing());
    EXPECT_TRUE(loop->playing());
    EXPECT_NEAR(mode->alpha(), 0.6f, 1e-4) << "stopped without completing keeps the values shown";
}

TEST_F(TransitionTest, StopToCompleteSetsTheEndStateAndReportsOnlyWhenAsked) {
    bool completed = false;
    show->Play([&] { completed = true; });
    Frames(1, 0.1f);
    // The first argument asks for the end state, the second for the completion callback.
    show->Stop(true, false);
    EXPECT_FLOAT_EQ(mode->alpha(), 1);
    EXPECT_TRUE(popup->visible());
    EXPECT_FALSE(completed);
    show->Play([&] { completed = true; });
    show->Stop(true, true);
    EXPECT_TRUE(completed);
}

TEST_F(TransitionTest, ReverseRunsFromTheEndAndRestoresTheStart) {
    show->Play();
    Frames(1, 2.0f);
    ASSERT_TRUE(popup->visible());
    show->PlayReverse();
    // Going back 0.5 s from the end leaves the time line past the 0.25 s key frame, so the popup
    // still shows.
    Frames(1, 0.5f);
    EXPECT_NEAR(mode->alpha(), 0.5f, 1e-4);
    EXPECT_TRUE(popup->visible());
    Frames(1, 0.5f);
    EXPECT_FALSE(show->playing());
    EXPECT_FLOAT_EQ(mode->alpha(), 0);
    EXPECT_FALSE(popup->visible()) << "the visible key frame undone";
}

TEST_F(TransitionTest, LoopsRepeatUntilStoppedAndPauseHoldsTheTimeLine) {
    Transition* loop = screen->GetTransition("trs_Loop");
    loop->Play();
    Frames(1, 1.2f);  // two full rounds and a fifth
    EXPECT_TRUE(loop->playing());
    // A round takes 0.5 s over 100 units: the 0.2 s after two rounds give 40.
    EXPECT_NEAR(mode->x(), 40, 0.01f);
    loop->SetPaused(true);
    Frames(10);
    EXPECT_NEAR(mode->x(), 40, 0.01f);
    loop->SetPaused(false);
    Frames(1, 0.1f);
    EXPECT_NEAR(mode->x(), 60, 0.01f);
    loop->Stop(false);
    EXPECT_FALSE(loop->playing());
    EXPECT_EQ(PlayingTransitionCount(), 0);
}

TEST_F(TransitionTest, DestroyedOwnersTakeTheirPlayingTransitionsAlong) {
    show->Play();
    // From here on show, mode and popup point to destroyed objects, so the test touches only the
    // root and the global count.
    root->RemoveChild(*screen);
    EXPECT_EQ(PlayingTransitionCount(), 0);
    Frames(5);
}

TEST_F(TransitionTest, ControllerPagesDriveGearsOfTheChildren) {
    Controller* ctr = screen->GetController("ctr_Mode");
    ASSERT_TRUE(ctr);
    auto* text = static_cast<engine::ui::Component*>(mode);
    // Page 1 is in the gear's visible list and sets alpha 0.5; page 2 is not in that list, so the
    // text hides.
    ctr->setSelectedIndex(1);
    EXPECT_TRUE(text->visible());
    EXPECT_FLOAT_EQ(text->alpha(), 0.5f);
    ctr->setSelectedIndex(2);
    EXPECT_FALSE(text->visible());
    int changes = 0;
    ctr->SetOnChanged([&](Controller& c) {
        ++changes;
        EXPECT_EQ(c.selectedIndex(), 0);
    });
    ctr->setSelectedIndex(7);  // no such page
    EXPECT_EQ(ctr->selectedIndex(), 2);
    // Had index 7 been taken, previousIndex would be 7 and the callback would have counted twice.
    ctr->setSelectedIndex(0);
    EXPECT_TRUE(text->visible());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ctr->previousIndex(), 2);
}

}  // namespace
