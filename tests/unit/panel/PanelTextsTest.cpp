/*
 * Checks the text helpers of PanelTexts against the shipped language table, without starting a
 * game or panel. The fixture loads English before each test, and most expectations are literal
 * strings, so rewording an entry in the table can fail a test here even when the code is
 * unchanged.
 */
#include "ui/PanelTexts.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Singleton.h"
#include "data/MultiLanguageCtrl.h"
#include "data/TablePaths.h"
#include "state/ItemInfoBase.h"

namespace {

// The shipped language table, in English unless a test switches.
class PanelTextsTest : public ::testing::Test {
protected:
    // The asset path has to be set before the language pack is chosen, because the pack is read
    // from there. The reset comes first so that nothing loaded by an earlier test remains.
    void SetUp() override {
        SingletonRegistry::ResetAll();
        TablePaths::SetStreamingAssets(std::string(STARFOLD_BUILD_DIR) + "/StreamingAssets");
        MultiLanguageCtrl::ChangeLanguagePack(PlatLanguage::en);
    }
    void TearDown() override {
        SingletonRegistry::ResetAll();
        TablePaths::ResetStreamingAssets();
    }
};

Item_Project Build(int64_t cost, bool isMax) {
    Item_Project p;
    p.Cost = cost;
    p.IsMax = isMax;
    return p;
}

TEST_F(PanelTextsTest, PricesUseGroupedPowerAndTheCapText) {
    EXPECT_EQ(PanelTexts::PriceText(1234567), "1,234,567 power");
    EXPECT_EQ(PanelTexts::PriceText(0), "0 power");
    // -1 stands for having no price and gives the cap text, while 0 is an ordinary price.
    EXPECT_EQ(PanelTexts::PriceText(-1), "At capacity");
    EXPECT_EQ(PanelTexts::BuildPriceText(Build(500, false)), "500 power");
    EXPECT_EQ(PanelTexts::BuildPriceText(Build(500, true)), "\u25A0\u25A0\u25A0\u25A0\u25A0");
    // A building without a price keeps the "no price" text even at its maximum.
    EXPECT_EQ(PanelTexts::BuildPriceText(Build(-1, true)), "At capacity");
}

TEST_F(PanelTextsTest, PricesFollowTheLanguage) {
    // The switch does not leak into other tests, since SetUp selects English again.
    MultiLanguageCtrl::ChangeLanguagePack(PlatLanguage::zh_CN);
    EXPECT_EQ(PanelTexts::PriceText(20), "20 能量");
    // An unknown key gives an empty string, not the key itself.
    EXPECT_EQ(PanelTexts::Text("no_such_key_anywhere"), "");
}

// The share is in percent: 1 of 4 gives 25. 0.00004 of 1 would be 0.004, which two decimals would
// print as 0.00, so it is raised to 0.01; a true zero stays 0. A total of zero gives 0 instead of
// a division by zero.
TEST_F(PanelTextsTest, BuildingShareRoundsTinySharesUpButKeepsZero) {
    struct Case {
        float facility, total;
        double share;
    } cases[] = {
        {1.0f, 4.0f, 25.0},
        {0.00004f, 1.0f, 0.01},  // 0.004 % reads 0.01
        {0.0f, 1.0f, 0.0},
        {1.0f, 0.0f, 0.0},  // no building output at all
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PanelTexts::BuildShare(c.facility, c.total), c.share, 1e-9)
            << c.facility << "/" << c.total;

    Item_Project p;
    p.ProjectContent = "+";
    // ProjectContent is placed before the number, and the number drops needless zeros (2, not
    // 2.0), while the share keeps two decimals.
    EXPECT_EQ(PanelTexts::BuildInfoText(p, 1.5f, 1.0f, 4.0f), "+1.5 power/s, 25.00% of all output");
    EXPECT_EQ(PanelTexts::BuildInfoText(p, 2.0f, 0.0f, 4.0f), "+2 power/s, 0.00% of all output");
}

TEST_F(PanelTextsTest, SystemRowsPickTheirFormByWhatTheyCarry) {
    // tx_PanelMain_BuildInfo has two arguments; tx_PanelMain_Power and friends serve as culture and tag
    // texts.
    Item_SystemImport row;
    row.CurChatInfo = "tx_PanelMain_BuildInfo";
    row.Culture = "tx_PanelMain_Power";
    row.Tag = "tx_PanelMain_Max";
    row.TagInfo = "tx_PanelMain_Cost";
    row.Obit = "tx_PanelMain_Locked";
    // CurChatInfo names the template, Culture fills {0} and Tag fills {1}. With a Tag present,
    // TagInfo follows after a blank line and Obit is left out.
    EXPECT_EQ(PanelTexts::SystemImportText(row), "power power/s, Max% of all output\n\nCost");

    // Without a Tag the template gets one argument. TagInfo is still set but no longer shown, and
    // Obit takes its place below the text.
    row.Tag.clear();
    row.CurChatInfo = "tx_PnaelMain_WarpTip";
    EXPECT_EQ(PanelTexts::SystemImportText(row), "power jumps to go.\n\nLocked");

    row.Obit.clear();
    EXPECT_EQ(PanelTexts::SystemImportText(row), "power jumps to go.");

    row.Culture.clear();
    // With no Culture there is nothing to fill in, so the placeholder stays in the text as it is.
    EXPECT_EQ(PanelTexts::SystemImportText(row), "{0} jumps to go.");

    // Earnings show the text and the number, whatever else the row holds.
    row.CurChatInfo = "tx_DataMana_NewInfo";
    row.Earing = 1234567;
    row.Culture = "tx_PanelMain_Power";
    row.Tag = "tx_PanelMain_Max";
    EXPECT_EQ(PanelTexts::SystemImportText(row), "New message: 1,234,567");
}

TEST_F(PanelTextsTest, PlayerRowsDropTheAnswerMarker) {
    // A marker is a single letter or digit followed by a separator, and both are removed. The
    // separators tried here include full-width ones, which take several bytes in UTF-8, so cutting
    // a fixed two bytes would damage the text.
    EXPECT_EQ(PanelTexts::PlayerImportText("A.Yes, go on"), "Yes, go on");
    EXPECT_EQ(PanelTexts::PlayerImportText("1、先说要紧的事。"), "先说要紧的事。");
    EXPECT_EQ(PanelTexts::PlayerImportText("3：再想想"), "再想想");
    EXPECT_EQ(PanelTexts::PlayerImportText("2．好"), "好");
    // The player's own lines have no marker: nothing of them is lost.
    EXPECT_EQ(PanelTexts::PlayerImportText("晚星？这是哪里？"), "晚星？这是哪里？");
    EXPECT_EQ(PanelTexts::PlayerImportText("有你在太好了。"), "有你在太好了。");
    // The second character is not a separator, so the line stays whole. A lone letter and an empty
    // line must also pass through unchanged.
    EXPECT_EQ(PanelTexts::PlayerImportText("OK, go"), "OK, go");
    EXPECT_EQ(PanelTexts::PlayerImportText("A"), "A");
    EXPECT_EQ(PanelTexts::PlayerImportText(""), "");
}

TEST_F(PanelTextsTest, NumbersAndDates) {
    // Fractions of a second are cut off, not rounded, and negative time stops at zero. 3725 s is 1
    // h, 2 min and 5 s.
    EXPECT_EQ(PanelTexts::CountDownText(20.7f), "00:00:20");
    EXPECT_EQ(PanelTexts::CountDownText(3725.0f), "01:02:05");
    EXPECT_EQ(PanelTexts::CountDownText(-3.0f), "00:00:00");
    EXPECT_EQ(PanelTexts::CalendarText(1, 1, 1), "0001.01.01");
    // Four digits is the minimum width of the year, so a longer year is not shortened.
    EXPECT_EQ(PanelTexts::CalendarText(12345, 12, 31), "12345.12.31");
    // Power is rounded to a whole number, unlike the countdown, which cuts the fraction off.
    EXPECT_EQ(PanelTexts::PowerText(1234567.8), "1,234,568");
    EXPECT_EQ(PanelTexts::RateText(12.34f), "12.3");
    EXPECT_EQ(PanelTexts::MultipleText(1.0f), "\u00D71.00");
    EXPECT_EQ(PanelTexts::MultipleText(2.5f), "\u00D72.50");
}

// The second argument decides the size: 0 and 1 leave the star text bare, while 2 wraps it in a
// size tag. Tips use their own size, 25 instead of 24.
TEST_F(PanelTextsTest, StarAndTipTextsShrinkForLatinScriptLanguages) {
    EXPECT_EQ(PanelTexts::StarInfoMarkup("Hearth", 0), "Hearth");
    EXPECT_EQ(PanelTexts::StarInfoMarkup("Hearth", 1), "Hearth");
    EXPECT_EQ(PanelTexts::StarInfoMarkup("Hearth", 2), "[size=24]Hearth[/size]");
    EXPECT_EQ(PanelTexts::TipInfoMarkup("Tap", 4), "[size=25]Tap[/size]");
}

}  // namespace
