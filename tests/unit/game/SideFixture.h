/*
 * Writes a small set of data tables, starts the game on them and lets tests restart it, read the
 * system messages it posted and count the events it tracked. The tables come from WriteTables,
 * which reads popOdds, chainEvents, tagAttack and hitCount, so a test's own values must be in
 * place before the base fixture calls it. Start comes before the helpers that look at the running
 * game, because it also connects event tracking to events_. CountingPanel is a list panel without
 * an interface that counts redraw requests.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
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
#include "engine/base/Random.h"
#include "game/DataManager.h"
#include "game/ListPanel.h"
#include "tests/unit/GameFixture.h"

// The side content's test game, started the way the headless binary does:
//  - 68 plans, 53 upgrades, 24 buildings (as in the economy's tests), chat rows 0-12;
//  - 10 collections, 2 logs, 18 star map entries, 3 star infos, 6 tips (tip i
//    reads "T<i>:<a>/<b>" with its two inserts), 40 achievements (row 0 a heading),
//    10 planet unlocks, 5 end credits, pop-up events 0-27 (odds from `popOdds`,
//    default 1; events in `chainEvents` are chain events);
//  - 10 cultures (attack flight 300 s, strike flight 60 s, `hitCount` strikes
//    costing 100, 200, ..., hidden), tags 0-82 (threat 1, aggression from
//    `tagAttack`, default 0);
//  - texts for the system messages tx_SystemInput_2 to tx_SystemInput_8.
class SideFixture : public GameFixture {
protected:
    SideFixture() : GameFixture("side") {}

    void SetUp() override {
        GameFixture::SetUp();
        // The fixed seed makes random draws repeat from run to run. It is set after the base
        // set-up, so draws made there cannot shift the sequence a test sees.
        engine::Random::Seed(7);
    }

    // Starts the game; `saved` prepares a record written as the main save first.
    void Start(const std::function<void(PlayerData&)>& saved = nullptr) {
        GameFixture::Start(saved);
        // Installed after the base Start, so events raised while the game starts are not recorded.
        // The lambda holds a pointer to the fixture, and Restart does not install it again.
        DM().Links.TrackEvent = [this](const std::string& name, const StoryLinks::Props& props) {
            events_.push_back({name, props});
        };
    }
    // Closes the game (the save is written first) and starts it again `away` seconds later.
    void Restart(double away) {
        // The order matters from here on: the save needs the old game's data, so it is written
        // before the manager and the singletons go.
        DM().RefreshData();
        game_.reset();
        // Tasks the old game left in the queue would otherwise run against the new one.
        engine::MainThread().Clear();
        SingletonRegistry::ResetAll();
        // The clock moves while no game exists, so the new game meets the whole absence at once
        // when it starts, as after a real closure.
        clock_.Jump(away);
        // With manual ticks the timers move when the test drives them, not with real time.
        game_ = std::make_unique<GameManager>(GameManager::Platform{.timerTicks = TimerTickMode::Manual});
        ComposeGame(*game_);
        game_->Start();
    }

    // The system messages posted so far, as "key culture tag taginfo obit" texts (empty parts left out).
    static std::vector<std::string> Messages() {
        // Fields are joined in a fixed order, so a message with key tx_SystemInput_4, culture
        // Cul_3 and obit Obit_5 gives "tx_SystemInput_4 Cul_3 Obit_5". As empty parts leave no
        // gap, a word's position alone does not tell which field it came from.
        std::vector<std::string> out;
        for (const auto& m : *Data().AddSystemItems) {
            std::string text = m->CurChatInfo;
            for (const std::string* part : {&m->Culture, &m->Tag, &m->TagInfo, &m->Obit}) {
                if (!part->empty())
                    text += " " + *part;
            }
            out.push_back(text);
        }
        return out;
    }

    // The next whole number Range(0, 100) will draw, without drawing it.
    static int PeekPercent() {
        // This copies the whole generator state, and putting it back below undoes the draw. The
        // prediction holds for the very next draw; any other draw in between makes it stale.
        const auto saved = engine::Random::Engine();
        const int r = engine::Random::Range(0, 100);
        engine::Random::Engine() = saved;
        return r;
    }

    // Counts exact name matches since Start, and gives 0 for a name that was never tracked.
    int Events(const std::string& name) const {
        return static_cast<int>(
            std::count_if(events_.begin(), events_.end(), [&](const auto& e) { return e.first == name; }));
    }

    // Keyed by pop-up row 0-27; a key outside that range matches no row and has no effect. The
    // same holds for the values in chainEvents.
    std::map<int, float> popOdds;
    std::vector<int> chainEvents;
    // Keyed by tag row 0-82, with the value written to the AttackIndex column.
    std::map<int, int> tagAttack;
    // The culture table has five cost columns, so a value above 5 would promise strikes that have
    // no cost.
    int hitCount = 3;

    // Kept in the order raised, so tests can look at the first or last entry. Nothing in the
    // fixture empties it.
    std::vector<std::pair<std::string, StoryLinks::Props>> events_;

private:
    static std::string N(int i) { return std::to_string(i); }

    // Each table is a list of tab-separated lines with the header first, handed to Pack with its
    // folder and name. A column added to a header needs a value at the same place in each row, or
    // the later fields shift.
    void WriteTables() override {
        std::vector<std::string> plans = {
            "ID\tCurType\tResURL\tIconURL\tProjectName\tProjectContent\tProjectText\tCost\t"
            "ClipName_PurchaseSucceeded\tClipName_PurchaseFailed\tIsShow\tIsActive"};
        // The first "no" after "ok" is the name of the failure clip; the last two are the IsShow
        // and IsActive flags, so plans start hidden and inactive.
        for (int i = 0; i < 68; ++i)
            plans.push_back(N(i) + "\tItem_Project\tui://p\tui://i\tP\tP\tP\t10\tok\tno\tno\tno");
        Pack("AutoCreate", "PlanItemData", plans);
        std::vector<std::string> upgrades = {
            "ID\tCurType\tResURL\tIconURL\tProjectName\tProjectContent\tInsert_0\tInsert_"
            "1\tProjectText\tCost\t"
            "ClipName_PurchaseSucceeded\tClipName_PurchaseFailed\tIsShow\tIsActive"};
        for (int i = 0; i < 53; ++i)
            upgrades.push_back(N(i) + "\tItem_Project\tui://u\tui://i\tU\tU\tA\tB\tU\t100\tok\tno\tno\tno");
        Pack("AutoCreate", "UpgradeItemData", upgrades);
        std::vector<std::string> builds = {
            "ID\tCurType\tResURL\tIconURL\tProjectName\tProjectContent\tCostType\tCurCount\tOutPut\t"
            "ClipName_PurchaseSucceeded\tClipName_PurchaseFailed\tIsShow\tIsActive"};
        // The remainder keeps CostType within the 21 cost columns K0 to K20: building 20 uses type
        // 20, and buildings 21, 22 and 23 share types 0, 1 and 2.
        for (int i = 0; i < 24; ++i)
            builds.push_back(N(i) + "\tItem_Project\tui://b\tui://i\tB\tB\t" + N(i % 21) +
                             "\t0\t1\tok\tno\tno\tno");
        Pack("AutoCreate", "BuildItemData", builds);
        std::string costHeader = "ID", maxHeader = "ID";
        for (int k = 0; k < 21; ++k) {
            costHeader += "\tCost_K" + N(k);
            maxHeader += "\tMax_K" + N(k);
        }
        std::vector<std::string> costs = {costHeader}, maxima = {maxHeader + "\tNeedValue_RayPoint"};
        // Both ends are included, giving 51 rows. All kinds cost the same within a row: 10 in row
        // 0, 35 in row 25 and 60 in row 50.
        for (int n = 0; n <= 50; ++n) {
            std::string line = N(n);
            for (int k = 0; k < 21; ++k) line += "\t" + N(10 + n);
            costs.push_back(line);
        }
        // Row s allows 10 * s of each kind and needs 3 * s ray points, so row 4 holds 40 in each
        // kind column and 12 at the end.
        for (int s = 0; s <= 10; ++s) {
            std::string line = N(s);
            for (int k = 0; k < 21; ++k) line += "\t" + N(10 * s);
            maxima.push_back(line + "\t" + N(3 * s));
        }
        Pack("AutoCreate", "BuildItemCostData", costs);
        Pack("AutoCreate", "BuildItemMaxNumData", maxima);

        std::vector<std::string> chat = {
            "ID\tCurType\tResURL\tIconURL\tBarURL\tCurChatInfo\tIsShow\tIsFirst\tIsExpandable\tNextID"};
        // No row has the ID -1, so none of these rows names a follower.
        for (int i = 0; i <= 12; ++i)
            chat.push_back(N(i) + "\tItem_NpcImport\tui://c\tui://i\tui://b\tchat_" + N(i) +
                           "\tno\tno\tno\t-1");
        Pack("AutoCreate", "ChatItemData", chat);

        std::vector<std::string> collects = {
            "ID\tCurType\tResURL\tIconURL\tTitle\tProjectLabel\tProjectContent\tIsShow\tIsActive"};
        for (int i = 0; i < 10; ++i)
            collects.push_back(N(i) + "\tItem_Collect\tui://k\tui://i\tCol_T_" + N(i) + "\tL\tC\tno\tno");
        Pack("AutoCreate", "CollectItemData", collects);
        // The two entries differ in IsUnlock alone: entry 0 starts locked and entry 1 unlocked.
        Pack("AutoCreate", "LogItemData",
             {"ID\tCurType\tResURL\tTitle\tProjectContent\tIsShow\tIsActive\tIsUnlock",
              "0\tItem_Logger\tui://l\tL\tL\tno\tno\tno", "1\tItem_Logger\tui://l\tL\tL\tno\tno\tyes"});
        std::vector<std::string> map = {"ID\tIconURL\tTitle\tLogOut\tIsShow"};
        // The icon address carries the row number, so a test can tell which row an entry's picture
        // came from.
        for (int i = 0; i < 18; ++i)
            map.push_back(N(i) + "\tui://s" + N(i) + "\tMap_T_" + N(i) + "\tMap_L\tno");
        Pack("AutoCreate", "StarMap", map);
        Pack("AutoCreate", "StarInfo", {"ID\tStarInfoString", "0\tStar_0", "1\tStar_1", "2\tStar_2"});
        std::vector<std::string> tips = {"ID\tInfo\tInsert_0\tInsert_1"};
        // Info and the inserts are keys into the language table below: Tip_2 is "T2:{0}/{1}" there
        // and the inserts are "a" and "b", which gives "T2:a/b".
        for (int i = 0; i < 6; ++i) tips.push_back(N(i) + "\tTip_" + N(i) + "\tIns_A\tIns_B");
        Pack("AutoCreate", "TipInfo", tips);
        std::vector<std::string> achieve = {"ID\tResURL\tIconURL\tTitle\tContent\tIsTitle"};
        for (int i = 0; i < 40; ++i)
            achieve.push_back(N(i) + "\tui://a\tui://i\tAch_T\tAch_C\t" + Yes(i == 0));
        Pack("AutoCreate", "AchievementData", achieve);
        std::vector<std::string> unlocks = {"ID\tTitle\tUnlockValue"};
        for (int i = 0; i < 10; ++i) unlocks.push_back(N(i) + "\tUnlock_T\t" + N(i));
        Pack("AutoCreate", "ChapUnlock", unlocks);
        std::vector<std::string> credits = {"ID\tTitle\tContent_0\tContent_1"};
        for (int i = 0; i < 5; ++i) credits.push_back(N(i) + "\tEnd_" + N(i) + "\tLine_A\tLine_B");
        Pack("AutoCreate", "EndCredits", credits);
        std::vector<std::string> pops = {
            "ID\tTitle\tIconURL\tContent\tInfo_Btn1\tInfo_Btn2\tInfo_Btn3\tOdds\tIsCont"};
        for (int i = 0; i < 28; ++i) {
            // Looking up with count and at leaves the map as the test filled it, where operator[]
            // would add rows. The odds are written with six decimals, so 0.5 becomes "0.500000".
            const float odds = popOdds.count(i) ? popOdds.at(i) : 1.0f;
            const bool chain = std::find(chainEvents.begin(), chainEvents.end(), i) != chainEvents.end();
            pops.push_back(N(i) + "\tPop_T_" + N(i) + "\tui://pop\tPop_C\tB1\tB2\tB3\t" +
                           std::to_string(odds) + "\t" + Yes(chain));
        }
        Pack("AutoCreate", "PopWin", pops);
        std::vector<std::string> cultures = {
            "ID\tName\tIconURL\tIsShow\tTime_Attack\tTime_UnderAttack\tHitCount\tHitCost_1\tHitCost_"
            "2\tHitCost_"
            "3\tHitCost_4\tHitCost_5\tObit"};
        for (int i = 0; i < 10; ++i) {
            cultures.push_back(N(i) + "\tCul_" + N(i) + "\tui://cul\tno\t300\t60\t" + N(hitCount) +
                               "\t100\t200\t300\t400\t500\tObit_" + N(i));
        }
        Pack("AutoCreate", "Culture", cultures);
        std::vector<std::string> tags = {"ID\tTitle\tThreatIndex\tAttackIndex\tInfo"};
        for (int i = 0; i <= 82; ++i) {
            const int attack = tagAttack.count(i) ? tagAttack.at(i) : 0;
            tags.push_back(N(i) + "\tTag_" + N(i) + "\t1\t" + N(attack) + "\tTagInfo_" + N(i));
        }
        Pack("AutoCreate", "CultureTag", tags);
        // A header without rows gives a table that exists but is empty.
        Pack("AutoCreate", "SensitiveWord", {"ID"});
        Pack("AutoConfig", "ChannelConfig", {"keyName\tconfig_content"});
        std::vector<std::string> texts = {
            "keyName\tCN_content\tTW_content\tEN_content\tJA_content\tKO_content"};
        // One Chinese text fills the CN and TW columns and one English text fills EN, JA and KO,
        // so a test can tell the two groups apart but not the languages within a group.
        auto text = [&](const std::string& key, const std::string& cn, const std::string& en) {
            texts.push_back(key + "\t" + cn + "\t" + cn + "\t" + en + "\t" + en + "\t" + en);
        };
        for (int i = 2; i <= 8; ++i) text("tx_SystemInput_" + N(i), "系统" + N(i), "System " + N(i));
        for (int i = 0; i < 6; ++i) text("Tip_" + N(i), "提示" + N(i) + ":{0}/{1}", "T" + N(i) + ":{0}/{1}");
        text("Ins_A", "甲", "a");
        text("Ins_B", "乙", "b");
        for (int i = 0; i < 3; ++i) text("Star_" + N(i), "星" + N(i), "Star " + N(i));
        for (int i = 0; i < 10; ++i) text("Col_T_" + N(i), "收集" + N(i), "Found " + N(i));
        Pack("AutoLanguage", "LanguageTextDic", texts);
    }
};

// Records which lists the logic asked to redraw.
class CountingPanel : public ListPanel {
public:
    // There is no interface to build; the panel just receives the redraw calls.
    void Init() override {}
    void RefreshCollectList() override { ++collect; }
    void RefreshStarMap() override { ++starMap; }
    void RefreshCulture() override { ++culture; }
    void RefreshBuildList() override { ++build; }
    // Each counter goes up once per request, so two requests in the same frame count as two.
    int collect = 0, starMap = 0, culture = 0, build = 0;
};
