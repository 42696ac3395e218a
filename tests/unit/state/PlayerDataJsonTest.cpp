/*
 * Checks the text form of the player's save: EncodePlayerData writes a byte order mark followed by
 * compact JSON, and DecodePlayerData fills a record from such text. The tests encode default and
 * filled records, decode them again and compare text or values, then feed the reader hand-written
 * text, both valid and malformed. A record takes its time members from the global clock when
 * constructed, so the fixture installs a fixed clock before any record is made.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Singleton.h"
#include "engine/base/Clock.h"
#include "state/PlayerDataJson.h"

namespace {

// The save's member names in the order the file holds them.
const char* const kMemberOrder[] = {"CurStarIndex",
                                    "PreStarIndex",
                                    "CurFrameIndex",
                                    "PageCount",
                                    "SubPageCount",
                                    "CurHitNum",
                                    "CurStarMapProgress",
                                    "CurPopEventIdnex",
                                    "NextPopUnlocked",
                                    "NeedDesRobotNum",
                                    "CurStarInfoIndex",
                                    "CurShipName",
                                    "IsStart",
                                    "IsWarp",
                                    "ChatPageDelay",
                                    "IsChoiceModeOne",
                                    "Is3rdChoice",
                                    "IsShowTar",
                                    "Language",
                                    "PostLevel",
                                    "CurChatIndex",
                                    "CurPower",
                                    "AllPower",
                                    "ClickNum",
                                    "ClickAdd",
                                    "ClickMultiple",
                                    "ExtraRate",
                                    "Timer_ExtraRate",
                                    "ExtraMultiple",
                                    "Timer_ExtraMultiple",
                                    "CurRates",
                                    "CurYear",
                                    "CurMonth",
                                    "CurDay",
                                    "OutTime",
                                    "FinishTime",
                                    "DelayTime",
                                    "LastTime",
                                    "CompletionTimes",
                                    "StartDelayTime",
                                    "RoundStartTime",
                                    "IsBuilded",
                                    "IsAutoReply",
                                    "MusicVolume",
                                    "AudioVolume",
                                    "ListNews",
                                    "TipShow",
                                    "TipNewIndex",
                                    "TipNews",
                                    "Plan67Add",
                                    "ItemPlanInfos",
                                    "ItemUpgradeInfos",
                                    "ItemBuildInfos",
                                    "CurBuildCounts",
                                    "ItemChatInfos",
                                    "ItemStarMapInfos",
                                    "ItemStarMapUnlockedTime",
                                    "ItemCollectInfos",
                                    "IsNewYearChildCollected",
                                    "IsTipNewYear",
                                    "ItemLoggerInfos",
                                    "LoggerUnlockInfo",
                                    "AchieveUnlockInfo",
                                    "ReadedBulletinID",
                                    "OutLineEarningInfo",
                                    "AddSystemItems",
                                    "AddPlayerItems",
                                    "CurCultureInfos",
                                    "IsNewAchieve",
                                    "DeterMenuState",
                                    "IsShowDeter",
                                    "ShowDeterTip",
                                    "DeterTipComplete",
                                    "DelayInfo",
                                    "MaxStarDefence",
                                    "StarDefence",
                                    "StarEngaged",
                                    "D0",
                                    "D1",
                                    "D2",
                                    "D3",
                                    "D4",
                                    "A0",
                                    "A1",
                                    "A2",
                                    "A3",
                                    "MaxMultAdvNum",
                                    "CurMultAdvNum",
                                    "MaxUnlockAdvNum",
                                    "CurUnlockAdvNum",
                                    "CurUnlockNum",
                                    "CurUnlockIndex",
                                    "CurUnlockPlanetNum",
                                    "ADVMultiple",
                                    "Timer_ADV",
                                    "AdvRefreshTime",
                                    "IsShowAdvMul",
                                    "IsShowUnlock",
                                    "ADVRestartMultiple",
                                    "RestartMulRstIndex",
                                    "IsFirstClickAdvMult",
                                    "CurInfoAttacker",
                                    "CurCamIndex",
                                    "IsFirstUnderHit",
                                    "RevertTime",
                                    "IsNeedRevert",
                                    "UnderAttackNum",
                                    "IsBinded",
                                    "IsRealName",
                                    "IsShare",
                                    "CurRound"};

// The three bytes of the UTF-8 byte order mark. The tests cut them off with substr(3) before
// parsing the rest.
const std::string kBom = "\xEF\xBB\xBF";

class PlayerDataJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::SetTime(&clock_);
    }
    void TearDown() override {
        engine::SetTime(nullptr);
        SingletonRegistry::ResetAll();
    }

    // Decodes over a freshly constructed record, so a member absent from the text shows its
    // constructor default. A FormatError from the reader passes through to the caller.
    PlayerData Decode(std::string_view text) {
        PlayerData data;
        DecodePlayerData(text, data);
        return data;
    }

    // A record with something in every kind of list and nested record.
    PlayerData Populated() {
        PlayerData d;
        // Mixes characters that JSON must escape (quote, backslash, newline) with three-byte and
        // four-byte UTF-8 sequences.
        d.CurShipName = "Ark \"7\"\n\\ 空想級 \xF0\x9F\x9A\x80";
        d.CurPower = 123456789.123456789;
        d.ChatPageDelay = 1.376f;
        d.CurRates = NewList<float>(3, 0.1f);
        // The constructor leaves this list null, as it does DelayInfo, so it has to be created
        // before an entry can be set.
        d.ListNews = NewList<bool>(7, false);
        (*d.ListNews)[2] = true;
        d.DelayInfo = NewList<int32_t>(3, 0);
        (*d.DelayInfo)[2] = 30;
        d.ItemPlanInfos->push_back(Boolen{{true, false, true, false}});
        d.ItemStarMapUnlockedTime->push_back("2026/01/01 00:00:00");
        // This is 2^53 + 1, which a double cannot hold. A reader that went through double would
        // return 9007199254740992, so the value proves that 64-bit integers are read as integers.
        d.Plan67Add = 9007199254740993LL;
        d.OutLineEarningInfo = std::make_shared<Item_SystemImport>();
        d.OutLineEarningInfo->Earing = -5;
        auto player = std::make_shared<Item_PlayerImport>();
        player->IsFirst = true;
        player->CurChatInfo = "tx_hello";
        d.AddPlayerItems->push_back(player);
        auto culture = std::make_shared<Info_Culture>();
        culture->ID = 4;
        culture->AttackCostArray = {1, 2, 3};
        culture->CurTags.push_back(Info_Tag{7, "t", 1, 2, "i"});
        d.CurCultureInfos->push_back(culture);
        (*d.D4)[3]->CurPos = {1.5f, -2.25f, 1e-40f};
        (*d.D4)[3]->WeaponBlood = {0.3f};
        (*d.D4)[3]->WeaponState = {true, false};
        d.CurInfoAttacker->DelayTimeA3Ex = 7.5f;
        return d;
    }

    // Midnight UTC on 2026/01/01 with a local offset of eight hours, so local time is 08:00:00 on
    // the same day.
    engine::ManualClock clock_{1767225600.0, 8 * 3600.0};
};

TEST_F(PlayerDataJsonTest, WritesEveryMemberInOrderWithoutWhiteSpace) {
    const std::string text = EncodePlayerData(PlayerData());
    ASSERT_EQ(text.substr(0, 3), kBom);
    // The ordered variant keeps members as they stand in the text. The plain nlohmann::json type
    // sorts them by name, which would hide a wrong order.
    const auto json = nlohmann::ordered_json::parse(text.substr(3));
    std::vector<std::string> names;
    for (const auto& item : json.items()) names.push_back(item.key());
    EXPECT_EQ(names, std::vector<std::string>(std::begin(kMemberOrder), std::end(kMemberOrder)));
    // Re-dumping compactly gives the same text: no white space, no other form.
    EXPECT_EQ(json.dump(), text.substr(3));
    // The default is the float 0.8f. Widened to double before printing it would come out as
    // 0.800000011920929, so this shows that the shortest text for a float is written.
    EXPECT_EQ(json["ChatPageDelay"].dump(), "0.8");
    EXPECT_EQ(json["LastTime"], "2026/01/01 08:00:00");
    // The refresh time defaults to the next local midnight, not to 24 hours from now: 08:00 on the
    // first gives 00:00 on the second.
    EXPECT_EQ(json["AdvRefreshTime"], "2026/01/02 00:00:00");
    // A null list is written as null, which keeps it apart from an empty list, written as [].
    EXPECT_TRUE(json["ListNews"].is_null());
    // Fixes the form of one empty combat slot: zero floats appear as 0 without a decimal point,
    // and its empty lists as [].
    EXPECT_EQ(json["D0"][0].dump(),
              R"({"IsDefault":true,"CurScale":{"x":0,"y":0,"z":0},"CurPos":{"x":0,"y":0,"z":0},)"
              R"("CurActive":false,"WeaponState":[],"WeaponBlood":[]})");
}

TEST_F(PlayerDataJsonTest, RoundTripIsIdenticalByteForByte) {
    for (const PlayerData& original : {PlayerData(), Populated()}) {
        // Comparing the second text with the first covers every written member without naming any
        // of them.
        const std::string text = EncodePlayerData(original);
        const PlayerData back = Decode(text);
        EXPECT_EQ(EncodePlayerData(back), text);
    }
    // Equal texts would not reveal a value that the writer itself lost, so a few members are also
    // compared directly with the source record.
    const PlayerData back = Decode(EncodePlayerData(Populated()));
    EXPECT_EQ(back.CurShipName, Populated().CurShipName);
    // The groups hold 1+4+3+6+18 slots in D0 to D4 and 2+4+7+6 in A0 to A3, 51 together. The
    // record being filled already has these default slots, so a reader that appended instead of
    // replacing would end with 102.
    std::size_t slots = 0;
    for (const auto* list :
         {&back.D0, &back.D1, &back.D2, &back.D3, &back.D4, &back.A0, &back.A1, &back.A2, &back.A3}) {
        slots += (*list)->size();
    }
    EXPECT_EQ(slots, 51u);
    // The value has a subnormal third part, 1e-40f, which must not be flushed to zero. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((*back.D4)[3]->CurPos, (Vector3f{1.5f, -2.25f, 1e-40f}));
    EXPECT_EQ(back.CurCultureInfos->at(0)->CurTags.at(0).ID, 7);
    EXPECT_EQ(back.Plan67Add, 9007199254740993LL);
}

TEST_F(PlayerDataJsonTest, FloatsAndDoublesRoundTripExactly) {
    // Covers the edges of the float range: the smallest normal and subnormal values, the largest
    // one and negative zero. 16777217.0f is 2^24 + 1, which is already rounded to 16777216 in the
    // source, and that rounded value must come back.
    const float floats[] = {0.8f, 0.1f, 1.0f / 3.0f, FLT_MIN, 1e-45f, FLT_MAX, -0.0f, 16777217.0f, 3.4e-39f};
    // The same edges for double, where 5e-324 is the smallest subnormal. The value 1e21 is large
    // enough that number printers often turn to exponent form.
    const double doubles[] = {0.1, 1.0 / 3.0, DBL_MIN, 5e-324, DBL_MAX, -0.0, 9007199254740993.0, 1e21};
    for (float f : floats) {
        PlayerData d;
        d.OutTime = f;
        // Compares bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(Decode(EncodePlayerData(d)).OutTime), std::bit_cast<uint32_t>(f))
            << f;
    }
    for (double v : doubles) {
        PlayerData d;
        d.AllPower = v;
        EXPECT_EQ(std::bit_cast<uint64_t>(Decode(EncodePlayerData(d)).AllPower), std::bit_cast<uint64_t>(v))
            << v;
    }
    // JSON has no text for NaN or infinity. After a round trip NaN has become 0 and an infinity
    // the largest finite value of the member's type with its sign kept, so the save stays
    // readable.
    PlayerData d;
    d.CurPower = std::nan("");
    d.AllPower = HUGE_VAL;
    d.OutTime = -HUGE_VALF;
    const PlayerData back = Decode(EncodePlayerData(d));
    EXPECT_EQ(back.CurPower, 0.0);
    EXPECT_EQ(back.AllPower, DBL_MAX);
    EXPECT_EQ(back.OutTime, -FLT_MAX);
}

TEST_F(PlayerDataJsonTest, ReaderAcceptsOtherWritersForms) {
    // Packs several liberties of JSON into one text: an unknown member with nested values to skip,
    // members out of the writer's order, assorted white space, a number with an exponent, and
    // escapes the writer need not use.
    const std::string text =
        "{ \"Unknown\" : {\"a\":[1,{\"b\":null}],\"c\":\"\\u00e9\"},\n"
        "  \"CurRound\" : 4, \"CurStarIndex\" : 3,\t\"ChatPageDelay\": 1.2e0,\r\n"
        "  \"CurShipName\": \"\\u7a7a\\ud83d\\ude80\\/\", \"ListNews\": [ true , false ] }  ";
    // The byte order mark is optional on reading, and both forms must give the same record.
    for (const std::string& form : {text, kBom + text}) {
        const PlayerData d = Decode(form);
        EXPECT_EQ(d.CurRound, 4);
        EXPECT_EQ(d.CurStarIndex, 3);
        EXPECT_EQ(d.ChatPageDelay, 1.2f);
        EXPECT_EQ(d.CurShipName, "空\xF0\x9F\x9A\x80/");
        EXPECT_EQ(*d.ListNews, (std::vector<bool>{true, false}));
        // Missing members keep the constructor defaults.
        EXPECT_EQ(d.CurUnlockIndex, -2);
        EXPECT_EQ(d.CurUnlockPlanetNum, 10);
        EXPECT_EQ(d.OutTime, 600.0f);
        // An absent list keeps the slots the constructor made, and an absent DelayInfo stays null.
        EXPECT_EQ(d.D4->size(), 18u);
        EXPECT_EQ(d.DelayInfo, nullptr);
    }
}

TEST_F(PlayerDataJsonTest, InvalidUtf8InMemoryIsWrittenReadably) {
    PlayerData d;
    d.CurShipName = "ab\xFF\xC3(";
    // The byte FF can never occur in UTF-8, and C3 opens a two-byte sequence that "(" cannot
    // finish. Each bad byte is replaced by its own U+FFFD (EF BF BD), while the bracket after them
    // survives.
    EXPECT_EQ(Decode(EncodePlayerData(d)).CurShipName, "ab\xEF\xBF\xBD\xEF\xBF\xBD(");
}

// One malformed text with the error it must raise. The offset counts bytes from the start of the
// text, the member is a path that may be empty, and the problem need only occur somewhere within
// the message.
struct BadCase {
    const char* text;
    std::size_t offset;
    const char* member;
    const char* problem;
};

TEST_F(PlayerDataJsonTest, MalformedTextNamesOffsetAndMember) {
    // For a wrong value the offset is where that value starts: in {"CurStarIndex":1.5} the name
    // and colon end at byte 15, so it is 16. Inside a string it is the offending byte itself, and
    // for text that stops early it is the length. A byte order mark counts too, which moves the
    // "-" in the last case from 12 to 15. List entries appear in the path with zero-based indexes.
    const BadCase cases[] = {
        {"", 0, "", "ends too early"},
        {"[1]", 0, "", "expected an object"},
        {"{\"CurStarIndex\":1", 17, "CurStarIndex", "ends too early"},
        {"{\"CurStarIndex\":\"1\"}", 16, "CurStarIndex", "expected a number"},
        {"{\"CurStarIndex\":1.5}", 16, "CurStarIndex", "whole number"},
        {"{\"CurStarIndex\":2147483648}", 16, "CurStarIndex", "32-bit"},
        {"{\"OutTime\":1e39}", 11, "OutTime", "out of range for a float"},
        {"{\"IsWarp\":tru}", 10, "IsWarp", "true or false"},
        {"{\"ItemPlanInfos\":[{\"BoolenValue\":[true,1]}]}", 39, "ItemPlanInfos[0].BoolenValue[1]",
         "true or false"},
        {"{\"CurShipName\":\"a\xC3\"}", 17, "CurShipName", "UTF-8"},
        {"{\"CurShipName\":\"a\\q\"}", 17, "CurShipName", "escape"},
        {"{\"CurShipName\":\"a\nb\"}", 17, "CurShipName", "control character"},
        {"{\"TipShow\":null}", 11, "TipShow", "expected an array"},
        {"{\"CurInfoAttacker\":null}", 19, "CurInfoAttacker", "expected an object"},
        {"{\"CurRound\":1} x", 15, "", "after the end"},
        {"{\"CurRound\":1,}", 14, "CurRound", "member name"},
        {"{\"CurRound\" 1}", 12, "CurRound", "':'"},
        {"\xEF\xBB\xBF{\"CurRound\":-}", 15, "CurRound", "expected a number"},
    };
    for (const BadCase& c : cases) {
        try {
            Decode(c.text);
            // Reached only if no exception came. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const savejson::FormatError& e) {
            EXPECT_EQ(e.Offset(), c.offset) << c.text << " -> " << e.what();
            // After a trailing comma the path still names the last member read, whereas an error
            // after the closing brace has an empty path.
            EXPECT_EQ(e.Member(), c.member) << c.text << " -> " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos)
                << c.text << " -> " << e.what();
        }
    }
}

TEST_F(PlayerDataJsonTest, DeepNestingIsRejectedNotOverflowed) {
    // The brackets balance, so depth is the reason to reject the text. They sit under an unknown
    // member, which means the limit must also hold while a value is being skipped; unbounded
    // recursion there could exhaust the stack.
    const std::string text = "{\"Unknown\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_THROW(Decode(text), savejson::FormatError);
}

}  // namespace
