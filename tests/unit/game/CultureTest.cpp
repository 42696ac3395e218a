/*
 * Drives a composed game frame by frame on a controlled clock and checks how cultures gain tags,
 * attack, get struck, die and carry over into the next start. Tests act through DM() and read the
 * outcome from the culture records, the player data, the message list and the counting panel.
 * Where an outcome hangs on chance, a seed is chosen just before the draw or the chance is set to
 * an extreme. The panel is detached before its game is dropped, and cultures are looked up again
 * after a restart.
 */
#include "compose/Game.h"
#include "tests/unit/game/SideFixture.h"

namespace {

class CultureTest : public SideFixture {
protected:
    void SetUp() override {
        // Gives tag 18 a chance of 30, which the tests weigh against percent draws and read back
        // as CurAttackIndex. It is filled in before the base SetUp runs.
        tagAttack = {{18, 30}};
        SideFixture::SetUp();
        // At star 7 the cultures' state outlives a restart; the last test sets 6 and finds them
        // started over.
        Start([](PlayerData& d) { d.CurStarIndex = 7; });
        DM().SetListPanel(&panel);
    }
    void TearDown() override {
        // graceFor drops game_ before it builds the next one, so a failure in between leaves no
        // game to detach the panel from.
        if (game_)
            DM().SetListPanel(nullptr);
        SideFixture::TearDown();
    }
    static Info_Culture& C(int id) { return *DM().AllCulture[static_cast<std::size_t>(id)]; }
    static std::vector<int> TagIds(const Info_Culture& c) {
        std::vector<int> ids;
        for (const auto& t : c.CurTags) ids.push_back(t.ID);
        return ids;
    }
    // Seeds the random source so that the next percent draw is below (or not below) `limit`.
    static void SeedNextPercent(bool below, int limit) {
        // Leaves the first fitting seed set, so the draw must be used before anything else takes a
        // random number. With limit 30 and below true, a draw of 29 fits and 30 does not. FAIL
        // ends just this helper, not the calling test.
        for (uint64_t seed = 1; seed < 10000; ++seed) {
            engine::Random::Seed(seed);
            if ((PeekPercent() < limit) == below)
                return;
        }
        FAIL() << "no seed found";
    }
    CountingPanel panel;
};

TEST_F(CultureTest, RevealedCultureGainsATagEvery120SecondsOfPlay) {
    DM().ShowCulture(2, true);
    EXPECT_EQ(Messages().back(), "tx_SystemInput_6 Cul_2");
    EXPECT_EQ(Data().DeterMenuState, 0);
    EXPECT_TRUE(Data().ShowDeterTip);
    // 120 seconds are not quite enough: the tag comes with the 121st frame, which leaves room to
    // set the seed in between.
    Frames(120, 1.0f);
    EXPECT_EQ(Ids(DM().CurCulture), std::vector<int>{2});
    EXPECT_TRUE(C(2).CurTags.empty());
    // A draw of 30 or more misses tag 18's chance, so the tag arrives without an attack and
    // CurAttackIndex shows the plain 30.
    SeedNextPercent(false, 30);
    Frame(1.0f);
    EXPECT_EQ(TagIds(C(2)), std::vector<int>{18});
    EXPECT_EQ(C(2).CurThreatIndex, 1);
    EXPECT_EQ(C(2).CurAttackIndex, 30);
    EXPECT_FALSE(C(2).IsAttacking);
    EXPECT_EQ(Messages().back(), "tx_SystemInput_2 Cul_2 Tag_18 TagInfo_18");
    EXPECT_EQ(Data().DeterMenuState, 1);
    EXPECT_GT(panel.culture, 0);

    // Time away from the game does not count for tags.
    clock_.Jump(1000.0);
    // The 1000 seconds jumped over would hold eight periods of 120, yet this frame adds just its
    // own second.
    Frame(1.0f);
    EXPECT_EQ(C(2).CurTags.size(), 1u);
    // Together with the frame after the jump this makes 121 seconds since the first tag, the same
    // span that brought tag 18.
    Frames(120, 1.0f);
    EXPECT_EQ(TagIds(C(2)), (std::vector<int>{18, 19}));
}

TEST_F(CultureTest, TagDrawStartsAnAttackThatLandsAfterItsFlightAndProvokesTheNext) {
    DM().ShowCulture(2, true);
    Frame();
    SeedNextPercent(true, 30);
    DM().ShowTag(2, 18);
    EXPECT_TRUE(C(2).IsAttacking);
    EXPECT_EQ(C(2).CurAttackIndex, 100);
    EXPECT_EQ(C(2).ETA_Attack, 300);
    const auto m = Messages();
    EXPECT_EQ(m[m.size() - 2], "tx_SystemInput_3 Cul_2");
    EXPECT_EQ(m.back(), "tx_SystemInput_2 Cul_2 Tag_18 TagInfo_18");
    EXPECT_EQ(Data().DeterMenuState, 1);
    Frame(0.3f);
    EXPECT_EQ(Data().DeterMenuState, 1);
    // The two steps of 0.3 bracket the change: the state is still 1 after 0.3 seconds and is 2 by
    // 0.6.
    Frame(0.3f);
    EXPECT_EQ(Data().DeterMenuState, 2);

    // The same tag again: not added twice, but announced again.
    const std::size_t posted = Messages().size();
    DM().ShowTag(2, 18);
    EXPECT_EQ(C(2).CurTags.size(), 1u);
    EXPECT_EQ(Messages().size(), posted + 1);
    EXPECT_EQ(Data().DeterMenuState, 1);

    // The earlier frames took 0.6 seconds, so this reaches 298.6 of the 300 in ETA_Attack; the two
    // frames after it pass the mark at 300.6.
    Frames(298, 1.0f);
    EXPECT_EQ(Data().UnderAttackNum, 0);
    Frames(2, 1.0f);
    EXPECT_EQ(Data().UnderAttackNum, 1);
    EXPECT_TRUE(C(2).IsAttacking);  // aggression 100: the next attack starts at once
    EXPECT_TRUE(DM().NeedRefresh_CulturePanel);
}

TEST_F(CultureTest, StrikesProvokeRetaliationAndTheLastKillsWithAnObituary) {
    for (int id : {3, 5, 7}) DM().ShowCulture(id, true);
    Frame();
    DM().UnderAttackStart(C(3));
    EXPECT_EQ(Messages().back(), "tx_SystemInput_7");
    EXPECT_TRUE(C(3).IsUnderAttack);
    Frames(61, 1.0f);
    EXPECT_FALSE(C(3).IsUnderAttack);
    EXPECT_EQ(C(3).UnderAttackNum, 1);
    EXPECT_EQ(C(3).AttackCost, 200);
    EXPECT_EQ(C(3).CurAttackIndex, 100);
    EXPECT_TRUE(C(3).IsAttacking);
    // The whole list is searched because the retaliation can post its own messages after this one.
    const auto posted = Messages();
    EXPECT_NE(std::find(posted.begin(), posted.end(), "tx_SystemInput_5 Cul_3"), posted.end());

    // Culture 5 retaliates only with its own aggression as chance.
    C(5).CurAttackIndex = 0;
    DM().UnderAttackArrive(C(5));
    EXPECT_FALSE(C(5).IsAttacking);
    EXPECT_EQ(C(5).CurAttackIndex, 0);
    EXPECT_EQ(C(5).AttackCost, 200);

    // Culture 7 answers a strike with an attack, and its death is achievement 13.
    DM().UnderAttackStart(C(7));
    EXPECT_TRUE(C(7).IsAttacking);
    // With two strikes already counted, the next arrival is the third, the one that kills; it also
    // ends the attack just begun.
    C(7).UnderAttackNum = 2;
    DM().UnderAttackArrive(C(7));
    EXPECT_TRUE(C(7).IsDead);
    EXPECT_FALSE(C(7).IsAttacking);
    EXPECT_EQ(Messages().back(), "tx_SystemInput_4 Cul_7 Obit_7");
    EXPECT_TRUE(DM().AllAchieve[13]->IsActive);

    // A dead culture gains no more tags.
    Frames(130, 1.0f);
    EXPECT_TRUE(C(7).CurTags.empty());
}

TEST_F(CultureTest, TagSequencesFollowTheStoryState) {
    struct Case {
        int culture, n, kills;
        int tag;  // -1: none
    };
    // Neighbouring rows pin the limits in kills: culture 7 at n=7 gives 69 for 4 kills, 68 for 5
    // and 7, and 67 for 8.
    const Case cases[] = {
        {0, 3, 0, 3},  {0, 7, 0, -1}, {1, 3, 0, -1}, {1, 4, 0, 14}, {2, 5, 0, 23},
        {3, 7, 0, 33}, {5, 0, 0, 42}, {6, 4, 6, 54}, {6, 4, 5, 55}, {6, 7, 0, 58},
        {7, 2, 2, 61}, {7, 2, 3, 62}, {7, 6, 0, 66}, {7, 7, 5, 68}, {7, 7, 7, 68},
        {7, 7, 4, 69}, {7, 7, 8, 67}, {8, 4, 0, -1}, {9, 7, 4, 81}, {9, 7, 5, 82},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.culture) + " n=" + std::to_string(c.n) +
                     " kills=" + std::to_string(c.kills));
        // ShowTag does not add a tag twice, and the check expects a single ID, so leftovers from
        // an earlier row must go first.
        C(c.culture).CurTags.clear();
        DM().KillNum = c.kills;
        DM().ShowTagEvent(c.culture, c.n);
        EXPECT_EQ(TagIds(C(c.culture)), c.tag < 0 ? std::vector<int>{} : std::vector<int>{c.tag});
    }
    EXPECT_TRUE(DM().AllAchieve[14]->IsActive);
    // Owning plan 8 is the one change from the row {0, 7, 0, -1}: the same call now yields tag 8
    // instead of none.
    DM().AllPlanItemInfo[8]->IsOwn = true;
    C(0).CurTags.clear();
    DM().ShowTagEvent(0, 7);
    EXPECT_EQ(TagIds(C(0)), std::vector<int>{8});
}

