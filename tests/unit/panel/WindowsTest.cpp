/*
 * Drives the panel's settings page, dialogs, ending credits and save files through presses on its
 * components, then compares controllers, texts and the player record with what should follow. A
 * test starts the panel, often with a seeded record, changes a component or the record, and lets
 * frames pass, since much of the panel reacts in a later frame and not in the call itself. The
 * record and the data manager are the state shared between test and panel: writing an event's ID
 * there opens a window, and answering it clears the ID. The fixtures build on one another, so the
 * credits, covering-window and save-file tests reuse the same shortcuts. Some tests hand the
 * presses to the built-in player and watch what it does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/AudioManager.h"
#include "engine/base/Format.h"
#include "engine/base/Prefs.h"
#include "data/SensitiveWordDBModel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "tests/unit/panel/PanelFixture.h"
#include "ui/PanelAutoplay.h"
#include "ui/PanelWindows.h"

namespace {

using engine::ui::Component;
using panelui::Selected;
using panelui::Visible;

// Adds shortcuts to the panel's windows on top of PanelTest. The fixtures for covering windows,
// endings and save files derive from it.
class WindowsTest : public PanelTest {
protected:
    // Dereferences without a check, so the panel must be up before a test calls this.
    PanelWindows& W() { return *panel->Windows; }
    // The cast gives null for a component that is not a slider, and callers use the result
    // directly, so the name must belong to a slider.
    engine::ui::Slider* SliderOf(std::string_view name) { return dynamic_cast<engine::ui::Slider*>(Setting(name)); }
    // Opens the settings page on its game settings, and checks the page shows them.
    void OpenGameSettings() {
        // The qualified name reaches the base helper that this one hides; without it the method
        // would call itself forever.
        PanelTest::OpenGameSettings();
        // Page state 2 is the game settings; the tests below meet 0 as the list and 1 as the
        // achievements. A failing ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(Selected(W().Settings.Ctr_PageState), 2);
    }
    // A pop-up event of the test's own, added to the table.
    int AddEvent(std::function<void()> first) {
        // The titles and content are language keys, which the window turns into text. BtnTitle_2
        // stays unset, so that answer is hidden, and answer 3 has a title but no action, so it
        // just closes the window. `first` may be null for a test that never takes answer 1.
        auto event = std::make_shared<Item_PopEvent>();
        // The ID is fixed, so a second call within one test would put two events with the same ID
        // in the table.
        event->ID = 9001;
        event->Title = "tx_PanelMain_Set";
        event->Content = "tx_UIPageSet_tipWarning";
        event->BtnTitle_1 = "tx_UIPageSet_txConfirmRst";
        event->BtnTitle_3 = "tx_UIPageSet_txCancel";
        event->ClickEvent_1 = std::move(first);
        DM().AllPopEventInfo.push_back(event);
        // Callers store this ID in CurPopEventIdnex, which holds the event's ID and not its
        // position in the table; -1 there means no event.
        return event->ID;
    }
};

TEST_F(WindowsTest, SlidersSetTheVolumesOnceAndTheChatSpeed) {
    Start();
    OpenGameSettings();
    // A slider value of 33.333 would be 0.33333 as a plain fraction. The expected 0.33 shows that
    // the volume is kept to two decimals.
    SliderOf("Slider_Music")->SetValue(33.333);
    Frame();
    EXPECT_FLOAT_EQ(Data().MusicVolume, 0.33f);
    EXPECT_FLOAT_EQ(AudioManager::Instance().MusicVolume, 0.33f);
    // A mark no slider position yields: if the following frames applied the unchanged slider
    // again, this would turn back into 0.33.
    AudioManager::Instance().MusicVolume = -1;
    Frames(3);
    EXPECT_FLOAT_EQ(AudioManager::Instance().MusicVolume, -1.0f) << "an unchanged slider calls nobody";

    SliderOf("Slider_Audio")->SetValue(100);
    SliderOf("Slider_Speed")->SetValue(50);
    Frame();
    EXPECT_FLOAT_EQ(AudioManager::Instance().EffectVolume, 1.0f);
    // The speed slider sets a delay: 50 gives 1.4 here, and the next test pairs 100 with 2.0, so a
    // higher position means a longer wait between pages.
    EXPECT_NEAR(Data().ChatPageDelay, 1.4f, 1e-5);
}

TEST_F(WindowsTest, TheSlidersStartFromTheRecord) {
    // Seeds the record so that the sliders have to take their positions from it, the reverse of
    // the test above: 0.5 becomes 50 and a delay of 2.0 becomes 100.
    Start([](PlayerData& d) {
        d.MusicVolume = 0.5f;
        d.ChatPageDelay = 2.0f;
    });
    EXPECT_NEAR(SliderOf("Slider_Music")->value(), 50.0, 1e-3);
    EXPECT_NEAR(SliderOf("Slider_Speed")->value(), 100.0, 1e-3);
    // Further frames give the sliders the chance to write their values back; the delay has to
    // survive that round trip.
    Frames(2);
    EXPECT_NEAR(Data().ChatPageDelay, 2.0f, 1e-5);
}

TEST_F(WindowsTest, TheLanguageButtonGoesRoundAndReTextsThePanelInPlace) {
    // Language 4 is the last of the cycle, so the next press has to wrap to 0.
    Start([](PlayerData& d) { d.Language = 4; });
    OpenGameSettings();
    // Kept from before the switch, because the panel changes the same components in place and the
    // old text is gone afterwards.
    const std::string korean = panelui::TextOf(Setting("tip_Music"));
    // An event window open during the switch follows it.
    Data().CurPopEventIdnex = AddEvent(nullptr);
    Frame();
    ASSERT_TRUE(Visible(W().Dialogs.Win_PopEvent));
    const std::string eventTitle = panelui::TextOf(panelui::FindAny(W().Dialogs.Win_PopEvent, "txt_Title"));

    // The event's window covers the page: the press is the one that was under way when it opened.
    Setting("btn_Language")->FireClick();
    Frame();
    EXPECT_EQ(Data().Language, 0) << "Korean goes back to simplified Chinese";
    EXPECT_EQ(Selected(W().Settings.Ctr_Language), 0);
    const std::string chinese = panelui::TextOf(Setting("tip_Music"));
    EXPECT_EQ(chinese, Text("tx_UIPageSet_tipMusic"));
    EXPECT_NE(chinese, korean);
    EXPECT_EQ(panelui::TextOf(panel->Btn_Setting), Text("tx_PanelMain_Set"));
    EXPECT_EQ(panelui::TextOf(panelui::FindAny(W().Dialogs.Win_PopEvent, "txt_Title")), Text("tx_PanelMain_Set"));
    EXPECT_NE(panelui::TextOf(panelui::FindAny(W().Dialogs.Win_PopEvent, "txt_Title")), eventTitle);

    // Answer 3 closes the event, which uncovers the page for an ordinary click. The second press
    // then takes the language from 0 to 1, the plain step after the wrap.
    ASSERT_TRUE(Click(panelui::FindAny(W().Dialogs.Win_PopEvent, "btn_3")));
    Frame();
    ASSERT_TRUE(Click(Setting("btn_Language")));
    Frame();
    EXPECT_EQ(Data().Language, 1);
    // Reads the file back instead of asking Data(), which would show the new value even if nothing
    // had been written.
    EXPECT_EQ(DataManager::ReadDataFromLocal(data.path() + std::string(DataManager::kMainSave))->Language, 1)
        << "the choice is saved";
}

TEST_F(WindowsTest, TheReturnButtonGoesBackToTheListBeforeItClosesThePage) {
    Start();
    OpenGameSettings();
    // The first press moves the page from state 2 to 0 while the panel state stays 1, so the
    // settings are still open. The second press, made from the list, takes the panel state to 0.
    ASSERT_TRUE(Click(Setting("btn_Return")));
    Frame();
    EXPECT_EQ(Selected(W().Settings.Ctr_PageState), 0);
    EXPECT_EQ(Selected(panel->Ctr_PanelState), 1);
    EXPECT_EQ(panelui::TextOf(Setting("Title")), Text("tx_PanelMain_Set"));
    ASSERT_TRUE(Click(Setting("btn_Return")));
    // The page leaves with a transition, so the panel state is checked after half a second and not
    // after a single frame.
    Run(0.5f);
    EXPECT_EQ(Selected(panel->Ctr_PanelState), 0);
}

TEST_F(WindowsTest, RenameTakesAnAllowedNameAndEmptiesTheInputEitherWay) {
    Start();
    OpenGameSettings();
    auto* input = dynamic_cast<engine::ui::TextInput*>(Setting("txt_Inputfile"));
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(Click(Setting("btn_Rename")));
    Frame();
    EXPECT_EQ(Selected(W().Settings.Ctr_Rename), 1);
    input->SetText("Nova");
    ASSERT_TRUE(Click(Setting("btn_ConfirmRename")));
    Frame();
    // The name is held both by the data manager and by the record, and the two must agree; the
    // label shows it in quotation marks.
    EXPECT_EQ(DM().CurShipName, "Nova");
    EXPECT_EQ(Data().CurShipName, "Nova");
    EXPECT_EQ(panelui::TextOf(panel->Txt_ShipName), "\"Nova\"");
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(Selected(W().Settings.Ctr_Rename), 0);

    // Takes the first non-empty word of the loaded lists, so the test does not depend on a
    // particular word. It stays empty if the lists hold none.
    std::string banned;
    for (const auto& set : SensitiveWordDBModel::Instance().list)
        for (const auto& word : set)
            if (banned.empty() && !word.empty())
                banned = word;
    // Two kinds of refused name: a listed word and one made of nothing but spaces. Either way the
    // name accepted above must stay and the input must be emptied.
    for (const std::string& rejected : {banned, std::string("   ")}) {
        // With no listed word loaded there is nothing to try for the first case.
        if (rejected.empty())
            continue;
        ASSERT_TRUE(Click(Setting("btn_Rename")));
        input->SetText(rejected);
        ASSERT_TRUE(Click(Setting("btn_ConfirmRename")));
        Frame();
        EXPECT_EQ(DM().CurShipName, "Nova") << "rejected: " << rejected;
        EXPECT_EQ(input->text(), "");
    }
}

TEST_F(WindowsTest, TheConfirmedRestartStartsAgainWithTheBonusInTheSameRound) {
    // Values unlike those of a new record, so that it shows what the restart keeps (round 2) and
    // what it remembers (index 40).
    Start([](PlayerData& d) {
        d.CurChatIndex = 40;
        d.CurRound = 2;
    });
    OpenGameSettings();
    ASSERT_TRUE(Click(Setting("btn_Reset")));
    Frame();
    EXPECT_EQ(Selected(W().Settings.Ctr_Restart), 1);
    ASSERT_TRUE(Click(Setting("btn_CancelRst")));
    Frame();
    EXPECT_EQ(Selected(W().Settings.Ctr_Restart), 0);
    EXPECT_EQ(Data().CurChatIndex, 40) << "cancelling changes nothing";

    ASSERT_TRUE(Click(Setting("btn_Reset")));
    ASSERT_TRUE(Click(Setting("btn_ConfirmRst")));
    Run(0.5f);
    // The restart stores a multiple of 3 and the chat index it was made at. The round stays 2,
    // unlike the restart from the credits, which moves on to the next round.
    EXPECT_FLOAT_EQ(Data().ADVRestartMultiple, 3.0f);
    EXPECT_EQ(Data().RestartMulRstIndex, 40);
    EXPECT_EQ(Data().CurRound, 2);
    EXPECT_EQ(Selected(W().Settings.Ctr_Restart), 0);
    EXPECT_EQ(Selected(W().Settings.Ctr_PageState), 0);
    EXPECT_EQ(Selected(panel->Ctr_PanelState), 0);
}

TEST_F(WindowsTest, APopUpEventAnswerRunsItsActionAndClearsTheRecord) {
    Start();
    int ran = 0;
    // The lambda counts by reference, so `ran` tells apart an answer that runs an action from one
    // that just closes the window.
    const int id = AddEvent([&] { ++ran; });
    Data().CurPopEventIdnex = id;
    Frame();
    Component* window = W().Dialogs.Win_PopEvent;
    ASSERT_TRUE(Visible(window));
    EXPECT_EQ(panelui::TextOf(panelui::FindAny(window, "txt_Content")), Text("tx_UIPageSet_tipWarning"));
    EXPECT_EQ(panelui::TextOf(panelui::FindAny(window, "btn_1")), Text("tx_UIPageSet_txConfirmRst"));
    EXPECT_FALSE(Visible(panelui::FindAny(window, "btn_2"))) << "an answer without a title is not offered";

    ASSERT_TRUE(Click(panelui::FindAny(window, "btn_1")));
    Frames(2);
    EXPECT_EQ(ran, 1);
    // Answering resets the record to -1. If the ID stayed, the next frame would find the event
    // again and reopen its window.
    EXPECT_EQ(Data().CurPopEventIdnex, -1);
    EXPECT_FALSE(Visible(window)) << "the answered event does not come back";

    // The answered event is still in the table, so writing its ID again is enough to show it a
    // second time.
    Data().CurPopEventIdnex = id;
    Frame();
    ASSERT_TRUE(Visible(window));
    ASSERT_TRUE(Click(panelui::FindAny(window, "btn_3")));
    Frames(2);
    EXPECT_EQ(ran, 1) << "an answer without an action only closes the window";
    EXPECT_FALSE(Visible(window));
}

// An event with fewer than three answers shows them in the card's last places, in their order.
TEST_F(WindowsTest, PopUpAnswersTakeTheLastPlacesOfTheCard) {
    Start();
    Component* window = W().Dialogs.Win_PopEvent;
    // The three heights are read before an event is shown, because the window moves its buttons to
    // fit the answers. Sorted, they run from the smallest y to the largest.
    std::vector<float> places;
    for (const char* name : {"btn_1", "btn_2", "btn_3"}) places.push_back(panelui::FindAny(window, name)->y());
    std::sort(places.begin(), places.end());
    const struct {
        // Which answers have a title. The cases cover a gap in the middle, a missing last answer,
        // a lone answer and a full card.
        bool first, second, third;
    } cases[] = {{true, false, true}, {true, true, false}, {true, false, false}, {true, true, true}};
    int id = 9100;
    for (const auto& c : cases) {
        auto event = std::make_shared<Item_PopEvent>();
        // IDs run from 9101 to 9104, one for each case, so a lookup cannot find the event of an
        // earlier case.
        event->ID = ++id;
        event->Title = "tx_PanelMain_Set";
        event->BtnTitle_1 = c.first ? "tx_UIPageSet_txConfirmRst" : "";
        event->BtnTitle_2 = c.second ? "tx_UIPageSet_txCancel" : "";
        event->BtnTitle_3 = c.third ? "tx_UIPageSet_txCancel" : "";
        DM().AllPopEventInfo.push_back(event);
        Data().CurPopEventIdnex = id;
        Frame();
        ASSERT_TRUE(Visible(window));
        std::vector<float> shown;
        // Heights are gathered in the order of the answers, so the comparison below checks their
        // order as well as their places.
        for (const char* name : {"btn_1", "btn_2", "btn_3"}) {
            Component* button = panelui::FindAny(window, name);
            if (Visible(button))
                shown.push_back(button->y());
        }
        // The last places, as many as there are answers shown. For answers 1 and 3 that is
        // places[1] and places[2], so btn_1 must have moved down to the middle one; a lone answer
        // must sit at places[2].
        const std::vector<float> last(places.end() - static_cast<std::ptrdiff_t>(shown.size()), places.end());
        EXPECT_EQ(shown, last) << "answers " << c.first << c.second << c.third;
        // Clearing the record and running a frame closes the window, so the next case opens it
        // afresh.
        Data().CurPopEventIdnex = -1;
        Frame();
    }
}

TEST_F(WindowsTest, AnEventDroppedFromTheRecordClosesItsWindow) {
    Start();
    Data().CurPopEventIdnex = AddEvent(nullptr);
    Frame();
    ASSERT_TRUE(Visible(W().Dialogs.Win_PopEvent));
    // Here the record is cleared from outside and not by an answer; the window has to notice on
    // the next frame.
    Data().CurPopEventIdnex = -1;
    Frame();
    EXPECT_FALSE(Visible(W().Dialogs.Win_PopEvent));
    // No event has this ID. The panel must put the record back to -1 and not keep looking for it.
    Data().CurPopEventIdnex = 123456;
    Frame();
    EXPECT_FALSE(Visible(W().Dialogs.Win_PopEvent)) << "an event the table lacks is not shown";
    EXPECT_EQ(Data().CurPopEventIdnex, -1);
}

TEST_F(WindowsTest, TheConfirmationWindowRunsItsEventOnceAndCloses) {
    Start();
    int confirmed = 0;
    // The window is opened twice with the same event: closing it must leave the count at 0, and
    // confirming it the second time must bring it to exactly 1.
    W().Dialogs.ShowWinEx(true, "Sure?", "Yes", "No", [&] { ++confirmed; });
    Frame();
    ASSERT_TRUE(Visible(W().Dialogs.Win_Ex));
    EXPECT_TRUE(Visible(W().Dialogs.Img_BlackOut));
    ASSERT_TRUE(Click(panelui::FindAny(W().Dialogs.Win_Ex, "btn_Close")));
    Frame();
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(Visible(W().Dialogs.Win_Ex));
    EXPECT_FALSE(Visible(W().Dialogs.Img_BlackOut));

    W().Dialogs.ShowWinEx(true, "Sure?", "Yes", "No", [&] { ++confirmed; });
    Frame();
    ASSERT_TRUE(Click(panelui::FindAny(W().Dialogs.Win_Ex, "btn_Confirm")));
    Frame();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(Visible(W().Dialogs.Win_Ex));
}

TEST_F(WindowsTest, TheWarningPopsUpAndCloses) {
    Start();
    W().Dialogs.PopWinWarning("Incoming!");
    Frame();
    ASSERT_TRUE(Visible(W().Dialogs.Win_Warning));
    // Visibility and the root's popup list are checked separately, here and after closing, because
    // a hidden window left in the list would still count as open.
    EXPECT_TRUE(root->HasPopup(*W().Dialogs.Win_Warning));
    // A card in the middle of the screen, not a window stretched over it.
    const Component& card = *W().Dialogs.Win_Warning;
    // A window stretched over the screen would start at 0 and have the root's full size, so it
    // would fail these bounds. The card has to lie strictly inside all four edges.
    EXPECT_LT(card.width(), root->width() * 0.9f);
    EXPECT_LT(card.height(), root->height() * 0.5f);
    EXPECT_GT(card.x(), 0.0f);
    EXPECT_GT(card.y(), 0.0f);
    EXPECT_LT(card.x() + card.width(), root->width());
    EXPECT_LT(card.y() + card.height(), root->height());
    EXPECT_EQ(panelui::TextOf(panelui::FindAny(W().Dialogs.Win_Warning, "title")), "Incoming!");
    ASSERT_TRUE(Click(panelui::FindAny(W().Dialogs.Win_Warning, "btn_Close")));
    Frame();
    EXPECT_FALSE(Visible(W().Dialogs.Win_Warning));
    EXPECT_FALSE(root->HasPopup(*W().Dialogs.Win_Warning));
}

// A warning or a notice covers the project page until someone closes it: the built-in
// player closes it once read, then buys through the page again.
struct CoveringWindow {
    // Ends up in the test's name, so it may hold just letters, digits and underscores.
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    void (*open)(PanelDialogs&);
    // A pointer to member, because the parameters are made before there is a panel; the test
    // applies it to the dialogs of its own panel.
    Component* PanelDialogs::*window;
};

// Joins the panel fixture with a CoveringWindow parameter, so the body below runs once for each
// window in the suite.
class CoveringWindowTest : public WindowsTest, public ::testing::WithParamInterface<CoveringWindow> {};

TEST_P(CoveringWindowTest, TheBuiltInPlayerClosesItOnceReadAndBuysAgain) {
    Start([](PlayerData& d) { d.PageCount = 3; });
    ASSERT_TRUE(RunUntil([] { return Data().IsStart; }, 5)) << "the opening animation did not end";
    // The plan is on show and there is power in plenty, so neither can be the reason when the
    // first purchase is refused.
    DM().ShowPlanItem(0, true);
    SetPower(1e12);
    Frames(2);
    GetParam().open(W().Dialogs);
    Frame();
    Component* window = W().Dialogs.*GetParam().window;
    ASSERT_TRUE(Visible(window));
    PanelAutoplay hands(*panel, *root, 0.5);
    // The same call is made again once the window is gone and must then succeed, which shows that
    // the window was what stood in the way.
    EXPECT_EQ(hands.BuyPlan(0, nullptr).result, PurchaseOutcome::Result::Refused) << "the window covers the page";
    double now = 0.0;
    // Gives the player up to 60 frames and stops as soon as the window closes. Time is passed in
    // by hand, one kFrame for each step, so the result does not hang on the real clock.
    for (int i = 0; i < 60 && Visible(window); ++i, now += kFrame) {
        hands.Step(now);
        Frame();
    }
    EXPECT_FALSE(Visible(window));
    EXPECT_EQ(hands.BuyPlan(0, nullptr).result, PurchaseOutcome::Result::Bought);
    EXPECT_TRUE(DM().AllPlanItemInfo[0]->IsOwn);
}

// The last argument names each run by its parameter, so the tests end in /warning and /notice and
// not in a number.
INSTANTIATE_TEST_SUITE_P(
    WarningAndNotice, CoveringWindowTest,
    ::testing::Values(
        CoveringWindow{"warning", [](PanelDialogs& d) { d.PopWinWarning("Incoming!"); }, &PanelDialogs::Win_Warning},
        CoveringWindow{"notice", [](PanelDialogs& d) { d.ShowWinTip("Noted."); }, &PanelDialogs::Win_Tip}),
    [](const ::testing::TestParamInfo<CoveringWindow>& param) { return std::string(param.param.name); });

// Adds a way to start the credits directly, without playing a whole round up to an ending.
class EndingTest : public WindowsTest {
protected:
    // Plays the ending `index` with the given paragraphs (language keys) up to its buttons.
    void PlayEnding(int index, std::vector<std::string> paragraphs) {
        // Makes indices 0 to 4 valid, whatever the table held before; entries past the fifth are
        // dropped.
        DM().AllEndCredits.resize(5);
        DM().AllEndCredits[static_cast<std::size_t>(index)] = {index, "tx_UIEnd", std::move(paragraphs)};
        DM().CurEndCreditIndex = index;
        // The callback must have been set before it is called, so a panel that did not register
        // itself fails here with a clear message and not with a crash.
        ASSERT_TRUE(DM().OnCGPlay);
        DM().OnCGPlay();
        // The credits do not open at once after the callback, so this waits for them for up to 20
        // seconds.
        ASSERT_TRUE(RunUntil([&] { return Visible(W().Ending.Win_EndCredits); }, 20.0f)) << "no credits";
    }
};

TEST_F(EndingTest, TwoParagraphsAreTypedOneBlankLineApartThenTheButtonsAppear) {
    Start([](PlayerData& d) {
        d.CurChatIndex = 300;
        d.CurRound = 1;
        d.CurStarIndex = 10;
    });
    // The empty third paragraph must leave no trace: the expected text further down has two
    // paragraphs with one blank line between them and nothing after.
    PlayEnding(3, {"tx_PanelMain_Set", "tx_PanelMain_Return", ""});
    EXPECT_FALSE(Visible(W().Ending.Btn_EndRestart));
    EXPECT_FALSE(W().Ending.Label_Content->touchable());
    EXPECT_EQ(panelui::TextOf(panelui::FindAny(W().Ending.Win_EndCredits, "txt_Title")), Text("tx_UIEnd"));
    // Three seconds before the first letter, then one letter every tenth of a second.
    Run(2.9f);
    EXPECT_EQ(panelui::TextOf(W().Ending.Label_Content), "");
    // Brings the wait to 2.9 + 0.25 = 3.15 seconds, just past the three-second pause, so at least
    // one letter must be there.
    Run(0.25f);
    EXPECT_FALSE(panelui::TextOf(W().Ending.Label_Content).empty());
    const std::string whole = Text("tx_PanelMain_Set") + "\n\n" + Text("tx_PanelMain_Return");
    ASSERT_TRUE(RunUntil([&] { return Visible(W().Ending.Btn_EndRestart); }, 40.0f));
    EXPECT_EQ(panelui::TextOf(W().Ending.Label_Content), whole);
    // The text takes no touches while it is being typed and starts to take them once it is
    // complete.
    EXPECT_TRUE(W().Ending.Label_Content->touchable());
    EXPECT_TRUE(Visible(W().Ending.Btn_EndShare));

    ASSERT_TRUE(Click(W().Ending.Btn_EndRestart));
    Run(0.5f);
    // Restarting from the credits moves on from round 1 to round 2 and remembers chat index 300
    // together with the multiple of 3.
    EXPECT_EQ(Data().CurRound, 2);
    EXPECT_FLOAT_EQ(Data().ADVRestartMultiple, 3.0f);
    EXPECT_EQ(Data().RestartMulRstIndex, 300);
    EXPECT_FALSE(Visible(W().Ending.Win_EndCredits));
    EXPECT_FALSE(W().Ending.Running());
    EXPECT_FLOAT_EQ(panel->CMP->alpha(), 1.0f);
    EXPECT_EQ(panelui::TextOf(panel->Txt_Warp), engine::Format(Text("tx_PnaelMain_WarpTip"), 9))
        << "the new round starts nine jumps from the last star";
}

TEST_F(EndingTest, EndingOneUnlocksItsAchievementsAndTheLastOneWhenTheOthersAreIn) {
    Start();
    // The tests read the table by index up to 24, so a shorter table has to stop them here.
    ASSERT_GT(DM().AllAchieve.size(), 24u);
    // With 20 and 21 already in, ending 1 adds 18 and 22, and that brings in 24 as well. 19
    // belongs to neither group and must stay locked.
    DM().UnlockAchieve(20);
    DM().UnlockAchieve(21);
    PlayEnding(1, {"tx_PanelMain_Set"});
    for (int a : {18, 22, 24}) EXPECT_TRUE(DM().AllAchieve[static_cast<std::size_t>(a)]->IsActive) << a;
    EXPECT_FALSE(DM().AllAchieve[19]->IsActive);
}

TEST_F(EndingTest, EndingZeroAloneLeavesTheLastAchievementLocked) {
    Start();
    ASSERT_GT(DM().AllAchieve.size(), 24u);
    PlayEnding(0, {"tx_PanelMain_Set"});
    // Ending 0 brings in 20 alone, and that is not enough for 24.
    EXPECT_TRUE(DM().AllAchieve[20]->IsActive);
    EXPECT_FALSE(DM().AllAchieve[24]->IsActive);
}

TEST_F(EndingTest, TheBuiltInPlayerAnswersEventsAndStartsTheNextRoundFromTheCredits) {
    Start([](PlayerData& d) { d.CurRound = 1; });
    PanelAutoplay hands(*panel, *root, 0.5);
    double now = 0.0;
    // Runs the frame before the player's step, so the player acts on what the panel has just
    // shown.
    auto step = [&] {
        Frame();
        now += kFrame;
        hands.Step(now);
    };
    int answered = 0;
    Data().CurPopEventIdnex = AddEvent([&] { ++answered; });
    for (int i = 0; i < 60 && answered == 0; ++i) step();
    EXPECT_EQ(answered, 1) << "the player takes the first answer of an event";

    // Runs frames without the player, so `now` stands still and no press is made until the credits
    // are up.
    PlayEnding(4, {"tx_PanelMain_Set"});
    // Taken after the event has been answered, so the difference of one at the end counts presses
    // during the credits alone.
    const int clicksBefore = hands.Clicks();
    // The player has to wait while the text is typed, hence the large limit of 1800 steps; the
    // loop ends as soon as the round changes.
    for (int i = 0; i < 45 * 40 && Data().CurRound == 1; ++i) step();
    EXPECT_EQ(Data().CurRound, 2) << "the player pressed the credits' new-round button";
    EXPECT_EQ(hands.Clicks(), clicksBefore + 1);
    EXPECT_FALSE(Visible(W().Ending.Win_EndCredits));
}

}  // namespace

namespace {

// Works on the export and import controls, which share one name input, and on the warning that
// reports the outcome.
class SaveFileTest : public WindowsTest {
protected:
    // Exporting and importing differ just in the button that opens the input; the typing and
    // confirming are the same. The game settings must be open and no window may cover them.
    void Type(const char* button, const std::string& name) {
        ASSERT_TRUE(Click(Setting(button)));
        Frame();
        auto* input = dynamic_cast<engine::ui::TextInput*>(Setting("txt_SaveName"));
        ASSERT_NE(input, nullptr);
        input->SetText(name);
        ASSERT_TRUE(Click(Setting("btn_ConfirmSave")));
        Frame();
    }
    std::string Warning() { return panelui::TextOf(panelui::FindAny(W().Dialogs.Win_Warning, "title")); }
    // Has to come before the next Type, since a warning left open would cover the page.
    void CloseWarning() {
        ASSERT_TRUE(Click(panelui::FindAny(W().Dialogs.Win_Warning, "btn_Close")));
        Frame();
    }
    // Callers append the file name directly, so the folder constant must end in a separator.
    std::string Folder() const { return data.path() + std::string(DataManager::kExportFolder); }
};

TEST_F(SaveFileTest, AnExportedSaveComesBackAndTheProgressBeforeIsKeptAside) {
    Start([](PlayerData& d) { d.ClickNum = 11; });
    OpenGameSettings();
    Type("btn_Export", "slot-1");
    EXPECT_TRUE(std::filesystem::exists(Folder() + "slot-1.json"));
    EXPECT_NE(Warning().find("slot-1"), std::string::npos);
    CloseWarning();

    // Three places must now differ: the exported file holds 11 and the running game 99, so after
    // the import 11 is live and 99 has to be in the backup.
    Data().ClickNum = 99;
    Type("btn_Import", "slot-1");
    EXPECT_EQ(Data().ClickNum, 11);
    EXPECT_EQ(Warning(), Text("tx_UIPageSet_txImportDone"));
    const auto aside = DataManager::ReadDataFromLocal(data.path() + std::string(DataManager::kImportBackup));
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->ClickNum, 99);
    EXPECT_EQ(DataManager::ReadDataFromLocal(data.path() + std::string(DataManager::kMainSave))->ClickNum, 11)
        << "the imported progress is saved";
}

TEST_F(SaveFileTest, ADamagedFileOrABadNameIsRefusedAndChangesNothing) {
    Start([](PlayerData& d) { d.ClickNum = 7; });
    OpenGameSettings();
    // No export has run in this test, and a file stream does not create missing folders.
    std::filesystem::create_directories(Folder());
    {
        // The inner block closes the stream, so the text is on disk before the import reads it.
        std::ofstream bad(Folder() + "broken.json");
        // The text breaks off after a readable ClickNum of 5. An import that applied fields as it
        // went would leave 5 in the record, where 7 is expected.
        bad << "{\"ClickNum\": 5, \"CurPower\": ";
    }
    Type("btn_Import", "broken");
    EXPECT_EQ(Data().ClickNum, 7);
    EXPECT_TRUE(Visible(W().Dialogs.Win_Warning));
    EXPECT_NE(Warning().find("broken.json"), std::string::npos) << "the reader names the file: " << Warning();
    // A refused file must not write the backup either, or it would replace one kept from an
    // earlier import.
    EXPECT_FALSE(std::filesystem::exists(data.path() + std::string(DataManager::kImportBackup)));
    CloseWarning();

    // A name that climbs out of the folder, an empty one, one with a dot and one without a file:
    // each must bring up a warning and leave the count at 7.
    for (const std::string name : {"../ReadMe", "", "a.b", "missing"}) {
        Type("btn_Import", name);
        EXPECT_EQ(Data().ClickNum, 7) << name;
        EXPECT_TRUE(Visible(W().Dialogs.Win_Warning)) << name;
        CloseWarning();
    }
    // If the name were used as it stands, the file would land outside the export folder, so the
    // path checked is the one above it.
    Type("btn_Export", "../escape");
    EXPECT_FALSE(std::filesystem::exists(data.path() + "/escape.json"));
}

}  // namespace

namespace {

TEST_F(WindowsTest, ReducedMotionShortensThePanelsTransitionsAndIsKeptInThePreferences) {
    // Preferences are shared by the whole process, so the test sets the switch off at its start
    // and again at its end.
    engine::Preferences().SetInt(std::string(SettingsPage::kReduceMotionKey), 0);
    Start();
    OpenGameSettings();
    // Expects the game settings to be open: the first press goes back to the list, the second
    // starts the closing transition. After 0.15 seconds it is either still playing or done, and
    // the last half second lets it finish before the page is opened again.
    auto closeAndCheck = [&](bool expectDone) {
        ASSERT_TRUE(Click(Setting("btn_Return")));
        Frame();
        ASSERT_TRUE(Click(Setting("btn_Return")));
        Run(0.15f);
        EXPECT_EQ(!panelui::Playing(panel->Trs_SettingPush), expectDone);
        Run(0.5f);
    };
    closeAndCheck(false);
    OpenGameSettings();
    ASSERT_TRUE(Click(Setting("btn_ReduceMotion")));
    Frame();
    EXPECT_EQ(engine::Preferences().GetInt(std::string(SettingsPage::kReduceMotionKey)), 1);
    EXPECT_EQ(Selected(W().Settings.Ctr_ReduceMotion), 1);
    closeAndCheck(true);
    engine::Preferences().SetInt(std::string(SettingsPage::kReduceMotionKey), 0);
}

}  // namespace

namespace {

TEST_F(WindowsTest, TheAchievementsViewListsEveryAchievementWithTheLockedOnesGreyed) {
    Start();
    ASSERT_GT(DM().AllAchieve.size(), 20u);
    // One known unlocked entry, so the list holds both kinds of row.
    DM().UnlockAchieve(19);
    ASSERT_TRUE(Click(panel->Btn_Setting));
    Run(0.6f);
    auto* list = dynamic_cast<engine::ui::List*>(Setting("list_Btn"));
    ASSERT_TRUE(Click(list->GetChildAt(0)));
    Frame();
    EXPECT_EQ(Selected(W().Settings.Ctr_PageState), 1);
    EXPECT_FALSE(Data().IsNewAchieve) << "seen";
    auto* achievements = dynamic_cast<engine::ui::List*>(Setting("list_Achievement"));
    ASSERT_NE(achievements, nullptr);
    EXPECT_EQ(achievements->numItems(), static_cast<int>(DM().AllAchieve.size()));
    // The list may have no component for a row that is out of view, so row 19 is scrolled in
    // before it is fetched.
    achievements->ScrollToView(19, false, true);
    Frame();
    Component* unlocked = Row(achievements, 19);
    ASSERT_NE(unlocked, nullptr);
    EXPECT_EQ(Selected(unlocked->GetController("ctr_State")), 1);
    EXPECT_EQ(panelui::TextOf(panelui::FindAny(unlocked, "txt_Title")), Text(DM().AllAchieve[19]->Title));
    for (int i = 0; i < achievements->numItems(); ++i) {
        Component* row = Row(achievements, i);
        const auto& a = *DM().AllAchieve[static_cast<std::size_t>(i)];
        // Passes over rows without a component, unlocked achievements and title rows, none of
        // which need to be greyed.
        if (row && !a.IsActive && !a.IsTitle) {
            EXPECT_EQ(Selected(row->GetController("ctr_State")), 0) << i;
            // A tint below full red darkens the icon, which is what marks a locked row.
            EXPECT_LT(panelui::FindAny(row, "icon")->color().r, 1.0f) << i;
        }
    }
}

}  // namespace
