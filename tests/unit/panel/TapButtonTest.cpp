/*
 * Drives the centre button of the panel through pointer events and checks what a tap earns, how
 * holding it repeats the tap, and how the multiplier label fades. Set-up starts a game and runs it
 * until the button takes clicks; each test then presses the button or writes game data, lets
 * frames pass, and reads power, sounds and labels back. Hold results are divided by a tap measured
 * in the same test, so no fixed tap value is assumed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/InputEvent.h"
#include "tests/unit/panel/PanelFixture.h"
#include "ui/PanelTexts.h"

namespace {

using engine::ui::PointerEvent;
using engine::ui::PointerPhase;

// The opening, up to the moment the story lets the player tap.
class TapButtonTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Start();
        ASSERT_TRUE(RunUntil([&] { return DM().IsAllowClick && panelui::Visible(panel->Btn_Center); }, 60));
        Run(1.0f);
    }
    void Press(PointerPhase phase) {
        // The button's middle is taken to root units and then multiplied by the content scale,
        // which is what the pointer event expects. Down and Up are sent by separate calls so that
        // time can pass between them.
        const auto centre = panel->Btn_Center->LocalToGlobal(
            {panel->Btn_Center->width() / 2, panel->Btn_Center->height() / 2});
        const float scale = root->contentScale();
        root->OnPointer(PointerEvent{phase, centre.x * scale, centre.y * scale, 0});
    }
    // Power of one tap, measured by tapping.
    double TapValue() {
        const double before = DM().CurPower;
        EXPECT_TRUE(Click(panel->Btn_Center));
        return DM().CurPower - before;
    }
};

TEST_F(TapButtonTest, ATapAddsPowerAndClicks) {
    TakeSounds();
    const int clicks = Data().ClickNum;
    const double tap = TapValue();
    EXPECT_GT(tap, 0.0);
    EXPECT_EQ(Data().ClickNum, clicks + 1);
    const auto played = TakeSounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "Audio_MainBtn one-shot Click_Center at 1.000000"),
              played.end());
    Frame();
    EXPECT_EQ(TextOf("txt_Power"), PanelTexts::PowerText(DM().CurPower));
}

TEST_F(TapButtonTest, HoldingTapsAfterASecondThenEveryHalfSecond) {
    const double tap = TapValue();
    struct Case {
        float seconds;
        int taps;
    } cases[] = {{0.9f, 0}, {2.1f, 3}};
    for (const Case& c : cases) {
        const double before = DM().CurPower;
        Press(PointerPhase::Down);
        const double rate = DM().TotalRates;
        Run(c.seconds);
        Press(PointerPhase::Up);
        Frame();
        // Income earned while holding, and in the one frame after the release, is taken out first.
        // A hold of 2.1 s taps at 1.0, 1.5 and 2.0 s and clicks on release, so 4 taps; 0.9 s
        // leaves the release alone, so 1.
        const double gained = DM().CurPower - before - rate * (c.seconds + kFrame);
        EXPECT_NEAR(gained / tap, c.taps + 1, 0.2)
            << "held " << c.seconds << " s (the release counts as a click)";
        EXPECT_FALSE(panel->StartBtnTask);
        Run(1.0f);
    }
}

TEST_F(TapButtonTest, AFallingMultiplierFadesOutOverASecond) {
    DM().ClickMultiple = 2.0f;
    Frame();
    EXPECT_EQ(TextOf("txt_Multiple"), "\u00D72.00");
    EXPECT_FLOAT_EQ(panel->Txt_Multiple->alpha(), 1.0f);
    DM().CurData->ClickMultiple = 1.0f;
    DM().ClickMultiple = 1.0f;
    Run(0.5f);
    EXPECT_EQ(TextOf("txt_Multiple"), "\u00D71.00");
    EXPECT_NEAR(panel->Txt_Multiple->alpha(), 0.5f, 0.05f);
    // 1.1 s have passed by now, beyond the one-second fade, so the alpha must be 0 and not merely
    // near it.
    Run(0.6f);
    EXPECT_FLOAT_EQ(panel->Txt_Multiple->alpha(), 0.0f);
}

}  // namespace