TEST_F(CultureTest, LastTagsEndCulture4sAttackAndKillCulture8) {
    C(4).IsAttacking = true;
    DM().ShowTagEvent(4, 7);
    EXPECT_EQ(TagIds(C(4)), std::vector<int>{41});
    EXPECT_FALSE(C(4).IsAttacking);
    C(8).IsUnderAttack = true;
    DM().ShowTagEvent(8, 3);
    EXPECT_EQ(TagIds(C(8)), std::vector<int>{73});
    EXPECT_TRUE(C(8).IsDead);
    EXPECT_FALSE(C(8).IsUnderAttack);
}

TEST_F(CultureTest, MissingTagIsSkippedWithAMessage) {
    const std::size_t posted = Messages().size();
    DM().ShowTag(2, 500);
    EXPECT_TRUE(C(2).CurTags.empty());
    // The player sees nothing of the missing tag; the trace goes to the log alone.
    EXPECT_EQ(Messages().size(), posted);
    EXPECT_TRUE(Logged("tag 500"));
}

TEST_F(CultureTest, DestroyedCoverTakesAThirdOfTheCap) {
    Item_Project& cover = *DM().BuildProject(23);
    // A third of 70 in whole numbers is 23, so 50 drops to 27; the second loss would take 10 to
    // -13 and stops at 0.
    cover.CurMaxNum = 70;
    cover.CurCount = 50;
    DM().DistoryACover();
    EXPECT_EQ(cover.CurCount, 27);
    EXPECT_EQ((*Data().CurBuildCounts)[23], 27);
    cover.CurCount = 10;
    DM().DistoryACover();
    EXPECT_EQ(cover.CurCount, 0);
    EXPECT_EQ(panel.build, 2);
}

