/*
 * Surrounds each test with a throwaway installation under /tmp and points the process-wide
 * folders, table paths, time source and log at it. SetUp generates and packs the tables before a
 * test can start the game through Data(), and TearDown detaches everything again before the
 * fixture's members are destroyed. Tests exchange raw bytes with the data folder and search the
 * captured log. To start the game a second time, a test calls SingletonRegistry::ResetAll and then
 * Data() again.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/TableKey.h"
#include "data/TablePack.h"
#include "data/TablePaths.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"

// A fresh game for each test: its own data folder (the save files), a small
// set of packed tables, a manual clock at 2026/01/01 08:00:00 local time and a
// capture of the log.
class SaveFixture : public ::testing::Test {
protected:
    // Rows of the tables that the new-game lists are built from.
    static constexpr int kPlans = 3, kUpgrades = 2, kBuilds = 2, kChats = 4, kCollects = 2, kLogs = 1,
                         kStarMaps = 3;

    void SetUp() override {
        SingletonRegistry::ResetAll();
        // mkdtemp overwrites the six X in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/starfold-save-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        dataDir_ = root_ + "/data";
        std::filesystem::create_directories(dataDir_);
        WriteTables(root_ + "/StreamingAssets");
        TablePaths::SetStreamingAssets(root_ + "/StreamingAssets");
        // SetAppFolders gets a bare pointer; folders_ keeps the object alive until TearDown clears
        // it.
        folders_ = std::make_unique<engine::FixedFolders>(dataDir_, root_ + "/StreamingAssets");
        engine::SetAppFolders(folders_.get());
        engine::SetTime(&clock_);
        // The sink captures this, so it must be removed before the fixture goes. Each line is
        // copied into log_, since a view need not outlive the call.
        sink_ = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); });
    }

    // The sink goes first, so nothing logged during the shutdown reaches log_. The singletons are
    // reset before their folder is deleted.
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        engine::SetTime(nullptr);
        engine::SetAppFolders(nullptr);
        TablePaths::ResetStreamingAssets();
        SingletonRegistry::ResetAll();
        // With an error code, a failed removal leaves the folder behind instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // The name is appended as it is and must bring its own leading slash, as in "/ReadMe.json".
    std::string SaveFile(std::string_view name) const { return dataDir_ + std::string(name); }

    // A file that cannot be opened reads as an empty string.
    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void WriteBytes(const std::string& path, std::string_view bytes) {
        // Opening truncates an existing file, and the temporary stream closes at the end of the
        // statement, so the bytes can be read back at once. The parent folder must exist.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Matches part of a line, so a log line may carry a prefix before the text sought.
    bool Logged(std::string_view text) const {
        for (const std::string& line : log_) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    static DataManager& Data() { return DataManager::Instance(); }

    // 1767225600 is 2026-01-01 00:00:00 UTC; the offset of 8 hours makes it 08:00:00 local time,
    // which tests expect in messages and in names of files kept aside.
    engine::ManualClock clock_{1767225600.0, 8 * 3600.0};
    std::string root_;
    std::string dataDir_;
    std::vector<std::string> log_;

private:
    // Each table: the columns, then one row per entry; rows i have IsShow for
    // even i and IsActive for i < 1, so the lists built from them are known.
    static void WriteTables(const std::string& assets) {
        struct Table {
            const char* folder;
            const char* name;
            const char* columns;
            int rows;
            const char* tail = nullptr;  // value of the last column in every row
        };
        // Tables with 0 rows are still written, with their header lines only: start-up fails when
        // LanguageTextDic, one of them, is absent.
        const Table tables[] = {
            {"AutoCreate", "PlanItemData", "ID\tIsShow\tIsActive", kPlans},
            {"AutoCreate", "UpgradeItemData", "ID\tIsShow\tIsActive", kUpgrades},
            {"AutoCreate", "BuildItemData", "ID\tIsShow\tIsActive", kBuilds},
            {"AutoCreate", "ChatItemData", "ID\tIsShow\tCurType", kChats, "Item_NpcImport"},
            {"AutoCreate", "CollectItemData", "ID\tIsShow\tIsActive", kCollects},
            {"AutoCreate", "LogItemData", "ID\tIsShow\tIsActive", kLogs},
            {"AutoCreate", "StarMap", "ID\tIsShow", kStarMaps},
            {"AutoCreate", "AchievementData", "ID", 0},
            {"AutoCreate", "BuildItemCostData", "ID", 0},
            {"AutoCreate", "BuildItemMaxNumData", "ID", 0},
            {"AutoCreate", "ChapUnlock", "ID", 0},
            {"AutoCreate", "Culture", "ID", 0},
            {"AutoCreate", "CultureTag", "ID", 0},
            {"AutoCreate", "EndCredits", "ID", 0},
            {"AutoCreate", "PopWin", "ID", 0},
            {"AutoCreate", "SensitiveWord", "ID", 0},
            {"AutoCreate", "StarInfo", "ID", 0},
            {"AutoCreate", "TipInfo", "ID", 0},
            {"AutoConfig", "ChannelConfig", "keyName\tconfig_content", 0},
            {"AutoLanguage", "LanguageTextDic",
             "keyName\tCN_content\tTW_content\tEN_content\tJA_content\tKO_content", 0},
        };
        for (const Table& t : tables) {
            const std::string folder = assets + "/" + t.folder;
            std::filesystem::create_directories(folder);
            const std::string columns = t.columns;
            // Columns are separated by tabs, so two tabs mean three columns.
            const std::size_t count =
                static_cast<std::size_t>(std::count(columns.begin(), columns.end(), '\t')) + 1;
            std::string tsv = columns + "\n";
            // Two more header lines follow the column names, with "string" and then "x" in every
            // column, so data starts on the fourth line.
            for (const char* header : {"string", "x"}) {
                for (std::size_t c = 0; c < count; ++c) tsv += (c ? "\t" : "") + std::string(header);
                tsv += "\n";
            }
            // Number of columns filled by the ID and the yes/no flags; a tail takes the last
            // column. Row 2 of PlanItemData becomes 2, yes, no, while row 1 of ChatItemData
            // becomes 1, no, Item_NpcImport.
            const std::size_t flags = t.tail ? count - 1 : count;
            for (int i = 0; i < t.rows; ++i) {
                tsv += std::to_string(i);
                if (flags > 1)
                    tsv += i % 2 == 0 ? "\tyes" : "\tno";
                if (flags > 2)
                    tsv += i < 1 ? "\tyes" : "\tno";
                if (t.tail)
                    tsv += std::string("\t") + t.tail;
                tsv += "\n";
            }
            const std::string source = folder + "/" + t.name + ".tsv";
            WriteBytes(source, tsv);
            TablePack::Pack(source, folder + "/" + t.name + ".data", TableKey::Current());
        }
    }

    std::unique_ptr<engine::FixedFolders> folders_;
    // Handle from AddSink, needed to remove the sink again.
    int sink_ = 0;
};

// Reaches the private steps of DataManager that other game code triggers.
struct DataManagerTestAccess {
    static void SaveRevertData(DataManager& m) { m.SaveRevertData(); }
};
