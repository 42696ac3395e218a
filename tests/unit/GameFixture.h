#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compose/Game.h"
#include "core/GameManager.h"
#include "engine/base/Singleton.h"
#include "core/TimerManager.h"
#include "data/TableKey.h"
#include "data/TablePack.h"
#include "data/TablePaths.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "game/DataManager.h"
#include "tests/unit/PackTable.h"

// A fresh game in a temporary folder, started the way the headless binary does:
// SetUp packs the tables the derived fixture writes in WriteTables (with Pack) into
// the folder's StreamingAssets, installs the folders and a manual clock, and keeps
// the warnings and errors logged; TearDown removes it all again.
class GameFixture : public ::testing::Test {
protected:
    // `name` goes into the temporary folder's name.
    explicit GameFixture(std::string name) : name_(std::move(name)) {}

    void SetUp() override {
        SingletonRegistry::ResetAll();
        std::string pattern = "/tmp/starfold-" + name_ + "-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        dataDir_ = root_ + "/data";
        assets_ = root_ + "/StreamingAssets";
        std::filesystem::create_directories(dataDir_);
        WriteTables();
        folders_ = std::make_unique<engine::FixedFolders>(dataDir_, assets_);
        engine::SetAppFolders(folders_.get());
        engine::SetTime(&clock_);
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning)
                log_.emplace_back(line);
        });
    }

    void TearDown() override {
        game_.reset();
        engine::MainThread().Clear();
        engine::Log::RemoveSink(sink_);
        engine::SetTime(nullptr);
        engine::SetAppFolders(nullptr);
        TablePaths::ResetStreamingAssets();
        SingletonRegistry::ResetAll();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Writes the fixture's content with Pack.
    virtual void WriteTables() = 0;

    // Starts the game; `saved` prepares a record written as the main save first.
    void Start(const std::function<void(PlayerData&)>& saved = nullptr) {
        if (saved) {
            PlayerData d;
            d.ListNews = NewList<bool>(7, false);
            d.DelayInfo = NewList<int32_t>(3, 0);
            saved(d);
            DataManager::WriteDataToLocal(d, dataDir_ + std::string(DataManager::kMainSave));
        }
        game_ = std::make_unique<GameManager>(GameManager::Platform{.timerTicks = TimerTickMode::Manual});
        ComposeGame(*game_);
        game_->Start();
    }

    // One frame of `seconds`, timers ticked from the clock first.
    void Frame(float seconds = 1.0f / 45.0f) {
        clock_.Advance(seconds);
        if (auto* ticks = TimerManager::Instance().ManualTicks())
            ticks->Pump(clock_.UtcSeconds());
        engine::MainThread().Drain();
        game_->Update();
    }
    void Frames(int n, float seconds = 1.0f / 45.0f) {
        for (int i = 0; i < n; ++i) Frame(seconds);
    }

    static DataManager& DM() { return DataManager::Instance(); }
    static PlayerData& Data() { return *DataManager::Instance().CurData; }
    // Sets both copies of the balance.
    static void SetPower(double power) {
        DM().CurPower = power;
        Data().CurPower = power;
    }

    template <class List>
    static std::vector<int> Ids(const List& list) {
        std::vector<int> ids;
        for (const auto& entry : list) ids.push_back(entry->ID);
        return ids;
    }

    bool Logged(std::string_view text) const {
        return std::any_of(log_.begin(), log_.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // Packs the table `folder`/`name` of StreamingAssets from `lines`: the column
    // names first (tab-separated), then the rows; the two header rows between them
    // are filled in.
    void Pack(const std::string& folder, const std::string& name, const std::vector<std::string>& lines) {
        PackTable(assets_, folder, name, lines);
    }

    static std::string Yes(bool b) { return b ? "yes" : "no"; }

    engine::ManualClock clock_{1767225600.0, 8 * 3600.0};
    std::unique_ptr<GameManager> game_;
    std::string root_, dataDir_, assets_;
    std::vector<std::string> log_;

private:
    std::string name_;
    std::unique_ptr<engine::FixedFolders> folders_;
    int sink_ = 0;
};

// Reaches the private revert checkpoint step, which the story triggers.
struct DataManagerTestAccess {
    static void SaveRevertData(DataManager& m) { m.SaveRevertData(); }
};
