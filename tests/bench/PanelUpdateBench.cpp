// One Panel_GameMain.OnUpdate in a late game: 4,600 chat rows shown, every project list
// full (68 plans, 53 upgrades, 26 buildings), the shipped UI package. Goal: 0.5 ms per
// frame on one core, on the chat page and on the build page with an entry expanded.
// BM_PanelFrameWithUi adds the toolkit's own frame step and draw list, for comparison.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "core/UIManager.h"
#include "data/ProjectTables.h"
#include "data/TablePaths.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/ui/Package.h"
#include "engine/ui/Root.h"
#include "game/DataManager.h"
#include "tests/unit/PackTable.h"
#include "ui/PanelWidgets.h"
#include "ui/Panel_GameMain.h"

namespace {

constexpr int kChatRows = 4600, kPlans = 68, kUpgrades = 53, kBuilds = 26;

void WriteTables(const std::string& assets) {
    const std::string head =
        "ID\tCurType\tResURL\tIconURL\tProjectName\tProjectContent\tCost\tIsShow\tIsActive";
    std::vector<std::string> plans = {head}, upgrades = {head};
    for (int i = 0; i < kPlans; ++i)
        plans.push_back(std::to_string(i) +
                        "\tItem_Project\tui://MainPackage/Item_Project\tui://MainPackage/Icon_Plan_" +
                        std::to_string(i % 20) + "\tPlan\tA plan\t" + std::to_string(100 * i) + "\tyes\tyes");
    for (int i = 0; i < kUpgrades; ++i)
        upgrades.push_back(std::to_string(i) +
                           "\tItem_Project\tui://MainPackage/Item_Project\tui://MainPackage/Icon_Upgrade_" +
                           std::to_string(i % 20) + "\tUpgrade\tAn upgrade\t" + std::to_string(50 * i) +
                           "\tyes\tyes");
    PackTable(assets, "AutoCreate", "PlanItemData", plans);
    PackTable(assets, "AutoCreate", "UpgradeItemData", upgrades);
    std::vector<std::string> builds = {
        "ID\tCurType\tResURL\tIconURL\tProjectName\tProjectContent\tCostType\tOutPut\tIsShow\tIsActive"};
    for (int i = 0; i < kBuilds; ++i) {
        // Ids 0, 9 and 18 are titles. The flag picks both the row type and the package item in
        // ResURL, so the two cells agree.
        const bool title = i % 9 == 0;
        builds.push_back(std::to_string(i) + "\t" + (title ? "Item_Title" : "Item_Project") +
                         "\tui://MainPackage/" + (title ? "Item_BuildTitle" : "Item_Build") +
                         "\tui://MainPackage/Icon_Build_4\tB\t+\t" + std::to_string(i % 21) + "\t" +
                         std::to_string(i + 1) + "\tyes\tyes");
    }
    PackTable(assets, "AutoCreate", "BuildItemData", builds);
    std::string costHeader = "ID", maxHeader = "ID";
    // The 21 kinds give 21 columns after ID, and the two row loops below must write the same
    // number of cells.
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
    std::vector<std::string> chat = {
        "ID\tCurType\tResURL\tIconURL\tBarURL\tCurChatInfo\tIsShow\tIsFirst\tNextID"};
    for (int i = 0; i < kChatRows; ++i) {
        // The choice type wins where both tests hold, as at row 76. The chosen name is also the
        // item name in the ResURL cell, so a new type here needs an item of that name in the UI
        // package.
        const char* type = i % 7 == 6     ? "Item_PlayerChoose"
                           : i % 11 == 10 ? "Item_LineFeed"
                                          : "Item_NpcImport";
        chat.push_back(std::to_string(i) + "\t" + type + "\tui://MainPackage/" + type +
                       "\tui://MainPackage/Icon_AI\tui://MainPackage/Bar_AI\tchat_" + std::to_string(i) +
                       "\tno\t" + (i % 5 == 0 ? "yes" : "no") + "\t-3");
    }
    PackTable(assets, "AutoCreate", "ChatItemData", chat);
    for (const char* empty :
         {"CollectItemData", "LogItemData", "StarMap", "AchievementData", "ChapUnlock", "Culture",
          "CultureTag", "EndCredits", "PopWin", "SensitiveWord", "StarInfo", "TipInfo"}) {
        PackTable(assets, "AutoCreate", empty, {"ID"});
    }
    PackTable(assets, "AutoConfig", "ChannelConfig", {"keyName\tconfig_content"});
    std::vector<std::string> texts = {"keyName\tCN_content\tTW_content\tEN_content\tJA_content\tKO_content"};
    // One text per chat row, under the key that the row's CurChatInfo cell holds: row 12 carries
    // "chat_12" and finds its message here.
    for (int i = 0; i < kChatRows; i += 1)
        texts.push_back("chat_" + std::to_string(i) +
                        "\t消息\t訊息\tA message of the story, long enough for two lines "
                        "of text in the chat view.\tx\tx");
    PackTable(assets, "AutoLanguage", "LanguageTextDic", texts);
}

// The late game with the panel open on a headless UI root.
class LateGame {
public:
    // Builds the game in two halves. The tables, folders, clock and DataManager come first, with
    // one data update; then the UI package is loaded and the panel opened on that data. A package
    // or panel that cannot be had ends the setup with an exception, so no benchmark runs without a
    // panel.
    LateGame() {
        // mkdtemp writes the chosen name into its argument, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/starfold-panelbench-XXXXXX";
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
        for (int i = 0; i < kChatRows; ++i) dm.ShowChatItem(i, true);
        dm.CurData->CurChatIndex = kChatRows - 1;
        dm.CurData->PageCount = 4;
        dm.CurData->IsStart = true;
        clock_.SetDeltaTime(1.0f / 45.0f);
        dm.OnUpdata();

        std::string error;
        package_ = engine::ui::Package::LoadFromFolder(STARFOLD_SOURCE_DIR "/assets/uipanel", &error);
        if (!package_)
            throw std::runtime_error(error);
        // ShowPanel asks for the panel by name, so Register comes before it, and the package is
        // added before a panel is made from it.
        engine::ui::AddPackage(package_);
        Panel_GameMain::Register();
        // The cast gives null both when no panel comes back and when it is of another class, so
        // the one check below covers the two cases.
        panel_ = dynamic_cast<Panel_GameMain*>(UIManager::Instance().ShowPanel("Panel_GameMain"));
        if (!panel_)
            throw std::runtime_error("no panel");
        // A data update and a panel frame run untimed, which keeps the first-time work of a newly
        // opened panel out of the measured loops.
        dm.OnUpdata();
        Frame();
    }
    // The singletons are reset first, while the package, clock and folders still exist; panel_
    // must not be used after that. The global clock and folder pointers are then cleared, because
    // the members they point to are about to be destroyed.
    ~LateGame() {
        SingletonRegistry::ResetAll();
        engine::SetTime(nullptr);
        engine::SetAppFolders(nullptr);
        TablePaths::ResetStreamingAssets();
        std::filesystem::remove_all(root_);
    }
    // One measured step: the clock moves on by 1/45 second and the panel updates.
    // DataManager::OnUpdata is not called here, so the figure is the panel's own cost.
    void Frame() {
        clock_.Advance(1.0 / 45.0);
        panel_->OnUpdate();
    }
    Panel_GameMain& panel() { return *panel_; }
    engine::ui::Root& ui() { return UIManager::Instance().Root(); }

private:
    engine::ManualClock clock_;
    std::string root_;
    std::unique_ptr<engine::FixedFolders> folders_;
    std::shared_ptr<engine::ui::Package> package_;
    // Borrowed from UIManager and not deleted here.
    Panel_GameMain* panel_ = nullptr;
};

void BM_PanelOnUpdateChatPage(benchmark::State& state) {
    LateGame game;
    for (auto _ : state) game.Frame();
    // Set after the loop, so it adds no measured time; the report then shows how many rows the
    // list held.
    state.counters["chat_rows"] = static_cast<double>(DataManager::Instance().CurChatItemInfo.size());
}
BENCHMARK(BM_PanelOnUpdateChatPage)->Unit(benchmark::kMicrosecond);

// The build page, plans tab, an entry expanded: the colour and collapse checks run over
// every plan item the list has made.
void BM_PanelOnUpdateBuildPage(benchmark::State& state) {
    LateGame game;
    Panel_GameMain& panel = game.panel();
    // Each step is followed by a frame, so the panel can react to the page change, then the tab
    // click, then the entry click, before timing starts.
    panel.ScrollToPage(2, false);
    game.Frame();
    game.ui().Click(*panel.Btn_Plan);
    game.Frame();
    // The click goes to the second entry. With fewer than two entries it is skipped, and the loop
    // then times the page without that expansion.
    if (engine::ui::Component* row = panel.List_Plan->GetChildAt(1))
        game.ui().Click(*row->GetChild("btn_Project"));
    game.Frame();
    for (auto _ : state) game.Frame();
    state.counters["plan_items"] = static_cast<double>(panel.PlanItemClickList.size());
}
BENCHMARK(BM_PanelOnUpdateBuildPage)->Unit(benchmark::kMicrosecond);

// OnUpdate, the toolkit's frame step and the frame's draw list, on the chat page.
void BM_PanelFrameWithUi(benchmark::State& state) {
    LateGame game;
    for (auto _ : state) {
        game.Frame();
        // The toolkit's step comes after the panel's update and before the draw list, so the list
        // is built from what this frame changed.
        game.ui().Advance(1.0f / 45.0f);
        // Using the command count keeps the compiler from dropping the draw list as unused work.
        benchmark::DoNotOptimize(game.ui().BuildDrawList().commands.size());
    }
}
BENCHMARK(BM_PanelFrameWithUi)->Unit(benchmark::kMicrosecond);

}  // namespace
