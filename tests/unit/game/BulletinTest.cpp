/*
 * Feeds bulletin lists as JSON to the data manager and checks which ones it keeps. A delivery is
 * parsed as a whole, compared with the current time and the bulletins already held, and then
 * applied to two parallel lists, the raw data and the display info. The refresh callback follows
 * each accepted delivery. Windows are built relative to a time taken in SetUp, so moving the clock
 * later makes them pass.
 */
#include <fstream>

#include "tests/unit/game/SideFixture.h"

namespace {

class BulletinTest : public SideFixture {
protected:
    void SetUp() override {
        SideFixture::SetUp();
        Start();
        DM().SetInitBulletin([this] { ++refreshed; });
        now = static_cast<long long>(clock_.UtcSeconds());
    }
    // One bulletin as JSON, its window given relative to now.
    std::string Bulletin(int id, long long from, long long to, bool forever = false) const {
        return "{\"id\":" + std::to_string(id) + ",\"title\":\"T" + std::to_string(id) +
               "\",\"content\":\"C\",\"bonuses\":[{\"id\":\"gem\",\"count\":2}],\"start_time\":" +
               std::to_string(now + from) + ",\"end_time\":" + std::to_string(now + to) +
               ",\"is_ack\":false,\"is_forever\":" + (forever ? "true" : "false") + "}";
    }
    static std::vector<int> InfoIds() {
        std::vector<int> ids;
        for (const auto& info : DM().AllBulletinInfo) ids.push_back(info.ID);
        return ids;
    }
    long long now = 0;
    int refreshed = 0;
};

TEST_F(BulletinTest, IntakeKeepsBulletinsInsideTheirWindow) {
    // Bulletin 1 is inside its window, 2 has not started, and 3 and 4 have ended. Only the forever
    // flag saves 3 on its first delivery.
    DM().GetBulletinSuc("[" + Bulletin(1, -10, 100) + "," + Bulletin(2, 50, 100) + "," +
                        Bulletin(3, -100, -10, true) + "," + Bulletin(4, -100, -1) + "]");
    EXPECT_EQ(InfoIds(), (std::vector<int>{1, 3}));
    EXPECT_EQ(DM().AllBulletinData.size(), 2u);
    EXPECT_EQ(DM().AllBulletinData[0].bonuses, (std::vector<Bonuses>{{"gem", 2}}));
    EXPECT_FALSE(DM().AllBulletinInfo[0].IsReaded);
    EXPECT_EQ(DM().AllBulletinInfo[0].Title, "T1");
    EXPECT_EQ(refreshed, 1);

    // Received again: one still in its window stays once; the forever one, now
    // outside its window and already held, is dropped with its info.
    DM().GetBulletinSuc("[" + Bulletin(1, -10, 100) + "," + Bulletin(3, -100, -10, true) + "]");
    EXPECT_EQ(InfoIds(), std::vector<int>{1});

    // A bulletin that is not held and lies outside its window is not taken.
    DM().GetBulletinSuc("[" + Bulletin(5, -300, -200) + "]");
    EXPECT_EQ(InfoIds(), std::vector<int>{1});
    // The third delivery changed nothing in the list but still called for a refresh.
    EXPECT_EQ(refreshed, 3);
}

TEST_F(BulletinTest, PassedWindowRemovesTheHeldBulletin) {
    const std::string b = Bulletin(7, -10, 100);
    DM().GetBulletinSuc("[" + b + "]");
    ASSERT_EQ(InfoIds(), std::vector<int>{7});
    clock_.Jump(200.0);
    // The same text arrives 200 s later, after its window of 100 s; it is this delivery that
    // removes the held copy.
    DM().GetBulletinSuc("[" + b + "]");
    EXPECT_TRUE(DM().AllBulletinInfo.empty());
    EXPECT_TRUE(DM().AllBulletinData.empty());
}

TEST_F(BulletinTest, MalformedTextChangesNothing) {
    DM().GetBulletinSuc("[" + Bulletin(1, -10, 100) + "]");
    // A wrong field type, cut-off text, an object in place of the array and a negative time. Each
    // must be rejected before the held list is touched, and without a refresh.
    for (const char* bad : {"[{\"id\":\"x\"}]", "[{\"id\":1", "{}", "[{\"id\":1,\"start_time\":-5}]"}) {
        SCOPED_TRACE(bad);
        DM().GetBulletinSuc(bad);
        EXPECT_EQ(InfoIds(), std::vector<int>{1});
    }
    EXPECT_TRUE(Logged("bulletins ignored"));
    EXPECT_EQ(refreshed, 1);
}

TEST_F(BulletinTest, TestDataReadsTheStreamingAssetsFile) {
    // The file starts with a UTF-8 byte order mark, which the reader has to skip before parsing.
    // The temporary stream closes at the end of this statement, so the file is complete when it is
    // read.
    std::ofstream(assets_ + "/test.json") << "\xEF\xBB\xBF[" << Bulletin(9, -1, 10) << "]";
    DM().TestData();
    EXPECT_EQ(InfoIds(), std::vector<int>{9});
}

}  // namespace
