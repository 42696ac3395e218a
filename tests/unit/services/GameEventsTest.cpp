// The game's events on their whole way: a trigger in the rules, the game's event link, the
// analytics service or the event log, and the sink the headless game writes.

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "compose/GameAnalytics.h"
#include "core/PluginHooks.h"
#include "engine/analytics/Event.h"
#include "services/Analytics.h"
#include "tests/unit/game/SideFixture.h"

namespace {

using engine::analytics::Record;
using engine::analytics::RecordKind;
using engine::analytics::Value;

// Stands at the end of the event path and keeps the records in the order they arrive, which the
// test compares with the order expected.
class RecordingSink : public engine::analytics::Sink {
public:
    void Send(Record record) override { records.push_back(std::move(record)); }
    std::vector<Record> records;
};

// Lists what must be present, not everything: properties of a record that are not named here are
// ignored.
struct Expected {
    std::string event;
    std::map<std::string, std::string> props;  // each must be there with this text
    // Kept apart from props because a number is not its text: the round must arrive as the integer
    // 3, not as "3". The default lets most rows leave this part out.
    std::map<std::string, Value> numbers = {};  // and these with these values
};

// One row of the table. The trigger also becomes the test's name, so it must be unique and made of
// letters and digits.
struct EventCase {
    const char* trigger;
    std::function<void(DataManager&)> run;
    std::vector<Expected> events;  // in the order they are sent; nothing else is sent
};

// GoogleTest finds this function by argument lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.trigger;
}

class GameEventsTest : public SideFixture, public ::testing::WithParamInterface<EventCase> {
protected:
    void SetUp() override {
        SideFixture::SetUp();
        InstallAnalytics(&sink, &LinkGameAnalytics);
        // Star 3 of round 2: the scene id is 203.
        Start([](PlayerData& d) {
            d.CurStarIndex = 3;
            d.CurRound = 2;
        });
        // The fixture records the rules' events itself; here they take the game's own link.
        LinkGameAnalytics();
        // Starting the game may send events of its own. They are dropped here so that a case sees
        // only what its trigger sends.
        sink.records.clear();
    }
    void TearDown() override {
        // The hooks go first, so the base fixture is taken down without the game's event link.
        Plugins() = {};
        SideFixture::TearDown();
    }

    // Installed by address, so it belongs to the fixture and lives through the whole test body.
    RecordingSink sink;
};

// Compares the names as a whole list first, which catches missing, doubled, extra and reordered
// events, and only then looks into the properties.
TEST_P(GameEventsTest, EachTriggerSendsItsEventsOnceWithTheirProperties) {
    const EventCase& c = GetParam();
    c.run(DM());
    std::vector<std::string> names;
    for (const Record& r : sink.records) {
        EXPECT_EQ(r.kind, RecordKind::Track) << r.name;
        names.push_back(r.name);
    }
    std::vector<std::string> expectedNames;
    for (const Expected& e : c.events) expectedNames.push_back(e.event);
    // Stops the test on a mismatch, because the loop below uses one index for both lists and
    // relies on equal lengths.
    ASSERT_EQ(names, expectedNames);
    for (std::size_t i = 0; i < c.events.size(); ++i) {
        SCOPED_TRACE(c.events[i].event);
        std::map<std::string, Value> expected(c.events[i].numbers);
        // Texts are wrapped as Value so that one loop can check both kinds. emplace does not
        // overwrite, so if a key stood in both maps the number would win.
        for (const auto& [key, text] : c.events[i].props) expected.emplace(key, Value(text));
        for (const auto& [key, value] : expected) {
            const auto found = sink.records[i].properties.find(key);
            // Has to be an ASSERT: the next line reads through the iterator, which must not be the
            // end.
            ASSERT_NE(found, sink.records[i].properties.end()) << key;
            EXPECT_EQ(found->second, value) << key;
        }
    }
}

