/*
 * Plays the panel by keyboard alone: Tab and the arrows move a focus ring, Enter and Space press
 * the focused button, and Escape closes or cancels what is on top. Keys enter through the root, as
 * real input does, and KeyboardFocus works on the window it finds to be the top one. The tests
 * therefore check both TopWindow and what a key did to the windows. Press runs a frame after each
 * key, so focus and ring are up to date when they are read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/InputEvent.h"
#include "engine/ui/Package.h"
#include "engine/ui/Text.h"
#include "tests/unit/panel/PanelFixture.h"
#include "ui/PanelWindows.h"

namespace {

using engine::ui::Component;
using engine::ui::Key;
using engine::ui::KeyEvent;
using panelui::Selected;
using panelui::Visible;

class KeyboardFocusTest : public PanelTest {
protected:
    // Sends the key down and up again, and returns whether the press was used; the answer to the
    // release is ignored.
    bool Press(Key key, bool shift = false) {
        const bool used = root->OnKey(KeyEvent{key, true, shift, false});
        root->OnKey(KeyEvent{key, false, shift, false});
        Frame();
        return used;
    }
    KeyboardFocus& Keys() { return panel->Windows->Keys; }
    PanelDialogs& Dialogs() { return panel->Windows->Dialogs; }
    Component* Focused() { return Keys().Focused(); }
    // A placeholder for no focus lets a failed comparison print a name instead of reading through
    // null.
    std::string FocusedName() { return Focused() ? Focused()->Name() : std::string("(none)"); }
};

TEST_F(KeyboardFocusTest, TabMovesTheRingRoundADialogAndEnterPressesTheFocusedButton) {
    Start();
    int confirmed = 0;
    Dialogs().ShowWinEx(true, "Leave?", "Yes", "No", [&] { ++confirmed; });
    Frame();
    ASSERT_EQ(Keys().TopWindow(), Dialogs().Win_Ex);
    // Each step starts from the focus the one before left. With two buttons Tab wraps round:
    // close, confirm, close; Shift+Tab from close then wraps back to confirm.
    struct Step {
        Key key;
        bool shift;
        const char* focused;
    } steps[] = {
        {Key::Tab, false, "btn_Close"},  {Key::Tab, false, "btn_Confirm"}, {Key::Tab, false, "btn_Close"},
        {Key::Tab, true, "btn_Confirm"}, {Key::Left, false, "btn_Close"},  {Key::Down, false, "btn_Confirm"},
    };
    Component* ring = panelui::FindAny(panel->CMP, "img_FocusRing");
    ASSERT_NE(ring, nullptr);
    for (const Step& s : steps) {
        EXPECT_TRUE(Press(s.key, s.shift));
        EXPECT_EQ(FocusedName(), s.focused);
        ASSERT_NE(Focused(), nullptr);
        // The ring frames the focused button.
        const auto a = Focused()->LocalToGlobal({0, 0});
        EXPECT_TRUE(Visible(ring));
        // The ring is compared with the button's global position. The strict signs mean it must
        // stick out at the left, top and right, and not merely cover the button.
        EXPECT_LT(ring->x(), a.x);
        EXPECT_LT(ring->y(), a.y);
        EXPECT_GT(ring->x() + ring->width(), a.x + Focused()->width());
    }
    EXPECT_EQ(confirmed, 0) << "moving the focus presses nothing";
    EXPECT_TRUE(Press(Key::Enter));
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(Visible(Dialogs().Win_Ex));
    EXPECT_FALSE(Visible(ring)) << "the focus went with the window";
    EXPECT_FALSE(Press(Key::Enter)) << "no focus, nothing pressed";
    EXPECT_EQ(confirmed, 1);
}

TEST_F(KeyboardFocusTest, EscapeAnswersADialogWithItsCancelButton) {
    Start();
    int confirmed = 0;
    Dialogs().ShowWinEx(true, "Leave?", "Yes", "No", [&] { ++confirmed; });
    Frame();
    EXPECT_TRUE(Press(Key::Escape));
    EXPECT_FALSE(Visible(Dialogs().Win_Ex));
    EXPECT_FALSE(Visible(Dialogs().Img_BlackOut));
    // Escape counts as the answer no: the dialog and its dark backdrop go, and the confirm
    // callback does not run.
    EXPECT_EQ(confirmed, 0);
}

TEST_F(KeyboardFocusTest, EscapeClosesEachReadingAndNoticeWindow) {
    Start();
    PanelWindows& w = *panel->Windows;
    struct Case {
        Component* window;
        bool popup;  // the reading windows open as pop-ups
    } cases[] = {{w.Side.Win_LoggerData, true}, {w.Side.Win_PersonData, true}, {w.Notices.Win_AgeTip, false},
                 {w.Notices.Win_Document, false}};
    for (const Case& c : cases) {
        Component* window = c.window;
        ASSERT_NE(window, nullptr);
        // The two kinds are shown in different ways, through the root's pop-up call or by plain
        // visibility, and TopWindow has to find both. Each window must close before the next case,
        // or it could still be the top one.
        if (c.popup)
            root->ShowPopup(*window, root->width() / 2, root->height() / 2);
        else
            window->SetVisible(true);
        Frame();
        EXPECT_EQ(Keys().TopWindow(), window) << window->Name();
        EXPECT_TRUE(Press(Key::Escape)) << window->Name();
        EXPECT_FALSE(Visible(window)) << window->Name();
    }
}

// A window another part puts in front of everything (the consent screens do) is the top one, for
// the keys and for the tutorial, which waits under it.
TEST_F(KeyboardFocusTest, AWindowBroughtToTheFrontLaterIsTheTopWindow) {
    Start();
    auto* package = engine::ui::GetPackage("MainPackage");
    ASSERT_NE(package, nullptr);
    ASSERT_TRUE(package->HasComponent("Win_Privacy"));
    std::unique_ptr<Component> made = package->CreateObject("Win_Privacy");
    made->SetName("Win_Privacy");
    // The panel takes ownership, so the window is used through the returned reference from here
    // on. A child added last is drawn in front of the others.
    Component& consent = panel->CMP->AddChild(std::move(made));
    panel->ShowTipMask(1, true);
    Frame();
    EXPECT_EQ(Keys().TopWindow(), &consent);
    // The tip was asked for, but nothing is drawn while the consent window is on top.
    EXPECT_EQ(panel->Windows->Guide.Drawn(), 0);
    consent.SetVisible(false);
    Frame();
    // With no window open the panel itself counts as the top window, and the waiting tip is drawn
    // without being asked for again.
    EXPECT_EQ(Keys().TopWindow(), panel->CMP);
    EXPECT_EQ(panel->Windows->Guide.Drawn(), 1);
}

TEST_F(KeyboardFocusTest, EscapeLeavesAPopUpEventOpenUntilItIsAnswered) {
    Start();
    auto event = std::make_shared<Item_PopEvent>();
    event->ID = 9001;
    event->Title = "tx_PanelMain_Set";
    event->Content = "tx_UIPageSet_tipWarning";
    event->BtnTitle_1 = "tx_UIPageSet_txConfirmRst";
    DM().AllPopEventInfo.push_back(event);
    // The event is chosen by its ID and not by its place in the table, so this has to equal the ID
    // given above. The dialog opens on the next frame.
    Data().CurPopEventIdnex = 9001;
    Frame();
    ASSERT_TRUE(Visible(Dialogs().Win_PopEvent));
    // False means the key was not used at all: the event has to be answered with one of its
    // buttons.
    EXPECT_FALSE(Press(Key::Escape));
    EXPECT_TRUE(Visible(Dialogs().Win_PopEvent));
    EXPECT_TRUE(Press(Key::Tab));
    // Only BtnTitle_1 was filled in, so there is a single button for Tab to reach.
    EXPECT_EQ(FocusedName(), "btn_1") << "the only answer shown";
    EXPECT_TRUE(Press(Key::Space));
    EXPECT_FALSE(Visible(Dialogs().Win_PopEvent));
    // -1 means no event is waiting; answering resets it, so the dialog does not open again.
    EXPECT_EQ(Data().CurPopEventIdnex, -1);
}

TEST_F(KeyboardFocusTest, InTheSettingsPageEscapeStepsBackOneLevelAtATime) {
    Start();
    OpenGameSettings();
    ASSERT_TRUE(Click(Setting("btn_Reset")));
    Frame();
    ASSERT_EQ(Selected(panel->Windows->Settings.Ctr_Restart), 1);
    // The restart question holds the focus to its own two buttons.
    const std::vector<Component*> buttons = KeyboardFocus::Focusable(*Keys().TopWindow());
    // Only the question's buttons are listed, although the settings page behind it has more, so
    // Tab cannot leave the question.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->Name(), "btn_CancelRst");
    EXPECT_EQ(buttons[1]->Name(), "btn_ConfirmRst");
    // Three presses undo three levels, innermost first: Ctr_Restart goes from 1 to 0, then
    // Ctr_PageState from 2 to 0, then Ctr_PanelState leaves 1.
    EXPECT_TRUE(Press(Key::Escape));
    EXPECT_EQ(Selected(panel->Windows->Settings.Ctr_Restart), 0) << "the question is cancelled, no restart";
    EXPECT_EQ(Selected(panel->Windows->Settings.Ctr_PageState), 2);
    EXPECT_TRUE(Press(Key::Escape));
    EXPECT_EQ(Selected(panel->Windows->Settings.Ctr_PageState), 0) << "back to the button list";
    EXPECT_TRUE(Press(Key::Escape));
    // Gives the page time to finish closing before its state is read.
    Run(0.6f);
    EXPECT_NE(Selected(panel->Ctr_PanelState), 1) << "the page is closed";
    EXPECT_FALSE(Press(Key::Escape)) << "nothing left to close";
}

TEST_F(KeyboardFocusTest, ButtonsAreVisitedInReadingOrder) {
    Start();
    OpenGameSettings();
    const std::vector<Component*> buttons = KeyboardFocus::Focusable(*Keys().TopWindow());
    // Keeps the loop below from passing on an empty or nearly empty list: five buttons give at
    // least four pairs.
    ASSERT_GE(buttons.size(), 5u);
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        const auto a = buttons[i - 1]->LocalToGlobal({0, buttons[i - 1]->height() / 2});
        const auto b = buttons[i]->LocalToGlobal({0, buttons[i]->height() / 2});
        // A pair is in order when the first lies higher, or when both share a row and the first is
        // further left. Positions are taken at mid-height so that buttons of different heights
        // compare fairly: centres at 340 and 300 are 40 apart, less than 48, so they count as one
        // row and x decides.
        EXPECT_TRUE(a.y < b.y - 1 || (std::abs(a.y - b.y) < 48 && a.x < b.x))
            << buttons[i - 1]->Name() << " before " << buttons[i]->Name();
        EXPECT_TRUE(buttons[i]->VisibleInTree());
    }
    // Hidden parts of the page (the rename dialog's buttons) are not visited.
    for (Component* b : buttons) EXPECT_NE(b->Name(), "btn_ConfirmRename");
}

TEST_F(KeyboardFocusTest, KeysGoToAFocusedTextInputFirst) {
    Start();
    OpenGameSettings();
    ASSERT_TRUE(Click(Setting("btn_Rename")));
    Frame();
    auto* input = dynamic_cast<engine::ui::TextInput*>(Setting("txt_Inputfile"));
    ASSERT_NE(input, nullptr);
    // The click gives the input the keyboard focus, which is what puts it ahead of the window for
    // the next key.
    ASSERT_TRUE(Click(input));
    ASSERT_TRUE(input->focused());
    // True because the input itself used the key to give up its focus. Only the second Escape
    // reaches the rename dialog.
    EXPECT_TRUE(Press(Key::Escape));
    EXPECT_FALSE(input->focused()) << "Escape leaves the input";
    EXPECT_EQ(Selected(panel->Windows->Settings.Ctr_Rename), 1) << "and does not close the dialog yet";
    EXPECT_TRUE(Press(Key::Escape));
    EXPECT_EQ(Selected(panel->Windows->Settings.Ctr_Rename), 0);
}

}  // namespace
