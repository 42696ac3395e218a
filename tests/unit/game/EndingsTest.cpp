/*
 * Checks that story rows have their effects in the running game: endings with credits, tips,
 * pop-up events, collections and cultures. The tests call a row's entry in ChatItemEffects
 * directly instead of playing the chat up to it, then read the results from DM(), the save record
 * and the recorded analytics events. The ending test reuses one game for all its cases, so it
 * compares counters with their values before each case.
 */
#include "tests/unit/game/SideFixture.h"

namespace {

class EndingsTest : public SideFixture {
protected:
    void SetUp() override {
        SideFixture::SetUp();
        Start([](PlayerData& d) { d.CurStarIndex = 10; });
        // Stands in for the cutscene player, so each ending can be seen to start exactly one.
        DM().SetCGPlay([this] { ++cgPlayed; });
    }
    int cgPlayed = 0;
};

// The last story rows pick the ending; its credits and analytics name follow.
TEST_F(EndingsTest, EndingRowsSelectTheCredits) {
    struct Case {
        int row, kills;
        bool culture6Dead, map17Shown;
        int ending;
        const char* name;
    };
    // Row 4506 tells 4 kills from 5. Row 4515 gives ending 2 at 6 kills, and ending 1 at 3 kills
    // only while culture 6 lives and map entry 17 is shown; its other cases here fall back to
    // ending 0.
    const Case cases[] = {
        {4506, 4, false, true, 3, "门与桥"},  {4506, 5, false, true, 4, "桥与门"},
        {4515, 6, false, true, 2, "大反冲"},  {4515, 3, false, true, 1, "大冻结"},
        {4515, 4, false, true, 0, "大撕裂"},  {4515, 3, true, true, 0, "大撕裂"},
        {4515, 3, false, false, 0, "大撕裂"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " kills " + std::to_string(c.kills));
        // Cleared so that an ending left by the case before cannot pass for this one's result.
        DM().CurEndCreditIndex = -1;
        DM().KillNum = c.kills;
        DM().AllCulture[6]->IsDead = c.culture6Dead;
        DM().ShowStarMap(5, true);
        DM().ShowStarMap(17, c.map17Shown);
        const int played = cgPlayed;
        const int ends = Events("end");
        // Checked first, because indexing a map with a missing key would add an empty function,
        // and calling that throws.
        ASSERT_TRUE(DM().ChatItemEffects.count(c.row));
        DM().ChatItemEffects[c.row]();
        EXPECT_EQ(DM().CurEndCreditIndex, c.ending);
        EXPECT_EQ(cgPlayed, played + 1);
        ASSERT_EQ(Events("end"), ends + 1) << "the row reaching the ending reports it once";
        EXPECT_EQ(events_.back().second.at("curEnd"), c.name);
        const Info_EndCredits* credits = DM().GetCurEndCreditsInfo();
        ASSERT_NE(credits, nullptr);
        EXPECT_EQ(credits->ID, c.ending);
        EXPECT_EQ(Events("end"), ends + 1) << "reading the credits (as each re-translation does) reports nothing";
    }
}

// The story's rows reach tips, pop-up events, collections and cultures through the game's links.
TEST_F(EndingsTest, StoryRowsReachTheSideContent) {
    for (int row : {9, 316, 1271, 2733}) {
        ASSERT_TRUE(DM().ChatItemEffects.count(row)) << row;
        DM().ChatItemEffects[row]();
    }
    // The visible lists are brought up to date by the frame, not by the row's effect itself.
    Frame();
    EXPECT_EQ(Data().TipNews, DM().AllTipInfos[0]);
    EXPECT_EQ(Data().CurPopEventIdnex, 1);
    EXPECT_EQ(Ids(DM().CurCollectItemInfo), std::vector<int>{3});
    EXPECT_EQ(Ids(DM().CurCulture), std::vector<int>{1});
}

// After a language change the star info and the last tip come again in the new language.
TEST_F(EndingsTest, LanguageChangeRebuildsTipAndStarInfoTexts) {
    CountingPanel panel;
    DM().SetListPanel(&panel);
    Data().Language = 2;
    DM().ChangeLanguage(2, false);
    DM().ShowTip(4, true);
    // Tip 1 is the last one shown, then tip 4 is hidden. The text therefore stays with tip 1,
    // while TipNewIndex ends at 4.
    DM().ShowTip(1, true);
    DM().ShowTip(4, false);
    std::string star, tip;
    DM().SetStarInfo([&](const std::string& text) { star = text; });
    DM().SetTipInfo([&](const std::string& text) { tip = text; });
    Data().CurStarInfoIndex = 1;
    DM().ChangeLanguage(0, false);
    EXPECT_EQ(star, "星1");
    EXPECT_EQ(tip, "提示1:甲/乙");
    EXPECT_EQ(Data().TipNews, "提示1:甲/乙");
    EXPECT_EQ(Data().TipNewIndex, 4);
    // The panel is a local variable, so it is detached before it goes out of scope and DM() is
    // left with a dangling pointer.
    DM().SetListPanel(nullptr);
}

}  // namespace
