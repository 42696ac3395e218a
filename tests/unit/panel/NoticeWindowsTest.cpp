/*
 * Runs the notice windows inside a fully started game: a DataManager call, a click or the saved
 * record opens a window, and its buttons or the passing of time close it. Expected texts are
 * mostly looked up by key in the language currently loaded, so the checks follow the language
 * table instead of repeating its wording. Start has to run before a window is reached, because it
 * sets the panel pointer that the helpers go through.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/unit/panel/PanelFixture.h"
#include "services/ConsentFlow.h"
#include "services/ServiceSettings.h"
#include "ui/PanelWindows.h"

namespace {

using engine::ui::Component;
using panelui::Visible;

class NoticeWindowsTest : public PanelTest {
protected:
    // Goes through the panel pointer on every call, so it reaches the current panel even after a
    // test has restarted the game.
    NoticeWindows& Notices() { return panel->Windows->Notices; }
    // Searches inside one window, which matters because several windows have a part with the same
    // name, such as btn_Close.
    Component* In(Component* window, std::string_view name) { return panelui::FindAny(window, name); }
};

TEST_F(NoticeWindowsTest, TheRatingWindowOpensWithTheDimmingAndEveryWayOutClosesBoth) {
    Start();
    Component* shade = panel->Windows->Dialogs.Img_BlackOut;
    // The window is reopened for each exit, which also shows that closing it one way does not stop
    // it from opening again.
    for (const char* exit : {"btn_Comment", "btn_Close", "btn_End"}) {
        DM().OnAppComment();
        Frame();
        Component* w = Notices().Win_AppComment;
        ASSERT_TRUE(Visible(w));
        EXPECT_TRUE(Visible(shade));
        EXPECT_EQ(panelui::TextOf(In(w, "title")), Text("tx_Comment_Title"));
        EXPECT_EQ(panelui::TextOf(In(w, "btn_End")), Text("tx_Comment_End"));
        // The tip is the input's prompt, not its text, so TextOf would not be the right check.
        EXPECT_EQ(dynamic_cast<engine::ui::TextInput*>(In(w, "txt_Input"))->prompt(), Text("tx_Comment_InputTip"));
        // The feedback and submit buttons do nothing.
        Click(In(w, "btn_Feedback"));
        EXPECT_TRUE(Visible(w));
        ASSERT_TRUE(Click(In(w, exit)));
        EXPECT_FALSE(Visible(w)) << exit;
        EXPECT_FALSE(Visible(shade)) << exit;
    }
}

TEST_F(NoticeWindowsTest, TheAgeBadgeOpensTheNoticeAndItsButtonClosesIt) {
    Start();
    Component* badge = Part("btn_AgeTip");
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->VisibleInTree());
    ASSERT_TRUE(Click(badge));
    ASSERT_TRUE(Visible(Notices().Win_AgeTip));
    EXPECT_EQ(panelui::TextOf(In(Notices().Win_AgeTip, "label_Age")), Text("tx_User_AgeTip"));
    ASSERT_TRUE(Click(In(Notices().Win_AgeTip, "btn_Close")));
    EXPECT_FALSE(Visible(Notices().Win_AgeTip));
}

// The time limits are local midnights at the clock's eight-hour offset. 1612972799 is one second
// before the first midnight, and 1613664000 falls exactly on the midnight eight days later, so the
// end moment itself no longer greets.
TEST_F(NoticeWindowsTest, TheNewYearGreetingIsOfferedOnceAndNotOnTheFirstStar) {
    struct Case {
        const char* what;
        int star;
        bool shown, collected;
        double time;
        bool greets;
    } cases[] = {
        {"in the week, second star", 2, false, false, 1613000000.0, true},
        {"before the week", 2, false, false, 1612972799.0, false},
        {"after the week", 2, false, false, 1613664000.0, false},
        {"first star", 1, false, false, 1613000000.0, false},
        {"already greeted", 2, true, false, 1613000000.0, false},
        {"gift already collected", 2, false, true, 1613000000.0, false},
    };
    for (const Case& c : cases) {
        // Assigning to the member keeps its address, so the time source registered in SetUp stays
        // valid. It must happen before Start, since the greeting is checked right after the game
        // opens.
        clock = engine::ManualClock{c.time, 8 * 3600.0};
        Start([&](PlayerData& d) {
            d.CurStarIndex = c.star;
            d.IsTipNewYear = c.shown;
            d.IsNewYearChildCollected = c.collected;
        });
        EXPECT_EQ(Visible(panel->Windows->Dialogs.Win_Tip), c.greets) << c.what;
        // The flag is stored once the greeting has been shown, and a flag that was already set
        // stays set. A row that does not greet must leave it false, or a later start would lose
        // its greeting.
        EXPECT_EQ(Data().IsTipNewYear, c.shown || c.greets) << c.what;
        if (c.greets) {
            EXPECT_EQ(panelui::TextOf(In(panel->Windows->Dialogs.Win_Tip, "title")), Text("tx_User_TipNewYear"));
        }
        // Restarts the world by hand between rows. The loop ends with SetUp because the test
        // framework runs TearDown once more after the test body.
        TearDown();
        SetUp();
    }
}

TEST_F(NoticeWindowsTest, ThePreviewAndTheRevertOverlayShowTheirTextsThenGo) {
    Start();
    DM().OnPrevuePlay();
    Frame();
    ASSERT_TRUE(Visible(Notices().Win_Prevue));
    // After about 4.3 s the fourth text is almost fully opaque, and about 5 s later the window has
    // closed by itself, with no click needed.
    Run(4.3f);
    EXPECT_EQ(panelui::TextOf(In(Notices().Win_Prevue, "txt_Prevue_2")), Text("tx_UIPrevue_2_2"));
    EXPECT_GT(In(Notices().Win_Prevue, "txt_Prevue_4")->alpha(), 0.9f) << "the last text is up";
    Run(5.0f);
    EXPECT_FALSE(Visible(Notices().Win_Prevue));

    Notices().PlayRevertTexts();
    Frame();
    ASSERT_TRUE(Visible(Notices().Win_Revert));
    EXPECT_EQ(panelui::TextOf(In(Notices().Win_Revert, "txt_Revert_3")), Text("tx_UIRevert_3"));
    Run(6.0f);
    EXPECT_FALSE(Visible(Notices().Win_Revert));
}

// The settings list opens the documents in the game's one document window: the game's own
// translated texts while no anti-addiction service is set (nothing leaves the device), the
// consent kit's documents, which say what is sent, once one is.
TEST_F(NoticeWindowsTest, TheSettingsListOpensTheDocumentsThatHoldForTheServicesInUse) {
    Start();
    ASSERT_TRUE(Click(panel->Btn_Setting));
    Run(0.6f);
    auto* list = panelui::Find<engine::ui::List>(panel->Page_Setting, "list_Btn");
    // The texts are resolved here, while English is loaded, and are not looked up again. That is
    // why every round has to switch back to English before the next row is compared.
    struct Case {
        bool server;
        int row;
        std::string title;
        std::string body;
    } cases[] = {{false, 3, Text("tx_User_Privacy"), Text("tx_User_PrivacyText")},
                 {false, 4, Text("tx_User_UserAgreement"), Text("tx_User_AgreementText")},
                 {true, 3, XieyiData::YSZC_Title, XieyiData::PrivacyPolicy()},
                 {true, 4, XieyiData::YHXY_Title, XieyiData::UserAgreement()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ServiceSettings settings;
        if (c.server)
            settings.antiHost = "https://127.0.0.1:9";
        // Services change while the settings page stays open, so the choice of document has to
        // follow the settings in force when the row is clicked.
        SetServices(settings);
        ASSERT_TRUE(Click(list->GetChildAt(c.row)));
        Component* doc = Notices().Win_Document;
        ASSERT_TRUE(Visible(doc));
        EXPECT_EQ(panelui::TextOf(In(doc, "title")), c.title);
        EXPECT_EQ(panelui::TextOf(In(doc, "label_Content")), c.body);
        EXPECT_FALSE(c.body.empty());
        // ChangeLanguage switches the language and ChangeLG re-texts the windows, so both are
        // needed. The button is then compared with the Korean text.
        DM().ChangeLanguage(static_cast<int>(PlatLanguage::ko), false);
        panel->Windows->Settings.ChangeLG();
        EXPECT_EQ(panelui::TextOf(In(doc, "btn_Close")), Text("tx_PanelMain_Return")) << "re-texted while open";
        DM().ChangeLanguage(static_cast<int>(PlatLanguage::en), false);
        panel->Windows->Settings.ChangeLG();
        ASSERT_TRUE(Click(In(doc, "btn_Close")));
        EXPECT_FALSE(Visible(doc));
    }
    // The last row set a host, and the fixture's TearDown makes no SetServices call, so the
    // default settings are put back here.
    SetServices(ServiceSettings{});
}

}  // namespace
