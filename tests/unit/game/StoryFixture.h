#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "core/TimerManager.h"
#include "data/TablePaths.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"
#include "state/PlayerData.h"

// A DataManager with a hand-made chat list (every row a spacer that waits,
// unless a test sets it otherwise), the script tables, manual time and a
// manually ticked timer service.
class StoryFixture : public ::testing::Test {
protected:
    static constexpr int kRows = 3000;

    void SetUp() override {
        engine::SetTime(&clock);
        TablePaths::SetStreamingAssets(std::string(STARFOLD_BUILD_DIR) + "/StreamingAssets");
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning && text.find("chat row") != std::string_view::npos)
                warnings.emplace_back(text);
        });
        NewGame();
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink);
        SingletonRegistry::ResetAll();
        TablePaths::ResetStreamingAssets();
        engine::SetTime(nullptr);
    }

    // A fresh game: new managers, a new record and the spacer chat list.
    void NewGame() {
        SingletonRegistry::ResetAll();
        warnings.clear();
        TimerManager::Instance().SetTickMode(TimerTickMode::Manual);
        TimerManager::Instance().Init(20);
        dm().CurData = std::make_shared<PlayerData>();
        d().ListNews = NewList<bool>(7, false);
        d().DelayInfo = NewList<int32_t>(3, 0);
        d().ItemChatInfos = NewList<bool>(kRows, false);
        d().IsStart = true;
        for (int i = 0; i < kRows; ++i) Row<Item_LineFeed>(i, -3);
    }

    static DataManager& dm() { return DataManager::Instance(); }
    static PlayerData& d() { return *DataManager::Instance().CurData; }

    // Puts a record of kind T at row `id`.
    template <class T>
    T& Row(int id, int nextId, const std::string& key = {}) {
        auto record = std::make_shared<T>();
        record->ID = id;
        record->NextID = nextId;
        if constexpr (requires { record->CurChatInfo; })
            record->CurChatInfo = key;
        auto& all = dm().AllChatItemInfo;
        if (all.size() <= static_cast<std::size_t>(id))
            all.resize(static_cast<std::size_t>(id) + 1);
        all[static_cast<std::size_t>(id)] = record;
        return *record;
    }
    // An answer group k, k + 1, k + 2 of choice rows that wait.
    void Group(int k) {
        for (int i = 0; i < 3; ++i)
            Row<Item_PlayerChoose>(k + i, -3, "tx_choice_" + std::to_string(i + 1) + ".0");
    }

    // One frame of `dt` seconds: due timer tasks, the chat list, the pacing.
    void Frame(double dt = 0.02) {
        clock.Advance(dt);
        TimerManager::Instance().ManualTicks()->Tick();
        TimerManager::Instance().TimerUpdata();
        dm().UpdataChatItemInfo();
        dm().UpdataActions();
        now += dt;
    }
    void Run(double seconds, double dt = 0.02) {
        for (double t = 0; t < seconds - 1e-9; t += dt) Frame(dt);
    }
    bool Shown(int row) const { return dm().AllChatItemInfo[static_cast<std::size_t>(row)]->IsShow; }
    // IDs of the visible chat list, with run-time messages marked "p" (player) and "s" (system).
    std::vector<std::string> Visible() const {
        std::vector<std::string> out;
        for (const auto& e : dm().CurChatItemInfo) {
            const char* mark = e->CurType == ItemType::Item_PlayerImport   ? "p"
                               : e->CurType == ItemType::Item_SystemImport ? "s"
                                                                           : "";
            out.push_back(mark + std::to_string(e->ID));
        }
        return out;
    }

    engine::ManualClock clock;
    double now = 0.0;
    std::vector<std::string> warnings;
    int sink = 0;
};