// The rows build on round 2, star 3 from SetUp. NextRound therefore reports round 3 and then the
// restart, while a restart from the settings sends the restart alone. Moving to star 4 turns scene
// 203 into 204. Each big choice sends three events in a fixed order: the choice, the end of the
// scene with its result, and the numbered decision. The last argument names each test after its
// trigger.
INSTANTIATE_TEST_SUITE_P(
    Triggers, GameEventsTest,
    ::testing::Values(
        EventCase{"ArrivalAtStar4",
                  [](DataManager& dm) { dm.RefreshCurStarIndex(4); },
                  {{"chapter", {{"curStar", "到达4号星球"}}},
                   {"lumaro_game_scenemap", {{"sceneid", "204"}, {"sceneresult", "开始"}, {"score", "前进至该章节"}}}}},
        EventCase{"NextRound",
                  [](DataManager& dm) { dm.RestartGame(true); },
                  {{"multi-period", {}, {{"curRound", Value(int64_t{3})}}}, {"restart", {}}}},
        EventCase{"SettingsRestart", [](DataManager& dm) { dm.RestartGame(false); }, {{"restart", {}}}},
        EventCase{"Revert",
                  [](DataManager& dm) {
                      // Saves a snapshot first so that there is something to go back to. It is
                      // taken on star 3, which is why the event names scene 203.
                      DataManagerTestAccess::SaveRevertData(dm);
                      dm.ReadRevertData();
                  },
                  {{"revert", {}},
                   {"lumaro_game_scenemap", {{"sceneid", "203"}, {"sceneresult", "开始"}, {"score", "回档至该星球"}}}}},
        EventCase{"ReapingChosen", [](DataManager& dm) { dm.UpLoadChoiceEvent(true); }, {{"reaping", {}}}},
        EventCase{"SymbiosisChosen", [](DataManager& dm) { dm.UpLoadChoiceEvent(false); }, {{"symbiosis", {}}}},
        EventCase{"CollectionReached",
                  [](DataManager& dm) { dm.ShowCollectItem(2, true); },
                  {{"lumaro_game_task", {{"tasktype", "星之子收集"}, {"taskid", "102"}, {"taskresult", "1"}}}}},
        EventCase{"LogReached",
                  [](DataManager& dm) { dm.ShowloggerItem(1, true); },
                  {{"lumaro_game_task", {{"tasktype", "航行日志"}, {"taskid", "301"}, {"taskresult", "1"}}}}},
        EventCase{"StarMapReached",
                  [](DataManager& dm) { dm.ShowStarMap(4, true); },
                  {{"lumaro_game_task", {{"tasktype", "航行星图"}, {"taskid", "204"}, {"taskresult", "1"}}}}},
        EventCase{"FirstScanPlanRuns",
                  [](DataManager& dm) { dm.PlanItemActions.at(0)(); },
                  {{"step", {{"curStep", "解锁首次扫描"}}}}},
        EventCase{"FirstBigChoiceReaps",
                  [](DataManager& dm) { dm.PlanItemActions.at(7)(); },
                  {{"reaping", {}},
                   {"lumaro_game_scenemap", {{"sceneid", "203"}, {"sceneresult", "结束"}, {"score", "收割"}}},
                   {"bigChoice", {{"curChoice", "开始抉择1"}}}}},
        EventCase{"FirstBigChoiceLivesAlongside",
                  [](DataManager& dm) { dm.PlanItemActions.at(8)(); },
                  {{"symbiosis", {}},
                   {"lumaro_game_scenemap", {{"sceneid", "203"}, {"sceneresult", "结束"}, {"score", "共生"}}},
                   {"bigChoice", {{"curChoice", "开始抉择1"}}}}},
        EventCase{"EndingGateAndBridge",
                  [](DataManager& dm) {
                      // Must be set before the effect runs, because the ending's event is sent
                      // during that call.
                      dm.KillNum = 5;
                      dm.ChatItemEffects.at(4506)();
                  },
                  {{"end", {{"curEnd", "桥与门"}}}}}),
    [](const ::testing::TestParamInfo<EventCase>& c) { return std::string(c.param.trigger); });

}  // namespace
