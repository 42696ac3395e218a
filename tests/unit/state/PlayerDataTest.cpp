/*
 * Checks what a player record holds after construction and after Reset, Cover and ResetCombat.
 * Records are turned into JSON so that every saved member can be visited by name, and the two name
 * sets above the fixture say which ones an operation must leave alone. Changed builds records that
 * differ from the defaults, which is what makes a kept member distinguishable from a reset one.
 * Lists and nested records are held by shared pointers, so several tests also check whether two
 * records point to the same object. A fixed clock makes the time members predictable.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Singleton.h"
#include "engine/base/Clock.h"
#include "state/PlayerDataJson.h"

namespace {

using Json = nlohmann::ordered_json;

// Members that Reset leaves as they are.
const std::set<std::string> kKeptByReset = {"CurShipName",
                                            "ChatPageDelay",
                                            "Language",
                                            "PostLevel",
                                            "IsAutoReply",
                                            "MusicVolume",
                                            "AudioVolume",
                                            "TipShow",
                                            "Plan67Add",
                                            "IsNewYearChildCollected",
                                            "IsTipNewYear",
                                            "LoggerUnlockInfo",
                                            "AchieveUnlockInfo",
                                            "ReadedBulletinID",
                                            "CurCultureInfos",
                                            "IsNewAchieve",
                                            "DeterTipComplete",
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
                                            "MaxUnlockAdvNum",
                                            "CurUnlockNum",
                                            "CurUnlockIndex",
                                            "CurUnlockPlanetNum",
                                            "IsShowUnlock",
                                            "ADVRestartMultiple",
                                            "RestartMulRstIndex",
                                            "CurInfoAttacker",
                                            "IsBinded",
                                            "IsRealName",
                                            "IsShare",
                                            "CurRound"};

// Members that Cover leaves as they are (LastTime becomes now; all others are taken over).
const std::set<std::string> kKeptByCover = {
    "ChatPageDelay", "Language",         "PostLevel",         "IsAutoReply",
    "MusicVolume",   "AudioVolume",      "Plan67Add",         "IsNewYearChildCollected",
    "IsTipNewYear",  "LoggerUnlockInfo", "AchieveUnlockInfo", "ReadedBulletinID",
    "IsNewAchieve",  "IsShowAdvMul"};

class PlayerDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::SetTime(&clock_);
    }
    void TearDown() override {
        engine::SetTime(nullptr);
        SingletonRegistry::ResetAll();
    }

    // Cuts off the three-byte order mark that the encoder puts in front.
    static Json ToJson(const PlayerData& d) { return Json::parse(EncodePlayerData(d).substr(3)); }

    // Needs text the decoder accepts: whole-number members must still hold whole numbers, or it
    // throws.
    static std::shared_ptr<PlayerData> FromJson(const Json& j) {
        auto d = std::make_shared<PlayerData>();
        DecodePlayerData(j.dump(), *d);
        return d;
    }

    // A record in which every member differs from the constructor default,
    // every list has an entry and the numbers are moved by `step`.
    static std::shared_ptr<PlayerData> Changed(int step) {
        // Mutate can only move values that exist, so the null lists are created and the empty ones
        // given an entry first. The values put in here do not matter, since Mutate moves them all.
        PlayerData d;
        d.ListNews = NewList<bool>(7, false);
        d.DelayInfo = NewList<int32_t>(3, 0);
        d.OutLineEarningInfo = std::make_shared<Item_SystemImport>();
        d.CurRates->push_back(1);
        d.TipShow->push_back(false);
        for (auto* list : {&d.ItemPlanInfos, &d.ItemUpgradeInfos, &d.ItemBuildInfos, &d.ItemCollectInfos,
                           &d.ItemLoggerInfos}) {
            (*list)->push_back(Boolen{{false, false}});
        }
        d.CurBuildCounts->push_back(0);
        d.ItemChatInfos->push_back(false);
        d.ItemStarMapInfos->push_back(false);
        d.ItemStarMapUnlockedTime->push_back("");
        d.LoggerUnlockInfo->push_back(false);
        d.AchieveUnlockInfo->push_back(false);
        d.ReadedBulletinID->push_back(0);
        d.AddSystemItems->push_back(std::make_shared<Item_SystemImport>());
        d.AddPlayerItems->push_back(std::make_shared<Item_PlayerImport>());
        d.CurCultureInfos->push_back(std::make_shared<Info_Culture>());
        d.CurCultureInfos->back()->CurTags.emplace_back();
        // One entry in the first slot of each group is enough to make its weapon lists differ from
        // the empty default.
        for (const CombatList* list : {&d.D0, &d.D1, &d.D2, &d.D3, &d.D4, &d.A0, &d.A1, &d.A2, &d.A3}) {
            (**list)[0]->WeaponState.push_back(false);
            (**list)[0]->WeaponBlood.push_back(0);
        }
        // Going through JSON lets Mutate reach every saved member, so one added to the save later
        // is covered without a change here.
        Json j = ToJson(d);
        Mutate(j, step);
        return FromJson(j);
    }

    // Moves every scalar inside `j`: numbers by `step`, bools flipped, texts extended.
    static void Mutate(Json& j, int step) {
        if (j.is_object() || j.is_array()) {
            // Iterating over a JSON object yields its values, so names stay as they are and the
            // decoder still recognises them.
            for (auto& item : j) Mutate(item, step);
        } else if (j.is_boolean()) {
            j = !j.get<bool>();
        } else if (j.is_number_integer()) {
            // Keeps whole numbers whole, because the decoder refuses a fraction for an integer
            // member. A float written without a decimal point also lands here: an OutTime of 600
            // becomes 603 with step 3.
            j = j.get<int64_t>() + step;
        } else if (j.is_number_float()) {
            // With step 3 the default ChatPageDelay of 0.8 becomes 4.3.
            j = j.get<double>() + step + 0.5;
        } else if (j.is_string()) {
            // A time text becomes, for example, "2026/01/01 08:00:00/3". It is no longer a valid
            // time, but the decoder takes it as plain text.
            j = j.get<std::string>() + "/" + std::to_string(step);
        }
    }

    engine::ManualClock clock_{1767225600.0, 8 * 3600.0};
};

TEST_F(PlayerDataTest, ConstructorDefaults) {
    const PlayerData d;
    EXPECT_EQ(d.LastTime, "2026/01/01 08:00:00");
    EXPECT_EQ(d.RoundStartTime, d.LastTime);
    EXPECT_EQ(d.AdvRefreshTime, "2026/01/02 00:00:00");
    // The fixed number of slots in each combat group. The constructor fills them all, so code may
    // index a slot without first checking for an empty list.
    const std::pair<const CombatList*, std::size_t> groups[] = {{&d.D0, 1}, {&d.D1, 4},  {&d.D2, 3},
                                                                {&d.D3, 6}, {&d.D4, 18}, {&d.A0, 2},
                                                                {&d.A1, 4}, {&d.A2, 7},  {&d.A3, 6}};
    for (const auto& [list, size] : groups) {
        EXPECT_EQ((*list)->size(), size);
        for (const auto& slot : **list) EXPECT_TRUE(slot->IsDefault);
    }
    EXPECT_EQ(d.CurInfoAttacker->DelayTimeA3Ex, 20.0f);
    // These two lists start as null, while Reset gives them entries, as the next test shows.
    EXPECT_EQ(d.ListNews, nullptr);
    EXPECT_EQ(d.DelayInfo, nullptr);
}

TEST_F(PlayerDataTest, ResetStartsOverAllButTheKeptMembers) {
    auto d = Changed(3);
    const Json before = ToJson(*d);
    // Thirty hours take the clock past local midnight, to 14:00 on 2026/01/02, so both the current
    // time and the next refresh day differ from those at construction.
    clock_.Advance(3600 * 30);
    // Built after the clock moved and before Reset, with no further advance, so both take the same
    // current time and their time members can be compared.
    const Json fresh = ToJson(PlayerData());
    d->Reset();
    const Json after = ToJson(*d);
    for (const auto& [name, value] : after.items()) {
        // Without this difference a member would pass whether it was kept or reset, so the test
        // stops here instead of proving nothing.
        ASSERT_NE(before[name], fresh[name]) << name << " must differ from the default for this test";
        if (kKeptByReset.contains(name)) {
            EXPECT_EQ(value, before[name]) << name;
        } else if (name == "ListNews") {
            // Reset differs from the constructor here: it leaves seven false entries instead of
            // null. DelayInfo likewise gets three zeros.
            EXPECT_EQ(value, Json(std::vector<bool>(7, false)));
        } else if (name == "DelayInfo") {
            EXPECT_EQ(value, Json({0, 0, 0}));
        } else {
            EXPECT_EQ(value, fresh[name]) << name;
        }
    }
}

TEST_F(PlayerDataTest, CoverTakesProgressAndSharesListsAndRecords) {
    // Different steps give the two records different numbers and texts, so each such value shows
    // which record it came from.
    auto target = Changed(3);
    auto source = Changed(11);
    const Json targetBefore = ToJson(*target);
    // Taken before Cover, so the comparison is with the source as it was handed over.
    const Json sourceJson = ToJson(*source);
    clock_.Advance(90);
    target->Cover(*source);
    const Json after = ToJson(*target);
    for (const auto& [name, value] : after.items()) {
        if (name == "LastTime") {
            // Ninety seconds after 08:00:00. Cover stamps the current time here instead of taking
            // the source's text.
            EXPECT_EQ(value, "2026/01/01 08:01:30");
        } else if (kKeptByCover.contains(name)) {
            EXPECT_EQ(value, targetBefore[name]) << name;
        } else {
            EXPECT_EQ(value, sourceJson[name]) << name;
        }
    }
    // The very objects are shared: a change through the source shows in the target.
    EXPECT_EQ(target->ItemPlanInfos, source->ItemPlanInfos);
    // Comparing shared pointers compares addresses, so equal contents in separate objects would
    // not pass.
    EXPECT_EQ(target->D4, source->D4);
    EXPECT_EQ(target->CurInfoAttacker, source->CurInfoAttacker);
    EXPECT_EQ(target->OutLineEarningInfo, source->OutLineEarningInfo);
    source->ItemChatInfos->push_back(true);
    source->CurCultureInfos->at(0)->IsDead = true;
    // Changed left one entry in the list and the line above added a second through the source.
    EXPECT_EQ(target->ItemChatInfos->size(), 2u);
    EXPECT_TRUE(target->CurCultureInfos->at(0)->IsDead);
    // Members that Cover keeps stay separate objects, so later unlocks in one record do not appear
    // in the other.
    EXPECT_NE(target->AchieveUnlockInfo, source->AchieveUnlockInfo);
}

TEST_F(PlayerDataTest, ResetAfterCoverLeavesTheOtherRecordsListsAlone) {
    auto checkpoint = Changed(3);
    PlayerData live;
    live.Cover(*checkpoint);
    // After Cover both records hold the same lists. Reset must therefore give the live record new
    // ones; clearing them in place would also empty the checkpoint.
    live.Reset();
    EXPECT_EQ(checkpoint->ItemPlanInfos->size(), 1u);
    EXPECT_EQ(checkpoint->AddSystemItems->size(), 1u);
    EXPECT_TRUE(live.ItemPlanInfos->empty());
}

TEST_F(PlayerDataTest, ResetCombatEmptiesEverySlotAndKeepsTheGroupSizes) {
    auto d = Changed(3);
    // Holding the old lists keeps them alive, so a new list cannot be given the same address and
    // be mistaken for the old one.
    const auto oldD0 = d->D0;
    const auto oldD4 = d->D4;
    (*d->D4)[5]->CurPos = {1, 2, 3};
    (*d->A2)[6]->CurActive = true;
    d->ResetCombat();
    EXPECT_FALSE(d->StarEngaged);
    EXPECT_EQ(d->StarDefence, 0.0f);
    EXPECT_EQ(d->MaxStarDefence, 0.0f);
    // D0 is replaced by a new list of one slot, while D4 below remains the same list object with
    // its slots emptied. Whoever holds a pointer to the old D0 list no longer sees this record's
    // slots.
    EXPECT_NE(d->D0, oldD0);
    ASSERT_EQ(d->D0->size(), 1u);
    EXPECT_EQ(d->D4, oldD4);
    ASSERT_EQ(d->D4->size(), 18u);
    // Every slot must look freshly constructed, including the two changed by hand above and the
    // first ones, whose weapon lists Changed had filled.
    for (const CombatList* list : {&d->D1, &d->D2, &d->D3, &d->D4, &d->A0, &d->A1, &d->A2, &d->A3}) {
        for (const auto& slot : **list) {
            EXPECT_TRUE(slot->IsDefault);
            EXPECT_EQ(slot->CurPos, Vector3f{});
            EXPECT_FALSE(slot->CurActive);
            EXPECT_TRUE(slot->WeaponState.empty());
            EXPECT_TRUE(slot->WeaponBlood.empty());
        }
    }
    // Compared as JSON, which checks each saved field of the attacker record against its default
    // at once.
    EXPECT_EQ(ToJson(*d)["CurInfoAttacker"], ToJson(PlayerData())["CurInfoAttacker"]);
}

}  // namespace
