/*
 * Runs the save command in-process, with string streams for its output and error text. A test
 * writes a save into the fixture's data folder as bytes, names its path in the argument list, and
 * compares the returned status with the text on both streams. Status 0 goes with a report on the
 * output stream, 1 with a refusal on the error stream, and 2 with a usage text there. One test
 * also starts DataManager on the same bytes and looks for the command's lines in the log the
 * fixture captured.
 */
#include <sstream>

#include "state/SaveReport.h"
#include "tests/unit/state/SaveFixture.h"

namespace {

class SaveCommandTest : public SaveFixture {
protected:
    // Both streams are emptied first, so whole-text comparisons see the last call alone; read what
    // a call printed before the next Run.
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
    // Only the flag at index 2 may count as owned. It is false in all 68 entries until 0 and 9 are
    // set, while the other three are not all false, so counting a wrong flag would not give "2 of
    // 68".
    d.ItemPlanInfos = NewList<Boolen>(68, Boolen{{true, true, false, true}});
    (*d.ItemPlanInfos)[0].BoolenValue[2] = true;
    (*d.ItemPlanInfos)[9].BoolenValue[2] = true;
    // Entries 0 and 3 get 12 and 5: 17 units in total on 2 non-zero lines out of 26.
    d.CurBuildCounts = NewList<int32_t>(26, 0);
    d.ItemBuildInfos = NewList<Boolen>(26, Boolen{{true, true, false, false}});
    (*d.CurBuildCounts)[0] = 12;
    (*d.CurBuildCounts)[3] = 5;
    d.Language = 2;
    d.CurCultureInfos = NewList<std::shared_ptr<Info_Culture>>();
    for (int i = 0; i < 10; ++i) {
        d.CurCultureInfos->push_back(std::make_shared<Info_Culture>());
        d.CurCultureInfos->back()->IsShow = i < 3;
    }
    const std::string path = SaveFile("/ReadMe.json");
    WriteBytes(path, EncodePlayerData(d));
    ASSERT_EQ(Run({"show", path}), 0) << err_.str();
    const std::string text = out_.str();
    for (const char* expected :
         {"star: 5", "round: 2", "chat index: 2575", "power: 1234567.5", "plans owned: 2 of 68",
          "buildings: 17 units on 2 of 26 lines", "(language: English)", "cultures met: 3 of 10"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    }
}

TEST_F(SaveCommandTest, CheckNamesWhatIsWrongAndWhere) {
    struct Case {
        const char* name;
        std::optional<std::string> content;  // none: no file
        int status;
        const char* message;  // status 0: a correction the game makes at load; else the refusal
    };
    PlayerData good;
    const std::string valid = EncodePlayerData(good);
    std::string renamed = valid;
    // 14 is the length of the name with its two quotes. The replacement is equally long, so the
    // rest of the text stays byte for byte the same.
    renamed.replace(renamed.find("\"CurChatIndex\""), 14, "\"CurChatIndey\"");
    // Each correction case holds exactly one bad value, because the loop expects "corrects 1
    // value". Byte positions count from 0: in {"CurPower":true} the brace is byte 0, the quoted
    // name 1 to 10, the colon 11 and the value 12. The cut at 191 must fall inside the name that
    // follows NeedDesRobotNum, so a change to the encoded members before it moves that point.
    // Absent members alone are accepted; the renamed case is refused for an unknown name together
    // with a missing one.
    const Case cases[] = {
        {"valid", valid, 0, ""},
        {"no mark, other order", "{\"CurRound\":2,\"CurStarIndex\":3}", 0, ""},
        {"missing", std::nullopt, 1, "no such file"},
        {"empty", "", 1, "empty"},
        {"cut short", valid.substr(0, 191), 1,
         "after member \"NeedDesRobotNum\": the member name is not closed"},
        {"wrong type", "{\"CurPower\":true}", 1, "byte 12, member \"CurPower\": expected a number"},
        {"member name changed", renamed, 1,
         "member \"CurChatIndey\" is not a member of the save and \"CurChatIndex\" is missing"},
        {"bad date", "{\"LastTime\":\"yesterday\"}", 0,
         "member \"LastTime\": \"yesterday\" is not a date-time yyyy/MM/dd HH:mm:ss; the present time "
         "2026/01/01 08:00:00 used"},
        {"year beyond the calendar", "{\"LastTime\":\"33714/01/01 00:00:00\"}", 0,
         "member \"LastTime\": \"33714/01/01 00:00:00\" is not a date-time"},
        {"short flags", "{\"ItemCollectInfos\":[{\"BoolenValue\":[true,true]},{\"BoolenValue\":[true]}]}", 0,
         "member \"ItemCollectInfos[1].BoolenValue\": 1 entries, 2 expected; filled up with false"},
        {"short news", "{\"ListNews\":[true]}", 0, "member \"ListNews\": 1 entries, 7 expected"},
        {"robots beyond reason", "{\"NeedDesRobotNum\":2147483647}", 0,
         "member \"NeedDesRobotNum\": 2147483647 is out of range (0 to 1000); 1000 used"},
        {"star map date form", "{\"ItemStarMapInfos\":[true],\"ItemStarMapUnlockedTime\":[\"0003.02.27\"]}",
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = SaveFile("/case.json");
        // All cases share one path, so the file of the case before must go, or "missing" would
        // find it.
        std::filesystem::remove(path);
        if (c.content)
            WriteBytes(path, *c.content);
        EXPECT_EQ(Run({"check", path}), c.status);
        // An empty message with status 0 means no correction is expected, and then the output must
        // match exactly.
        if (c.status == 0 && *c.message == 0) {
            EXPECT_EQ(out_.str(), path + ": valid save\n");
            EXPECT_EQ(err_.str(), "");
        } else if (c.status == 0) {
            // A correction's message must follow the path directly. Refusals are searched for path
            // and message separately, which leaves room for words between them.
            EXPECT_NE(out_.str().find(path + ": " + c.message), std::string::npos) << out_.str();
            EXPECT_NE(out_.str().find(path + ": valid save; the game corrects 1 value when it loads it\n"),
                      std::string::npos)
                << out_.str();
            EXPECT_EQ(err_.str(), "");
        } else {
            EXPECT_NE(err_.str().find(path + ": "), std::string::npos) << err_.str();
            EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
            EXPECT_EQ(err_.str().back(), '\n');
        }
        if (c.content) {
            // Holds for corrected saves too: check reports the corrections but does not write them
            // back.
            EXPECT_EQ(ReadBytes(path), *c.content) << "the file is left as it was";
        }
    }
}

// What the game does with a file at start-up and what `save check` says of it agree,
// word for word, for every kind of file the game refuses or corrects.
TEST_F(SaveCommandTest, CheckSaysWhatTheGameLogs) {
    PlayerData d;
    // Two corrections in one file: -4 lies below the range 0 to 1000, and 13 is no month. The
    // second text is refused instead, so both the output and the error stream get compared with
    // the log.
    d.NeedDesRobotNum = -4;
    d.LastTime = "2026/13/01 00:00:00";
    const std::string corrected = EncodePlayerData(d);
    std::string renamed = EncodePlayerData(PlayerData());
    renamed.replace(renamed.find("\"CurRound\""), 10, "\"CurRounD\"");
    for (const std::string& text : {corrected, renamed}) {
        // Without the reset and the emptied log, the second text would meet the DataManager of the
        // first, and lines logged for the first could satisfy its checks.
        SingletonRegistry::ResetAll();
        log_.clear();
        const std::string main = SaveFile(DataManager::kMainSave);
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        WriteBytes(main, text);
        // The check has to come before Init, which moves a refused main save aside and would leave
        // nothing at this path.
        const int status = Run({"check", main});
        Data().Init();
        std::istringstream said(status == 0 ? out_.str() : err_.str());
        std::vector<std::string> lines;
        for (std::string line; std::getline(said, line);) {
            // The closing "valid save" line is the command's own summary and has no counterpart in
            // the log.
            if (line.find("valid save") == std::string::npos)
                lines.push_back(line);
        }
        // Keeps the loop below from passing without having compared a single line.
        ASSERT_FALSE(lines.empty());
        for (const std::string& line : lines) EXPECT_TRUE(Logged(line)) << line;
    }
}

// A save the game wrote after 12 simulated hours of play (star 4, three star-map
// entries reached, each with its in-game date): check takes it as it stands.
TEST_F(SaveCommandTest, ASaveTheGameWroteIsValid) {
    const std::string path = std::string(STARFOLD_TEST_DATA) + "/saves/Star4Round1.json";
    EXPECT_EQ(Run({"check", path}), 0) << err_.str();
    EXPECT_EQ(out_.str(), path + ": valid save\n");
    EXPECT_EQ(err_.str(), "");
}

TEST_F(SaveCommandTest, WrongUsageIsStatusTwo) {
    // In turn: no command, a command without a path, an unknown command, and one path too many.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {"check"}, {"repair", "x"}, {"show", "a", "b"}}) {
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(err_.str().find("usage"), std::string::npos);
    }
}

}  // namespace
