#include <sstream>

#include "state/SaveReport.h"
#include "tests/unit/state/SaveFixture.h"

namespace {

class SaveCommandTest : public SaveFixture {
protected:
    int Run(std::vector<std::string> args) {
        out_.str("");
        err_.str("");
        return RunSaveCommand(args, out_, err_);
    }
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(SaveCommandTest, ShowSummarisesProgressAndOwnedItems) {
    PlayerData d;
    d.CurStarIndex = 5;
    d.CurChatIndex = 2575;
    d.CurPower = 1234567.5;
    d.CurRound = 2;
    d.ItemPlanInfos = NewList<Boolen>(68, Boolen{{true, true, false, true}});
    (*d.ItemPlanInfos)[0].BoolenValue[2] = true;
    (*d.ItemPlanInfos)[9].BoolenValue[2] = true;
    d.CurBuildCounts = NewList<int32_t>(26, 0);
    d.ItemBuildInfos = NewList<Boolen>(26, Boolen{{true, true, false, false}});
    (*d.CurBuildCounts)[0] = 12;
    (*d.CurBuildCounts)[3] = 5;
    const std::string path = SaveFile("/ReadMe.json");
    WriteBytes(path, EncodePlayerData(d));
    ASSERT_EQ(Run({"show", path}), 0) << err_.str();
    const std::string text = out_.str();
    for (const char* expected : {"star: 5", "round: 2", "chat index: 2575", "power: 1234567.5",
                                 "plans owned: 2 of 68", "buildings: 17 units on 2 of 26 lines"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    }
}

TEST_F(SaveCommandTest, CheckNamesWhatIsWrongAndWhere) {
    struct Case {
        const char* name;
        std::optional<std::string> content;  // none: no file
        int status;
        const char* message;
    };
    PlayerData good;
    const std::string valid = EncodePlayerData(good);
    const Case cases[] = {
        {"valid", valid, 0, ""},
        {"no mark, other order", "{\"CurRound\":2,\"CurStarIndex\":3}", 0, ""},
        {"missing", std::nullopt, 1, "no such file"},
        {"empty", "", 1, "empty"},
        {"cut short", valid.substr(0, 191), 1,
         "after member \"NeedDesRobotNum\": the member name is not closed"},
        {"wrong type", "{\"CurPower\":true}", 1, "byte 12, member \"CurPower\": expected a number"},
        {"bad date", "{\"LastTime\":\"yesterday\"}", 1,
         "member \"LastTime\": \"yesterday\" is not a date-time"},
        {"short flags", "{\"ItemCollectInfos\":[{\"BoolenValue\":[true,true]},{\"BoolenValue\":[true]}]}", 1,
         "member \"ItemCollectInfos[1].BoolenValue\": 1 entries, 2 expected"},
        {"short news", "{\"ListNews\":[true]}", 1, "member \"ListNews\": 1 entries, 7 expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = SaveFile("/case.json");
        std::filesystem::remove(path);
        if (c.content)
            WriteBytes(path, *c.content);
        EXPECT_EQ(Run({"check", path}), c.status);
        if (c.status == 0) {
            EXPECT_EQ(out_.str(), path + ": valid save\n");
            EXPECT_EQ(err_.str(), "");
        } else {
            EXPECT_NE(err_.str().find(path + ": "), std::string::npos) << err_.str();
            EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
        }
        if (c.content) {
            EXPECT_EQ(ReadBytes(path), *c.content) << "the file is left as it was";
        }
    }
}

TEST_F(SaveCommandTest, WrongUsageIsStatusTwo) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {"check"}, {"repair", "x"}, {"show", "a", "b"}}) {
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(err_.str().find("usage"), std::string::npos);
    }
}

}  // namespace
