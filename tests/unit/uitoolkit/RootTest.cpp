/*
 * Drives a Root with pointer, key and text events and checks which component receives them. SetUp
 * fetches a button and a pop-up from the test screen and counts the button's clicks in
 * underClicks, which several tests read to tell whether a touch got through. A component holds one
 * click handler at a time, so a test that installs its own on the button stops that count.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Settings.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

using namespace engine::ui;

namespace {

class RootTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        screen = &Screen();
        under = screen->Get<Button>("btn_Under");
        popup = screen->GetChild("win_Popup");
        ASSERT_TRUE(under && popup);
        under->OnClick([this](Component&) { ++underClicks; });
    }
    Component* screen = nullptr;
    Button* under = nullptr;
    Component* popup = nullptr;
    int underClicks = 0;
};

TEST_F(RootTest, ModalPopupTakesEveryTouchBeneathItUntilHidden) {
    ASSERT_TRUE(root->Click(*under));
    EXPECT_EQ(underClicks, 1);

    // Centred on the root, the pop-up covers the button's centre; its mask covers the rest.
    root->ShowPopup(*popup, root->width() / 2, root->height() / 2);
    EXPECT_TRUE(popup->visible());
    // The press is aimed at the button but lands on the pop-up above it, so Click reports that the
    // button was not reached.
    EXPECT_FALSE(root->Click(*under));
    root->ClickAt({20, 20});  // far outside the pop-up: the mask, not a close
    EXPECT_EQ(underClicks, 1);
    EXPECT_TRUE(root->HasPopup(*popup));

    auto* close = popup->Get<Button>("btn_Close");
    int closes = 0;
    // The handler hides the pop-up from inside its own button's click, so the root has to cope
    // with the pop-up leaving while the event is still being delivered.
    close->OnClick([&](Component&) {
        ++closes;
        root->HidePopup(*popup);
    });
    EXPECT_TRUE(root->Click(*close));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->visible());
    EXPECT_TRUE(root->Click(*under));
    EXPECT_EQ(underClicks, 2);
    // The pop-up is still found through its owner.
    EXPECT_EQ(screen->GetChild("win_Popup"), popup);
}

TEST_F(RootTest, HidingAPopupByVisibilityEndsItsMask) {
    root->ShowPopup(*popup, 540, 0.4f * root->height());
    // The point given to ShowPopup is the pop-up's centre. LocalToGlobal yields its top edge, and
    // half the height leads from there to the middle, at 0.4 * 1920 = 768.
    EXPECT_NEAR(popup->LocalToGlobal({0, 0}).y + popup->height() / 2, 0.4f * 1920, 0.01f);
    // This goes round HidePopup, so the root gets one frame to notice the change before the test
    // expects the pop-up and its mask to be gone.
    popup->SetVisible(false);
    Frames(1);
    EXPECT_FALSE(root->HasPopup(*popup));
    EXPECT_TRUE(root->Click(*under));
}

TEST_F(RootTest, ClicksGoToTheButtonUnderItsChildrenAndCarryTheSender) {
    Component* sender = nullptr;
    under->OnClick([&](Component& c) { sender = &c; });
    // The press lands on the button's background; the click belongs to the button.
    Component* hit = root->HitTestAt(under->LocalToGlobal({150, 50}));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Parent(), under);
    root->Click(*under);
    EXPECT_EQ(sender, under);
    // A replaced handler is the only one to run; a removed one runs no more.
    int second = 0;
    under->OnClick([&](Component&) { ++second; });
    root->Click(*under);
    under->ClearClick();
    root->Click(*under);
    EXPECT_EQ(second, 1);
}

TEST_F(RootTest, PressedButtonsShowTheirStateAndPlayTheClickAtItsVolume) {
    Controller* state = under->buttonController();
    ASSERT_TRUE(state);
    // The point is given in the button's own space and converted, so the test does not depend on
    // where the screen places the button.
    const Vec2 c = under->LocalToGlobal({150, 50});
    // Down and Up are sent separately because the pressed state, index 1, exists only between
    // them; Click would already be back at index 0 when it returns.
    root->OnPointer({PointerPhase::Down, c.x, c.y, 0});
    EXPECT_EQ(state->selectedIndex(), 1);
    EXPECT_EQ(under->GetChild("bg")->color(), Color::Rgb(0x4FD1FF)) << "the gear follows the button controller";
    root->OnPointer({PointerPhase::Up, c.x, c.y, 0});
    EXPECT_EQ(state->selectedIndex(), 0);

    std::vector<std::pair<std::string, float>> played;
    root->SetSoundPlayer([&](const std::string& s, float v) { played.emplace_back(s, v); });
    Settings().buttonSoundVolumeScale = 0.25f;
    root->Click(*under);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].first, Settings().clickSound);
    EXPECT_FLOAT_EQ(played[0].second, 0.25f);
    // The name "none" silences this button: after another click the list of played sounds still
    // holds one entry.
    under->SetSound("none");
    root->Click(*under);
    EXPECT_EQ(played.size(), 1u);
    // Settings() outlives this test, so the scale goes back to 1 for whatever runs next.
    Settings().buttonSoundVolumeScale = 1;
}

TEST_F(RootTest, GreyedAndUntouchableComponentsTakeNoClicks) {
    // Each state is undone before the next one is set, so every click below has a single reason to
    // be refused.
    under->SetGrayed(true);
    root->Click(*under);
    under->SetGrayed(false);
    screen->SetGrayed(true);  // greyed around it
    root->Click(*under);
    screen->SetGrayed(false);
    under->SetTouchable(false);
    root->Click(*under);
    EXPECT_EQ(underClicks, 0);
    under->SetTouchable(true);
    under->SetVisible(false);
    root->Click(*under);
    EXPECT_EQ(underClicks, 0);
}

TEST_F(RootTest, TouchBeginAndEndReachTheHeldButtonAndADragCancelsTheClick) {
    int begins = 0, ends = 0;
    under->OnTouchBegin([&](Component&) { ++begins; });
    under->OnTouchEnd([&](Component&) { ++ends; });
    const Vec2 c = under->LocalToGlobal({150, 50});
    root->OnPointer({PointerPhase::Down, c.x, c.y, 0});
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 0);
    root->OnPointer({PointerPhase::Up, c.x, c.y, 0});
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(underClicks, 1);
    // Released elsewhere: the touch ends, no click.
    root->OnPointer({PointerPhase::Down, c.x, c.y, 0});
    // The pointer goes up at (5, 5), away from the button, and OnTouchEnd still runs: the
    // component that took the press gets the end of the touch wherever that happens.
    root->OnPointer({PointerPhase::Up, 5, 5, 0});
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(underClicks, 1);
}

TEST_F(RootTest, InputsTakeTheFocusByClickAndTypedTextFromTheBackend) {
    auto input = std::make_unique<TextInput>();
    input->SetSize(400, 80);
    input->SetPosition(100, 1700);
    input->SetMaxLength(8);
    // Ownership passes to the screen here and leaves the unique_ptr empty, so the test goes on
    // with the returned reference, cast back to its real type.
    TextInput& in = static_cast<TextInput&>(screen->AddChild(std::move(input)));
    EXPECT_FALSE(root->WantsTextInput());
    root->Click(in);
    EXPECT_TRUE(root->WantsTextInput());
    EXPECT_TRUE(root->OnText({"Ark"}));
    EXPECT_TRUE(root->OnKey({Key::Backspace, true, false, false}));
    EXPECT_EQ(in.text(), "Ar");
    // Clicking a component that takes no text removes the focus from the input; after that OnText
    // returns false and the text stays as it was.
    root->Click(*under);
    EXPECT_FALSE(root->WantsTextInput());
    EXPECT_FALSE(root->OnText({"x"}));
    EXPECT_EQ(in.text(), "Ar");
}

TEST_F(RootTest, SlidersFollowTheDragFromZeroToTheirMaximum) {
    auto slider = std::make_unique<Slider>();
    slider->SetSize(600, 48);
    slider->SetPosition(240, 1500);
    Slider& s = static_cast<Slider&>(screen->AddChild(std::move(slider)));
    std::vector<double> seen;
    s.SetOnChanged([&](Slider& x) { seen.push_back(x.value()); });
    // The slider spans x = 240 to 840, so releasing at 540 is 300 of 600 units along: half of the
    // maximum of 100.
    root->Drag({250, 1524}, {540, 1524});
    EXPECT_NEAR(s.value(), 50, 0.5);
    // The drag ends far beyond the slider's right end at 840, so the value has to stop at the
    // maximum.
    root->Drag({540, 1524}, {2000, 1524});
    EXPECT_DOUBLE_EQ(s.value(), 100);
    EXPECT_FALSE(seen.empty());
    // Values set by code are held to the same limit as dragged ones: 250 becomes 100.
    s.SetValue(250);
    EXPECT_DOUBLE_EQ(s.value(), 100);
}

TEST_F(RootTest, PointerPixelsAreDividedByTheContentScale) {
    // A viewport 540 pixels wide over 1080 units gives the scale 0.5; the root's width in units
    // stays as it was.
    root->SetViewport(540, 960);  // content scale 0.5
    EXPECT_FLOAT_EQ(root->contentScale(), 0.5f);
    EXPECT_FLOAT_EQ(root->width(), 1080);
    const Vec2 c = under->LocalToGlobal({150, 50});
    // Pointer events arrive in viewport pixels, so the position in units is halved here, and the
    // root's division by 0.5 brings it back onto the button.
    root->OnPointer({PointerPhase::Down, c.x * 0.5f, c.y * 0.5f, 0});
    root->OnPointer({PointerPhase::Up, c.x * 0.5f, c.y * 0.5f, 0});
    EXPECT_EQ(underClicks, 1);
    // The draw list is in pixels: nothing reaches past the viewport's width.
    const DrawList& list = root->BuildDrawList();
    ASSERT_FALSE(list.commands.empty());
    for (const DrawCommand& cmd : list.commands) EXPECT_LE(cmd.clip.x + cmd.clip.w, 540.5f);
}

}  // namespace
