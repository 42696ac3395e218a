/*
 * Gives economy tests a small content set whose numbers can be worked out from a row's ID, and a
 * panel that logs the redraws it is asked for. EconFixture overrides the base fixture's
 * WriteTables hook: each table is a header line plus tab-separated rows, handed to Pack under its
 * folder and table name. Tests then work on the game's data through DM() and either read the
 * records or compare the panel's log. A change to a formula or a starting flag here shifts the
 * expected numbers in the tests built on it.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/FlowPathManager.h"
#include "core/GameManager.h"
#include "engine/base/Singleton.h"
#include "core/TimerManager.h"
#include "data/ProjectTables.h"
#include "data/TableKey.h"
#include "data/TablePack.h"
#include "data/TablePaths.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "game/DataManager.h"
#include "game/ListPanel.h"
#include "state/PlayerDataJson.h"
#include "tests/unit/GameFixture.h"

// A panel that records which lists it was asked to redraw.
class RecordingPanel : public ListPanel {
public:
    void Init() override {}
    void RefreshPlanList() override { calls.push_back("plan"); }
    void RefreshUpgradeList() override { calls.push_back("upgrade"); }
    void RefreshBuildList() override { calls.push_back("build"); }
    void RefreshChatList() override { calls.push_back("chat"); }
    void RefreshCollectList() override { calls.push_back("collect"); }
    void RefreshLoggerList() override { calls.push_back("logger"); }
    void RefreshStarMap() override { calls.push_back("starmap"); }
    void RefreshCulture() override { calls.push_back("culture"); }
    // The two kinds of scroll are logged under different names, so a test can tell an immediate
    // one from a deferred one.
    void SetListBottom(bool rightNow) override { calls.push_back(rightNow ? "bottom-now" : "bottom"); }
    // The flag is dropped: two calls that differ only in it look the same in the log.
    void RefreshPageList(int itemNum, bool) override { calls.push_back("pages " + std::to_string(itemNum)); }
    // Compares whole strings, so the argument belongs in the name: "pages 1" does not count "pages
    // 10", and "bottom" does not count "bottom-now".
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
    // In call order, and kept until a test clears it. Tests that check the exact log clear it
    // after the setup, so that the first draws don't show up in it.
    std::vector<std::string> calls;
};

// The economy's test content, written as source tables and packed:
//  - 68 plans (cost 10 × (ID + 1); plan 0 shown and active), 53 upgrades
//    (cost 100 × (ID + 1); upgrade 0 active);
//  - 22 buildings: rows 2, 14 and 16 are titles; building i has CostType
//    i % 21 and output i + 1; buildings 0, 1, 2 (title) and 6 start active;
//  - prices: cost row n (units built) of kind k is (k + 1) × 10 + n, rows 0-50;
//    maximum row s (star) allows 10 × s of every kind, NeedValue_RayPoint 3 × s;
//  - chat rows 0-12 (row 11 an expandable text, row 12 an answer), three
//    collections, two logs, three star map entries;
//  - texts in Chinese and English for plan 0's name and chat row 11.
class EconFixture : public GameFixture {
protected:
    // Row counts of the three tables. Tests also compare the length of the saved flag and count
    // lists with them, as short saved lists are filled up to one entry per row.
    static constexpr int kPlans = 68, kUpgrades = 53, kBuilds = 22;

    EconFixture() : GameFixture("econ") {}

    // Returns a reference into the live record, so tests can set CurCount directly. The pointer is
    // not checked, so the ID must be one that BuildProject finds.
    static Item_Project& Build(int id) { return *DM().BuildProject(id); }

private:
    void WriteTables() override {
        // Cells are matched to columns by position: a column added here needs a cell at the same
        // place in the row built below.
        std::vector<std::string> plans = {
            "ID\tCurType\tResURL\tIconURL\tProjectName\tProjectContent\tProjectText\tCost\t"
            "ClipName_PurchaseSucceeded\tClipName_PurchaseFailed\tIsShow\tIsActive"};
        for (int i = 0; i < kPlans; ++i) {
            // Plan 4, for example, costs 10 × 5 = 50. Each plan gets its own name key, but only
            // Plan_Name_0 has an entry in the language table.
            plans.push_back(std::to_string(i) + "\tItem_Project\tui://p\tui://i\tPlan_Name_" +
                            std::to_string(i) + "\tPlan_Content\tPlan_Text_" + std::to_string(i) + "\t" +
                            std::to_string(10 * (i + 1)) + "\tok\tno\t" + Yes(i == 0) + "\t" + Yes(i == 0));
        }
        Pack("AutoCreate", "PlanItemData", plans);

        // ProjectContent holds the key of a format, and the two Insert columns hold the keys of
        // the texts put into it: Up_Format with Up_A and Up_B reads "A and B" in English.
        std::vector<std::string> upgrades = {
            "ID\tCurType\tResURL\tIconURL\tProjectName\tProjectContent\tInsert_0\tInsert_"
            "1\tProjectText\tCost\t"
            "ClipName_PurchaseSucceeded\tClipName_PurchaseFailed\tIsShow\tIsActive"};
        for (int i = 0; i < kUpgrades; ++i) {
            upgrades.push_back(std::to_string(i) +
                               "\tItem_Project\tui://u\tui://i\tUp_Name\tUp_Format\tUp_A\tUp_B\tUp_Text\t" +
                               std::to_string(100 * (i + 1)) + "\tok\tno\t" + Yes(i == 0) + "\t" +
                               Yes(i == 0));
        }
        Pack("AutoCreate", "UpgradeItemData", upgrades);

        std::vector<std::string> builds = {
            "ID\tCurType\tResURL\tIconURL\tProjectName\tProjectContent\tCostType\tCurCount\tOutPut\t"
            "ClipName_PurchaseSucceeded\tClipName_PurchaseFailed\tIsShow\tIsActive"};
        for (int i = 0; i < kBuilds; ++i) {
            // Title rows get a cost type and an output like the others; only CurType sets them
            // apart. Row 2 is both a title and active, so it turns up in the visible list too.
            const bool title = i == 2 || i == 14 || i == 16;
            const bool active = i == 0 || i == 1 || i == 2 || i == 6;
            // There are 22 buildings but 21 kinds, so the remainder wraps: building 21 shares kind
            // 0 with building 0, at output 22 instead of 1.
            builds.push_back(std::to_string(i) + "\t" + (title ? "Item_Title" : "Item_Project") +
                             "\tui://b\tui://i\tBuild_Name\tBuild_Content\t" + std::to_string(i % 21) +
                             "\t0\t" + std::to_string(i + 1) + "\tok\tno\t" + Yes(active) + "\t" +
                             Yes(active));
        }
        Pack("AutoCreate", "BuildItemData", builds);

        // The column names come from the game's own list of kinds, while the rows below write 21
        // cells. The two must agree, or cells and headers no longer line up.
        std::string costHeader = "ID", maxHeader = "ID";
        for (std::string_view kind : kBuildingKinds) {
            costHeader += "\tCost_" + std::string(kind);
            maxHeader += "\tMax_" + std::string(kind);
        }
        maxHeader += "\tNeedValue_RayPoint";
        std::vector<std::string> costs = {costHeader};
        // Example: the sixth building of kind 2, with five already built, is priced by row 5 at 3
        // × 10 + 5 = 35.
        for (int n = 0; n <= 50; ++n) {
            std::string line = std::to_string(n);
            for (int k = 0; k < 21; ++k) line += "\t" + std::to_string((k + 1) * 10 + n);
            costs.push_back(line);
        }
        Pack("AutoCreate", "BuildItemCostData", costs);
        std::vector<std::string> maxima = {maxHeader};
        // Star 0 allows none at all; star 1 allows 10 of every kind and star 4 allows 40, with
        // NeedValue_RayPoint at 12.
        for (int s = 0; s <= 10; ++s) {
            std::string line = std::to_string(s);
            for (int k = 0; k < 21; ++k) line += "\t" + std::to_string(10 * s);
            maxima.push_back(line + "\t" + std::to_string(3 * s));
        }
        Pack("AutoCreate", "BuildItemMaxNumData", maxima);

        std::vector<std::string> chat = {
            "ID\tCurType\tResURL\tIconURL\tBarURL\tCurChatInfo\tIsShow\tIsFirst\tIsExpandable\tNextID"};
        for (int i = 0; i <= 12; ++i) {
            // Rows 0 to 10 are NPC messages. No row starts shown, only row 0 is marked first and
            // only row 10 expandable, so a test that wants chat has to show it.
            const char* type = i == 11 ? "Item_TxtContent" : i == 12 ? "Item_PlayerChoose" : "Item_NpcImport";
            chat.push_back(std::to_string(i) + "\t" + type + "\tui://c\tui://icon\tui://bar\tchat_" +
                           std::to_string(i) + "\tno\t" + Yes(i == 0) + "\t" + Yes(i == 10) + "\t-1");
        }
        Pack("AutoCreate", "ChatItemData", chat);

        Pack("AutoCreate", "CollectItemData",
             {"ID\tCurType\tResURL\tIconURL\tTitle\tProjectLabel\tProjectContent\tIsShow\tIsActive",
              "0\tItem_Collect\tui://k\tui://i\tC_T\tC_L\tC_C\tno\tno",
              "1\tItem_Collect\tui://k\tui://i\tC_T\tC_L\tC_C\tno\tno",
              "2\tItem_Collect\tui://k\tui://i\tC_T\tC_L\tC_C\tno\tno"});
        // The two logs are opposites: 0 is shown and active but locked, 1 is hidden but unlocked.
        Pack("AutoCreate", "LogItemData",
             {"ID\tCurType\tResURL\tTitle\tProjectContent\tIsShow\tIsActive\tIsUnlock",
              "0\tItem_Logger\tui://l\tL_T\tL_C\tyes\tyes\tno",
              "1\tItem_Logger\tui://l\tL_T\tL_C\tno\tno\tyes"});
        Pack("AutoCreate", "StarMap",
             {"ID\tIconURL\tTitle\tLogOut\tIsShow", "0\tui://s\tS_T\tS_L\tno", "1\tui://s\tS_T\tS_L\tno",
              "2\tui://s\tS_T\tS_L\tno"});
        // A header alone makes a table that exists and has no rows.
        for (const char* empty : {"AchievementData", "ChapUnlock", "Culture", "CultureTag", "EndCredits",
                                  "PopWin", "SensitiveWord", "StarInfo", "TipInfo"}) {
            Pack("AutoCreate", empty, {"ID"});
        }
        Pack("AutoConfig", "ChannelConfig", {"keyName\tconfig_content"});
        // Only these keys have a translation; a key that isn't listed, such as chat_10, is shown
        // as it is. The Japanese and Korean Up_Format use the first insert only.
        Pack("AutoLanguage", "LanguageTextDic",
             {"keyName\tCN_content\tTW_content\tEN_content\tJA_content\tKO_content",
              "Plan_Name_0\t戴森计划\t戴森計劃\tDyson Plan\tダイソン\t다이슨",
              "chat_11\t展开\t展開\tMore\tもっと\t더", "Up_Format\t{0}+{1}\t{0}+{1}\t{0} and {1}\t{0}\t{0}",
              "Up_A\t甲\t甲\tA\tA\tA", "Up_B\t乙\t乙\tB\tB\tB",
              "tx_DataMana_OfflineEaring\t离线\t離線\tAway\tA\tA"});
    }
};