TEST_F(CultureTest, AttackDueWhileClosedLandsWithinTheGraceAfterTheNextStart) {
    DM().ShowCulture(4, true);
    DM().ShowCulture(6, true);
    Frame();
    DM().AttackStart(C(4));
    DM().AttackStart(C(6));
    DM().SetListPanel(nullptr);
    Restart(250.0);  // culture 6's attack (300 s) is not due yet
    EXPECT_FALSE(C(6).IsBuffer);
    EXPECT_EQ(C(6).ETA_Attack, 300);
    Restart(1000.0);
    Info_Culture& c = C(4);
    EXPECT_TRUE(c.IsAttacking);
    EXPECT_TRUE(c.IsBuffer);
    EXPECT_GE(c.ETA_Attack, 100);
    EXPECT_LE(c.ETA_Attack, 200);
    EXPECT_EQ(c.Timer_Attack, clock_.LocalNow().ToText());
    const auto m = Messages();
    EXPECT_EQ(std::count(m.begin(), m.end(), "tx_SystemInput_8 Cul_4"), 1);
    EXPECT_EQ(std::count(m.begin(), m.end(), "tx_SystemInput_8 Cul_6"), 1);

    // Postponed once only: closed again past its landing, it lands on the first frame.
    Restart(5000.0);
    const auto again = Messages();
    EXPECT_EQ(std::count(again.begin(), again.end(), "tx_SystemInput_8 Cul_4"), 1);
    // Read after the start, so the difference counts just the next frame, in which the attacks of
    // cultures 4 and 6 both land.
    const int hits = Data().UnderAttackNum;
    Frame();
    EXPECT_EQ(Data().UnderAttackNum, hits + 2);
}

