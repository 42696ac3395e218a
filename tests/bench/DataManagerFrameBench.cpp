// One DataManager.OnUpdata at full content size: 4,600 chat rows (4,000 of
// them shown), 68 plans, 53 upgrades and 26 buildings, from synthetic tables.
// Goals on one core: 20 us per frame with no list dirty, 200 us with every
// list dirty.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "core/TimerManager.h"
#include "data/ProjectTables.h"
#include "data/TableKey.h"
#include "data/TablePack.h"
#include "data/TablePaths.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"
#include "tests/unit/PackTable.h"

namespace {

constexpr int kChatRows = 4600, kShownChat = 4000, kPlans = 68, kUpgrades = 53, kBuilds = 26;

// Each table is a list of tab-separated lines whose first is the header. Cells follow the header's
// order, so a column added to the header needs a cell in the rows too.
void WriteTables(const std::string& assets) {
    std::vector<std::string> plans = {"ID\tCurType\tProjectName\tCost\tIsShow\tIsActive"};
    for (int i = 0; i < kPlans; ++i)
        plans.push_back(std::to_string(i) + "\tItem_Project\tP\t" + std::to_string(100 * i) + "\tyes\tyes");
    PackTable(assets, "AutoCreate", "PlanItemData", plans);
    std::vector<std::string> upgrades = {"ID\tCurType\tProjectName\tCost\tIsShow\tIsActive"};
    for (int i = 0; i < kUpgrades; ++i)
        upgrades.push_back(std::to_string(i) + "\tItem_Project\tU\t" + std::to_string(50 * i) + "\tyes\tyes");
    PackTable(assets, "AutoCreate", "UpgradeItemData", upgrades);
    std::vector<std::string> builds = {"ID\tCurType\tProjectName\tCostType\tOutPut\tIsShow\tIsActive"};
    for (int i = 0; i < kBuilds; ++i) {
        // Ids 0, 9 and 18 become titles, which leaves 23 projects. The cost type is the id modulo
        // 21, so it stays within 0 to 20: building 25 gets 4.
        builds.push_back(std::to_string(i) + "\t" + (i % 9 == 0 ? "Item_Title" : "Item_Project") + "\tB\t" +
                         std::to_string(i % 21) + "\t" + std::to_string(i + 1) + "\tyes\tyes");
    }
    PackTable(assets, "AutoCreate", "BuildItemData", builds);
    // Column names come from kBuildingKinds, one Cost_ and one Max_ column per kind. The row loops
    // below run over the same 21 kinds; a different count in one of them would put cells and
    // columns out of step.
    std::string costHeader = "ID", maxHeader = "ID";
    for (int k = 0; k < 21; ++k) {
        costHeader += "\tCost_" + std::string(kBuildingKinds[static_cast<std::size_t>(k)]);
        maxHeader += "\tMax_" + std::string(kBuildingKinds[static_cast<std::size_t>(k)]);
    }
    std::vector<std::string> costs = {costHeader}, maxima = {maxHeader};
    for (int n = 0; n <= 50; ++n) {
        std::string line = std::to_string(n);
        for (int k = 0; k < 21; ++k) line += "\t" + std::to_string(1000 + 37 * n);
        costs.push_back(line);
    }
    for (int s = 0; s <= 10; ++s) {
        std::string line = std::to_string(s);
        for (int k = 0; k < 21; ++k) line += "\t50";
        maxima.push_back(line);
    }
    PackTable(assets, "AutoCreate", "BuildItemCostData", costs);
    PackTable(assets, "AutoCreate", "BuildItemMaxNumData", maxima);
    std::vector<std::string> chat = {"ID\tCurType\tCurChatInfo\tIsShow\tNextID"};
    for (int i = 0; i < kChatRows; ++i) {
        // The first test that holds wins: 6 and 13 are choices, 10 and 21 are line feeds, and 76,
        // which fits both tests, is a choice.
        const char* type = i % 7 == 6     ? "Item_PlayerChoose"
                           : i % 11 == 10 ? "Item_LineFeed"
                                          : "Item_NpcImport";
        chat.push_back(std::to_string(i) + "\t" + type + "\tchat_" + std::to_string(i) + "\tno\t-3");
    }
    PackTable(assets, "AutoCreate", "ChatItemData", chat);
    std::vector<std::string> collects = {"ID\tCurType\tIsShow\tIsActive"},
                             logs = {"ID\tCurType\tIsShow\tIsActive"};
    for (int i = 0; i < 40; ++i) {
        collects.push_back(std::to_string(i) + "\tItem_Collect\tyes\tyes");
        logs.push_back(std::to_string(i) + "\tItem_Logger\tyes\tyes");
    }
    PackTable(assets, "AutoCreate", "CollectItemData", collects);
    PackTable(assets, "AutoCreate", "LogItemData", logs);
    for (const char* empty : {"StarMap", "AchievementData", "ChapUnlock", "Culture", "CultureTag",
                              "EndCredits", "PopWin", "SensitiveWord", "StarInfo", "TipInfo"}) {
        PackTable(assets, "AutoCreate", empty, {"ID"});
    }
    PackTable(assets, "AutoConfig", "ChannelConfig", {"keyName\tconfig_content"});
    PackTable(assets, "AutoLanguage", "LanguageTextDic",
              {"keyName\tCN_content\tTW_content\tEN_content\tJA_content\tKO_content"});
}

// A late-game state: most of the chat shown, a third of the projects owned,
// buildings at various counts, timed bonuses running.
class LateGame {
public:
    // The tables are written and the folders, clock and table path set before DataManager::Init
    // runs, so that loading finds this temporary folder. The late-game values are put in after
    // Init, on top of the loaded tables.
    LateGame() {
        char pattern[] = "/tmp/starfold-framebench-XXXXXX";
        root_ = ::mkdtemp(pattern);
        WriteTables(root_ + "/StreamingAssets");
        std::filesystem::create_directories(root_ + "/data");
        folders_ = std::make_unique<engine::FixedFolders>(root_ + "/data", root_ + "/StreamingAssets");
        engine::SetAppFolders(folders_.get());
        engine::SetTime(&clock_);
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        TablePaths::SetStreamingAssets(root_ + "/StreamingAssets");
        SingletonRegistry::ResetAll();
        TimerManager::Instance().SetTickMode(TimerTickMode::Manual);
        TimerManager::Instance().Init(20);
        DataManager& dm = DataManager::Instance();
        dm.Init();
        for (int i = 0; i < kShownChat; ++i) dm.ShowChatItem(i, true);
        dm.CurData->CurChatIndex = kChatRows - 1;
        // Every third id is owned: 0, 3 and on to 66 makes 23 of the 68 plans, and 0 to 51 makes
        // 18 of the 53 upgrades.
        for (int i = 0; i < kPlans; i += 3) dm.AllPlanItemInfo[static_cast<std::size_t>(i)]->IsOwn = true;
        for (int i = 0; i < kUpgrades; i += 3)
            dm.AllUpgradeItemInfo[static_cast<std::size_t>(i)]->IsOwn = true;
        for (int i = 0; i < kBuilds; ++i) {
            if (Item_Project* p = dm.BuildProject(i))
                p->CurCount = i;
        }
        dm.CurData->ExtraMultiple = 1.5f;
        // Floats near 1e9 are 64 apart, so taking one frame of 1/45 second from this timer would
        // round back to the same value: the bonus does not run out however long the benchmark
        // runs.
        dm.CurData->Timer_ExtraMultiple = 1e9f;
        dm.CurData->ADVMultiple = 2.0f;
        dm.CurData->Timer_ADV = 1e9f;
        dm.CurData->IsStart = true;
        clock_.SetDeltaTime(1.0f / 45.0f);
        // One update runs untimed, so work left over from the setup above does not fall into the
        // first measured frame.
        dm.OnUpdata();
    }
    ~LateGame() {
        // The singletons are reset first, while the clock and folders are still in place. The
        // engine was given plain pointers to both, so these are cleared before the members are
        // destroyed.
        SingletonRegistry::ResetAll();
        engine::SetTime(nullptr);
        engine::SetAppFolders(nullptr);
        TablePaths::ResetStreamingAssets();
        std::filesystem::remove_all(root_);
    }

private:
    engine::ManualClock clock_;
    std::string root_;
    std::unique_ptr<engine::FixedFolders> folders_;
};

void BM_FrameNoListDirty(benchmark::State& state) {
    LateGame game;
    // Taken after LateGame is built, because its constructor resets the singletons and an earlier
    // reference might not survive that.
    DataManager& dm = DataManager::Instance();
    for (auto _ : state) {
        dm.OnUpdata();
        benchmark::DoNotOptimize(dm.CurPower);
    }
}
BENCHMARK(BM_FrameNoListDirty)->Unit(benchmark::kMicrosecond);

// Every list dirty, and one chat row shown or hidden each frame.
void BM_FrameEveryListDirty(benchmark::State& state) {
    LateGame game;
    DataManager& dm = DataManager::Instance();
    bool show = false;
    for (auto _ : state) {
        // Row 2000 is among those shown at the start, so the first pass hides it, the second shows
        // it again, and each call is a real change.
        dm.ShowChatItem(kShownChat / 2, show);
        show = !show;
        // Set again in each pass, ahead of the update, so that a flag cleared by the previous
        // frame does not make this one cheaper.
        dm.NeedRefresh_Plan = dm.NeedRefresh_Upgrade = dm.NeedRefresh_Build = true;
        dm.NeedRefresh_Chat = dm.NeedRefresh_Collect = dm.NeedRefresh_Logger = true;
        dm.OnUpdata();
        benchmark::DoNotOptimize(dm.CurChatItemInfo.size());
    }
}
BENCHMARK(BM_FrameEveryListDirty)->Unit(benchmark::kMicrosecond);

}  // namespace
