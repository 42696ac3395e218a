/*
 * Checks the text size setting: that it is stored and read back, that it applies to a panel
 * already built, and that rows and boxes still hold their texts. Each test runs on an in-memory
 * preference store installed before the panel starts. The chosen size ends up in a global text
 * scale, which is put back after each test. The tests change the size either by clicking the
 * setting or by applying it to the panel's root directly, then measure the fields again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/base/Prefs.h"
#include "engine/ui/Settings.h"
#include "engine/ui/Text.h"
#include "tests/unit/panel/PanelFixture.h"
#include "ui/PanelWindows.h"

namespace {

using engine::ui::Component;
using panelui::Selected;

// Each test has preferences of its own: a text size saved by one test is not the next
// one's starting size.
class TextSizeTest : public PanelTest {
protected:
    void SetUp() override {
        // The store has to be installed before the base set-up, so that whatever reads preferences
        // from there on finds this test's own.
        engine::SetPreferences(&prefs);
        PanelTest::SetUp();
    }
    void TearDown() override {
        // The scale is global and would carry over into the next test. The preferences are
        // unhooked last, after the panel is down but before the member they point to is destroyed.
        engine::ui::Settings().textScale = 1;
        PanelTest::TearDown();
        engine::SetPreferences(nullptr);
    }
    engine::MemoryPrefs prefs;
};

TEST_F(TextSizeTest, TheTextSizeIsSavedInThePreferencesAndAppliedInPlace) {
    Start();
    OpenGameSettings();
    auto* tip = dynamic_cast<engine::ui::TextField*>(Setting("tip_TextSize"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->PlainText(), Text("tx_UIPageSet_tipTextSize"));
    const float normalWidth = tip->TextWidth();
    struct Step {
        int pref;
        const char* shown;
        bool larger;
    } steps[] = {{2, "txt_TextLarge", true}, {0, "txt_TextSmall", false}, {1, "txt_TextNormal", false}};
    for (const Step& s : steps) {
        ASSERT_TRUE(Click(Setting("btn_TextSize")));
        Frame();
        // The default of -1 is none of the three sizes, so a value that was never saved fails the
        // check.
        EXPECT_EQ(engine::Preferences().GetInt(std::string(textsize::kPrefKey), -1), s.pref);
        EXPECT_TRUE(Setting(s.shown)->VisibleInTree()) << s.shown;
        EXPECT_EQ(tip->TextWidth() > normalWidth + 1, s.larger) << s.shown;
    }
    // After the full round the width must match the first measurement, which shows that scaling
    // does not build up from one change to the next.
    EXPECT_FLOAT_EQ(tip->TextWidth(), normalWidth);
    EXPECT_EQ(Data().Language, static_cast<int>(PlatLanguage::en)) << "nothing of the save changed";
}

TEST_F(TextSizeTest, ASavedLargeTextSizeIsUsedAtStart) {
    // Written before Start and without a click, so only reading the preference can bring the large
    // size about.
    engine::Preferences().SetInt(std::string(textsize::kPrefKey), 2);
    Start();
    EXPECT_FLOAT_EQ(engine::ui::Settings().textScale, textsize::Scale(textsize::Size::Large));
    EXPECT_EQ(Selected(panel->Windows->Settings.Ctr_TextSize), 2);
}

// Chat rows fit their texts: rows already measured are measured again when the size changes.
TEST_F(TextSizeTest, ChatRowsInViewGrowAndShrinkWithTheTextSize) {
    Start();
    // Three messages are awaited because the row check below demands at least three rows with a
    // text.
    ASSERT_TRUE(RunUntil([] { return DM().CurChatItemInfo.size() >= 3; }, 60));
    Run(0.5f);
    engine::ui::List* chat = panel->List_DialogBox;
    ASSERT_NE(chat, nullptr);
    textsize::Use(textsize::Size::Normal, panel->CMP);
    Frame();
    const auto rowsFit = [&](const char* size) {
        int rows = 0;
        for (int i = 0; i < chat->NumChildren(); ++i) {
            Component* row = chat->GetChildAt(i);
            auto* text = panelui::Find<engine::ui::TextField>(row, "txt_NPCImport");
            if (!row->visible() || !text || text->text().empty())
                continue;
            ++rows;
            // The bubble is the row: its text keeps the same margin below as above.
            EXPECT_GE(row->height() - (text->y() + text->TextHeight()), text->y())
                << "\"" << text->PlainText() << "\" at the " << size << " text size";
        }
        EXPECT_GE(rows, 3) << size;
    };
    float normal = 0;
    for (int i = 0; i < chat->NumChildren(); ++i) normal += chat->GetChildAt(i)->height();
    textsize::Use(textsize::Size::Large, panel->CMP);
    Frame();
    rowsFit("large");
    float large = 0;
    for (int i = 0; i < chat->NumChildren(); ++i) large += chat->GetChildAt(i)->height();
    EXPECT_GT(large, normal) << "larger text makes taller rows";
    textsize::Use(textsize::Size::Small, panel->CMP);
    Frame();
    rowsFit("small");
    EXPECT_TRUE(chat->scrollPane()->IsBottomMost()) << "a list at its newest row stays there";
}

// Large text in every language: a text that fits its box at the normal size still fits it.
TEST_F(TextSizeTest, LargeTextStillFitsItsBoxesInEveryLanguage) {
    Start();
    OpenGameSettings();
    std::vector<engine::ui::TextField*> texts;
    std::function<void(Component&)> collect = [&](Component& c) {
        // Only fields with a fixed box are collected; one that sizes itself to its text has no box
        // to overflow. Visibility is not asked for, so texts in closed windows are included.
        if (auto* t = dynamic_cast<engine::ui::TextField*>(&c); t && t->autoSize() == engine::ui::AutoSize::None)
            texts.push_back(t);
        for (int i = 0; i < c.NumChildren(); ++i) collect(*c.GetChildAt(i));
    };
    collect(*panel->CMP);
    ASSERT_GT(texts.size(), 50u);
    const auto fits = [](const engine::ui::TextField& t) {
        if (t.text().empty())
            return true;
        // A single line can only run out sideways, so its width counts; a wrapped text grows
        // downwards, so its height does.
        return t.singleLine() ? t.TextWidth() <= t.width() + 1 && !t.Truncated() : t.TextHeight() <= t.height() + 1;
    };
    for (int language = 0; language <= 4; ++language) {
        DM().ChangeLanguage(language, false);
        panel->Windows->Settings.ChangeLG();
        textsize::Use(textsize::Size::Normal, panel->CMP);
        // The state at normal size is taken anew for each language, in the same order as the
        // fields. A text that overflows already at normal size is left out of the large-size
        // check.
        std::vector<bool> fitting;
        for (auto* t : texts) fitting.push_back(fits(*t));
        textsize::Use(textsize::Size::Large, panel->CMP);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (fitting[i]) {
                EXPECT_TRUE(fits(*texts[i])) << texts[i]->Name() << " \"" << texts[i]->PlainText()
                                             << "\" in language " << language;
            }
        }
    }
}

}  // namespace