TEST_F(CultureTest, GraceIsDrawnFromTheSeed) {
    auto graceFor = [this](uint64_t seed) {
        DM().ShowCulture(4, true);
        Frame();
        DM().AttackStart(C(4));
        // The second call finds culture 4 already postponed by the first; without clearing the
        // mark it would get no new grace.
        C(4).IsBuffer = false;
        DM().RefreshData();
        game_.reset();
        SingletonRegistry::ResetAll();
        clock_.Jump(1000.0);
        // The grace is drawn while the game starts, so the seed has to be in place before Start.
        engine::Random::Seed(seed);
        game_ = std::make_unique<GameManager>(GameManager::Platform{.timerTicks = TimerTickMode::Manual});
        ComposeGame(*game_);
        game_->Start();
        return C(4).ETA_Attack;
    };
    DM().SetListPanel(nullptr);
    const int first = graceFor(5);
    EXPECT_EQ(graceFor(5), first);
}

TEST_F(CultureTest, RestartAndEarlyStarsStartEveryCultureOver) {
    DM().ShowCulture(2, true);
    Frame();
    DM().ShowTag(2, 19);
    DM().RstCulture();
    EXPECT_TRUE(DM().CurCulture.empty());
    EXPECT_TRUE(C(2).CurTags.empty());
    EXPECT_FALSE(C(2).IsShow);
    EXPECT_EQ(DM().AllCulture.size(), 10u);
    // The list and the player data must share one object, or changes to a culture would not reach
    // the save.
    EXPECT_EQ(DM().AllCulture[2].get(), (*Data().CurCultureInfos)[2].get());

    DM().ShowCulture(2, true);
    Data().CurStarIndex = 6;
    DM().SetListPanel(nullptr);
    Restart(1.0);
    EXPECT_FALSE(C(2).IsShow);
    EXPECT_TRUE(DM().CurCulture.empty());
}

}  // namespace
