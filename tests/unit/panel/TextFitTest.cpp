/*
 * Puts texts from the content tables into the panel's own text fields, in each of five languages,
 * and checks that they fit. Set-up starts a game with enough pages and waits for the opening to
 * end. Each test brings one row or window into view, then loops over the languages and the table
 * entries, setting a text or opening an event and measuring the field. The language has to be
 * switched before the entries are read, as their texts are measured in that language.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Package.h"
#include "engine/ui/Text.h"
#include "tests/unit/panel/PanelFixture.h"
#include "ui/PanelTexts.h"
#include "ui/PanelWindows.h"

namespace {

using engine::ui::Component;
using engine::ui::TextField;

constexpr int kLanguages = 5;

// The longest texts of the content tables, shown in their windows in every language: each
// one fits its box (nothing cut, nothing running onto what is below it).
class TextFitTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Three pages make page index 2 available, which the building and plan tests scroll to.
        Start([](PlayerData& d) { d.PageCount = 3; });
        ASSERT_TRUE(RunUntil([] { return Data().IsStart; }, 5)) << "the opening animation did not end";
    }
    void UseLanguage(int language) {
        // The data changes language first and ChangeLG then brings the panel's texts over; the
        // frame lets the panel catch up before anything is measured.
        DM().ChangeLanguage(language, false);
        panel->Windows->Settings.ChangeLG();
        Frame();
    }
    static TextField* Field(Component* owner, std::string_view name) {
        return panelui::Find<TextField>(owner, name);
    }
    static bool Fits(const TextField& t) {
        // A text may be up to one unit larger than its box in either direction. One that was cut
        // fails even if what is left of it measures small enough.
        return !t.Truncated() && t.TextWidth() <= t.width() + 1 && t.TextHeight() <= t.height() + 1;
    }
    static std::string Shown(const TextField& t, int language) {
        return t.Name() + " \"" + t.PlainText() + "\" in language " + std::to_string(language);
    }
};

TEST_F(TextFitTest, BuildingDescriptionsWithLargeRatesStayAboveTheCostRow) {
    DM().ShowBuildItem(3, true);
    Frame();
    panel->ScrollToPage(2, false);
    Frame();
    TextField* info = nullptr;
    TextField* cost = nullptr;
    // Looks through the first four rows for one that has a description field and stops there. If
    // none has, both pointers stay null and the assertion below ends the test.
    for (int index = 0; index < 4 && !info; ++index) {
        if (Component* row = Row(panel->List_Build, index)) {
            info = Field(row, "Txt_ProjectInfo");
            cost = Field(row, "Tip_Cost");
        }
    }
    ASSERT_TRUE(info && cost) << "no building entry in view";
    // This is what makes the box check sufficient: as the box ends above the cost row, a text that
    // fits the box cannot reach that row.
    ASSERT_LE(info->y() + info->height(), cost->y()) << "the description box ends above the cost row";
    int checked = 0;
    for (int language = 0; language < kLanguages; ++language) {
        UseLanguage(language);
        for (const auto& entry : DM().AllBuildItemInfo) {
            // Entries of another type or without a description are passed over. The counter
            // records how many were really measured, so a table without any such entry cannot pass
            // unnoticed.
            const auto* build = dynamic_cast<const Item_Project*>(entry.get());
            if (!build || build->ProjectContent.empty())
                continue;
            // Six-digit rates per unit and a share with two decimals: the widest the line gets.
            info->SetText(PanelTexts::BuildInfoText(*build, 987654.0f, 1.0f, 3.0f));
            EXPECT_TRUE(Fits(*info)) << Shown(*info, language);
            ++checked;
        }
    }
    EXPECT_GT(checked, kLanguages) << "the build table has described buildings";
}

TEST_F(TextFitTest, PlanAndUpgradeDescriptionsFitTheirEntries) {
    DM().ShowPlanItem(0, true);
    Frame();
    panel->ScrollToPage(2, false);
    Frame();
    ASSERT_TRUE(Click(panel->Btn_Plan));
    Frame();
    Component* row = Row(panel->List_Plan, 0);
    ASSERT_NE(row, nullptr);
    TextField* info = Field(row, "Txt_ProjectInfo");
    ASSERT_NE(info, nullptr);
    for (int language = 0; language < kLanguages; ++language) {
        UseLanguage(language);
        // Both tables are measured in the same field, that of the first plan row, so upgrade
        // descriptions are held to the plan entry's box.
        for (const auto* list : {&DM().AllPlanItemInfo, &DM().AllUpgradeItemInfo}) {
            for (const auto& project : *list) {
                info->SetText(project->ProjectContent);
                EXPECT_TRUE(Fits(*info)) << Shown(*info, language);
            }
        }
    }
}

TEST_F(TextFitTest, EveryPopUpEventShowsItsIconAndWholeAnswers) {
    ASSERT_FALSE(DM().AllPopEventInfo.empty());
    Component* window = panel->Windows->Dialogs.Win_PopEvent;
    ASSERT_NE(window, nullptr);
    for (int language = 0; language < kLanguages; ++language) {
        UseLanguage(language);
        for (const auto& event : DM().AllPopEventInfo) {
            // Writing the event's ID into the game data is what opens the window; the frame after
            // it picks the change up.
            Data().CurPopEventIdnex = event->ID;
            Frame();
            ASSERT_TRUE(panelui::Visible(window)) << "event " << event->ID;
            auto* icon = panelui::Find<engine::ui::Loader>(window, "lod_Icon");
            ASSERT_NE(icon, nullptr);
            EXPECT_NE(engine::ui::FindImageItem(icon->url()), nullptr)
                << "event " << event->ID << " names icon \"" << icon->url() << "\" that the package lacks";
            for (const char* name : {"txt_Title", "txt_Content"}) {
                const TextField* t = Field(window, name);
                ASSERT_NE(t, nullptr);
                EXPECT_TRUE(Fits(*t)) << "event " << event->ID << ": " << Shown(*t, language);
            }
            for (const char* name : {"btn_1", "btn_2", "btn_3"}) {
                Component* button = panelui::FindAny(window, name);
                ASSERT_NE(button, nullptr);
                // An event can use fewer than three answers. Buttons it hides are skipped, since
                // their titles are not on screen.
                if (!panelui::Visible(button))
                    continue;
                const TextField* title = Field(button, "title");
                ASSERT_NE(title, nullptr);
                EXPECT_TRUE(Fits(*title))
                    << "event " << event->ID << " " << name << ": " << Shown(*title, language);
            }
            // The index goes back to -1 and the window is reset before the next ID is written, so
            // each event is opened afresh and not on top of the one before.
            Data().CurPopEventIdnex = -1;
            panel->Windows->Dialogs.RstWinPop();
        }
    }
}

}  // namespace
