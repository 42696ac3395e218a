/*
 * Times the save path of PlayerData with Google Benchmark: encoding and decoding in memory, then
 * the same work through a file on disk. Two further benchmarks let nlohmann's ordered_json dump
 * and parse the same text as a yardstick. All start from the same late-game record, built outside
 * the timed loop, so the results can be compared. The file benchmarks share one scratch folder,
 * created on first use.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "game/DataManager.h"

namespace {

// A late-game save at full content size.
PlayerData LateGameRecord() {
    PlayerData d;
    d.CurStarIndex = 9;
    d.CurChatIndex = 4321;
    d.CurPower = 8.123456789e15;
    d.AllPower = 3.3e17;
    d.ListNews = NewList<bool>(7, true);
    d.DelayInfo = NewList<int32_t>(3, 0);
    // 4600 entries keep CurChatIndex, 4321, within the list.
    d.ItemChatInfos = NewList<bool>(4600, true);
    d.ItemPlanInfos = NewList<Boolen>(68, Boolen{{true, true, true, false}});
    d.ItemUpgradeInfos = NewList<Boolen>(53, Boolen{{true, true, true, false}});
    d.ItemBuildInfos = NewList<Boolen>(26, Boolen{{true, true, false, false}});
    d.CurBuildCounts = NewList<int32_t>(26, 137);
    d.CurRates = NewList<float>(26, 1234.5678f);
    d.ItemCollectInfos = NewList<Boolen>(60, Boolen{{true, true}});
    d.ItemLoggerInfos = NewList<Boolen>(80, Boolen{{true, false}});
    d.LoggerUnlockInfo = NewList<bool>(80, true);
    d.ItemStarMapInfos = NewList<bool>(40, true);
    d.ItemStarMapUnlockedTime = NewList<std::string>(40, "2026/03/14 15:09:26");
    d.TipShow = NewList<bool>(40, true);
    d.AchieveUnlockInfo = NewList<bool>(30, true);
    for (int i = 0; i < 120; ++i) {
        auto item = std::make_shared<Item_SystemImport>();
        item->ID = 5000 + i;
        item->ResUrl = "ui://MainPackage/Item_SystemImport";
        item->CurChatInfo = "tx_System_Offline_" + std::to_string(i);
        // The products differ in length as well as value: 0 for the first item, 14691357892428 for
        // i = 119.
        item->Earing = 123456789012LL * i;
        // Nothing here creates this list, so a default PlayerData must already hold one.
        d.AddSystemItems->push_back(item);
    }
    for (int i = 0; i < 60; ++i) {
        auto item = std::make_shared<Item_PlayerImport>();
        item->ID = 6000 + i;
        item->ResUrl = "ui://MainPackage/Item_PlayerImport";
        item->IconURL = "ui://MainPackage/Icon_Player";
        item->CurChatInfo = "tx_Player_" + std::to_string(i);
        d.AddPlayerItems->push_back(item);
    }
    for (int c = 0; c < 10; ++c) {
        auto culture = std::make_shared<Info_Culture>();
        culture->ID = c;
        culture->Name = "tx_Culture_Name_" + std::to_string(c);
        culture->IconURL = "ui://MainPackage/Icon_Culture_" + std::to_string(c);
        culture->Timer_Attack = "2026/03/14 15:09:26";
        culture->Timer_UnderAttack = "2026/03/14 15:09:26";
        culture->AttackCostArray = {100, 200, 400, 800};
        for (int t = 0; t < 8; ++t) {
            // The two remainders give eight different pairs, from 0, 0 up to 1, 3 for t = 7.
            culture->CurTags.push_back(Info_Tag{t, "tx_Tag_Title_" + std::to_string(t), t % 3, t % 4,
                                                "tx_Tag_Info_" + std::to_string(t)});
        }
        d.CurCultureInfos->push_back(culture);
    }
    // Taking addresses avoids copying the lists. The first star yields the list handle, the second
    // the slots behind it, which stay writable despite the const. Only slots that a default
    // PlayerData already has are filled.
    for (const CombatList* list : {&d.D0, &d.D1, &d.D2, &d.D3, &d.D4, &d.A0, &d.A1, &d.A2, &d.A3}) {
        for (auto& slot : **list) {
            slot->IsDefault = false;
            slot->CurScale = {1.25f, 1.25f, 1.25f};
            slot->CurPos = {12.5f, -3.75f, 101.0625f};
            slot->WeaponState = {true, true, false, true};
            slot->WeaponBlood = {100.0f, 87.5f, 0.0f, 42.25f};
        }
    }
    return d;
}

// A scratch folder for the save files, removed when the program ends.
struct ScratchFolder {
    ScratchFolder() {
        // mkdtemp overwrites the six X's in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/starfold-bench-XXXXXX";
        path = ::mkdtemp(pattern);
    }
    ~ScratchFolder() {
        // With an error code a failed removal is not thrown, which in a destructor would end the
        // program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

std::string TempFolder() {
    // Built on the first call, so a run filtered to the in-memory benchmarks creates no folder.
    static const ScratchFolder folder;
    return folder.path;
}

void BM_Encode(benchmark::State& state) {
    const PlayerData record = LateGameRecord();
    // Outlives the loop so that its size can be reported afterwards, and so that storage grown in
    // one pass can serve the next.
    std::string text;
    for (auto _ : state) {
        EncodePlayerData(record, text);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMicrosecond);

void BM_EncodeAndWrite(benchmark::State& state) {
    const PlayerData record = LateGameRecord();
    const std::string path = TempFolder() + "/ReadMe.json";
    for (auto _ : state) DataManager::WriteDataToLocal(record, path);
}
BENCHMARK(BM_EncodeAndWrite)->Unit(benchmark::kMicrosecond);

void BM_Decode(benchmark::State& state) {
    const std::string text = EncodePlayerData(LateGameRecord());
    for (auto _ : state) {
        // A fresh record each pass keeps earlier results out of the decode; its construction and
        // destruction are therefore timed too.
        PlayerData record;
        DecodePlayerData(text, record);
        benchmark::DoNotOptimize(record.CurChatIndex);
    }
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMicrosecond);

void BM_ReadAndDecode(benchmark::State& state) {
    const std::string path = TempFolder() + "/Corvane.json";
    // The file must exist before the first read; writing it here keeps that cost out of the
    // timing.
    DataManager::WriteDataToLocal(LateGameRecord(), path);
    for (auto _ : state) {
        auto record = DataManager::ReadDataFromLocal(path);
        benchmark::DoNotOptimize(record.get());
    }
}
BENCHMARK(BM_ReadAndDecode)->Unit(benchmark::kMicrosecond);

void BM_NlohmannDump(benchmark::State& state) {
    const std::string text = EncodePlayerData(LateGameRecord());
    // Parsing starts at the fourth byte of the encoded text. ordered_json keeps members in file
    // order, where plain json would sort them by key.
    const auto json = nlohmann::ordered_json::parse(text.substr(3));
    for (auto _ : state) {
        // Unlike BM_Encode, each pass makes a new string, so its allocation counts.
        std::string out = json.dump();
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_NlohmannDump)->Unit(benchmark::kMicrosecond);

void BM_NlohmannParse(benchmark::State& state) {
    const std::string text = EncodePlayerData(LateGameRecord()).substr(3);
    for (auto _ : state) {
        // This stops at a generic JSON tree and fills no PlayerData, so it covers less work than
        // BM_Decode.
        auto json = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(json.size());
    }
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMicrosecond);

}  // namespace
