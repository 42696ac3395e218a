/*
 * Tests both ends of the analytics file: the sink that writes records as JSON lines, and the
 * report functions that read such lines back. Sink tests send records into a temporary folder,
 * then call `Flush` or destroy the sink before reading, because sent records are queued first.
 * Report tests run on a fixed text with good and bad lines and compare the printed table, the
 * error text and the returned number of bad lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/analytics/JsonLinesSink.h"
#include "engine/analytics/Report.h"
#include "tests/unit/engine/TempDir.h"

namespace {

using engine::analytics::JsonLinesSink;
using engine::analytics::Record;
using engine::analytics::RecordKind;

// A file that cannot be opened gives an empty list, so a test checks the size before indexing into
// the result.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

Record Event(std::string name, engine::analytics::Properties props = {}) {
    Record r;
    r.kind = RecordKind::Track;
    // A quarter second has an exact binary form, so the time can survive the trip through text
    // without rounding.
    r.utcSeconds = 1700000000.25;
    r.distinctId = "0123456789abcdef";
    r.name = std::move(name);
    r.properties = std::move(props);
    return r;
}

TEST(JsonLinesSink, WritesEachRecordAsOneJsonLineWithItsProperties) {
    TempDir dir;
    JsonLinesSink sink(dir / "a.jsonl");
    sink.Send(Event("login", {{"first_login", true}}));
    sink.Send(Event("logout", {{"online_time", int64_t{42}}}));
    sink.Send(Event("step", {{"curStep", std::string("飞船拼装_3")}, {"x", 1.5}}));
    // Name and id stay empty here, and the sink then leaves out the `event` and `distinct_id` keys
    // instead of writing empty strings.
    Record user;
    user.kind = RecordKind::UserSetOnce;
    user.properties = {{"channel", std::string("desktop")}};
    sink.Send(user);
    sink.Flush();

    const auto lines = Lines(dir / "a.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    const auto login = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(login["type"], "track");
    EXPECT_EQ(login["event"], "login");
    EXPECT_EQ(login["distinct_id"], "0123456789abcdef");
    EXPECT_DOUBLE_EQ(login["time"].get<double>(), 1700000000.25);
    EXPECT_EQ(login["properties"]["first_login"], true);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["properties"]["online_time"], 42);
    const auto step = nlohmann::json::parse(lines[2]);
    EXPECT_EQ(step["properties"]["curStep"], "飞船拼装_3");
    EXPECT_DOUBLE_EQ(step["properties"]["x"].get<double>(), 1.5);
    const auto once = nlohmann::json::parse(lines[3]);
    EXPECT_EQ(once["type"], "user_set_once");
    EXPECT_FALSE(once.contains("event"));
    EXPECT_FALSE(once.contains("distinct_id"));
    EXPECT_EQ(once["properties"]["channel"], "desktop");
}

TEST(JsonLinesSink, InvalidUtf8IsReplacedNotThrown) {
    TempDir dir;
    JsonLinesSink sink(dir / "a.jsonl");
    // The byte 0xFF never occurs in UTF-8, and by default nlohmann's `dump` throws on such text.
    // The space after it also ends the hex escape, which would otherwise take in following hex
    // digits.
    sink.Send(Event("step", {{"curStep", std::string("bad \xff byte")}}));
    sink.Flush();
    const auto lines = Lines(dir / "a.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NO_THROW(nlohmann::json::parse(lines[0]));
}

TEST(JsonLinesSink, DestructionWritesWhatIsQueued) {
    TempDir dir;
    {
        JsonLinesSink sink(dir / "a.jsonl");
        // There is no `Flush`, so the records reach the file through the destructor at the end of
        // this block at the latest. Finding `e9` in the last line shows that the queue was emptied
        // in order.
        for (int i = 0; i < 10; ++i) sink.Send(Event("e" + std::to_string(i)));
    }
    const auto lines = Lines(dir / "a.jsonl");
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(nlohmann::json::parse(lines[9])["event"], "e9");
}

// Both sinks are temporaries destroyed at the end of their statement, so the first has finished
// with the file before the second opens it. A sink that truncated on opening would leave one line.
TEST(JsonLinesSink, AppendsToAnExistingFile) {
    TempDir dir;
    { JsonLinesSink(dir / "a.jsonl").Send(Event("first")); }
    { JsonLinesSink(dir / "a.jsonl").Send(Event("second")); }
    EXPECT_EQ(Lines(dir / "a.jsonl").size(), 2u);
}

TEST(JsonLinesSink, RotatesPastTheSizeLimit) {
    TempDir dir;
    const std::string path = dir / "a.jsonl";
    const uint64_t limit = 1000;
    JsonLinesSink sink(path, limit);
    for (int i = 0; i < 40; ++i) {
        // The padding and the 16-character id alone make 56 bytes a record, 2240 over 40 records.
        // That is more than two files of 1000 bytes can hold, so rotation happens more than once
        // and the oldest records drop out of both files.
        sink.Send(Event("event" + std::to_string(i), {{"pad", std::string(40, 'x')}}));
        sink.Flush();
    }
    ASSERT_TRUE(std::filesystem::exists(path + ".1"));
    // The limit holds for the finished file, so rotation has to come before the write that would
    // pass it.
    EXPECT_LE(std::filesystem::file_size(path), limit);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), limit);
    // The newest record ends the current file; the rotated file holds the ones just before.
    const auto current = Lines(path);
    const auto rotated = Lines(path + ".1");
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(rotated.empty());
    EXPECT_EQ(nlohmann::json::parse(current.back())["event"], "event39");
    // Event numbers must run on without a gap across the two files. If the current file holds 5
    // records, 35 to 39, the rotated one has to end with 39 - 5 = 34.
    const int lastRotated = 39 - static_cast<int>(current.size());
    EXPECT_EQ(nlohmann::json::parse(rotated.back())["event"], "event" + std::to_string(lastRotated));
}

TEST(JsonLinesSink, AnUnwritableFileDropsRecordsWithoutBlocking) {
    TempDir dir;
    // The folder is not created, so the file cannot be opened. The test ends only if `Flush`
    // returns even though nothing can be written.
    JsonLinesSink sink(dir / "missing-folder/a.jsonl");
    sink.Send(Event("login"));
    sink.Flush();
    EXPECT_FALSE(std::filesystem::exists(dir / "missing-folder/a.jsonl"));
}

constexpr const char* kFile =
    R"({"type":"track","time":1700000000,"event":"register","properties":{}})"
    "\n"
    "not json at all\n"
    R"({"type":"track","time":1700000001,"event":"login","properties":{"first_login":true}})"
    "\n"
    R"({"type":"track","event":"login"})"
    "\n"
    R"({"type":"user_set_once","time":1700000002,"properties":{"channel":"desktop"}})"
    "\n"
    R"({"type":"track","time":1700000003,"event":"login","properties":{"first_login":false}})"
    "\n";

TEST(AnalyticsReport, TailShowsTheLastRecordsAndReportsBadLines) {
    std::istringstream in(kFile);
    std::ostringstream out, errors;
    EXPECT_EQ(engine::analytics::PrintTail(in, "ev.jsonl", 3, out, errors), 2u);
    EXPECT_EQ(errors.str(),
              "ev.jsonl:2: not a JSON object, line skipped\n"
              "ev.jsonl:4: a record needs a text \"type\" and a number \"time\", line skipped\n");
    std::istringstream table(out.str());
    std::vector<std::string> rows;
    for (std::string line; std::getline(table, line);) rows.push_back(line);
    // One header row and three records.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].rfind("time (UTC)", 0), 0u);
    // The record's time of 1700000001 is printed as a UTC date and time.
    EXPECT_NE(rows[1].find("2023-11-14 22:13:21"), std::string::npos);
    EXPECT_NE(rows[1].find("login"), std::string::npos);
    EXPECT_NE(rows[1].find("first_login=true"), std::string::npos);
    EXPECT_NE(rows[2].find("user_set_once"), std::string::npos);
    EXPECT_NE(rows[2].find("channel=desktop"), std::string::npos);
    EXPECT_NE(rows[3].find("first_login=false"), std::string::npos);
    // The columns line up: every row's event starts where the header's does.
    const size_t eventColumn = rows[0].find("event");
    // The middle row is a user record without an event name, so just the two login rows can be
    // compared with the header.
    EXPECT_EQ(rows[1].find("login"), eventColumn);
    EXPECT_EQ(rows[3].find("login"), eventColumn);
}

TEST(AnalyticsReport, SummaryCountsEachEvent) {
    std::istringstream in(kFile);
    std::ostringstream out, errors;
    // The user record has no event and stays out of the table, though it is not reported as a bad
    // line either.
    EXPECT_EQ(engine::analytics::PrintSummary(in, "ev.jsonl", out, errors), 2u);
    EXPECT_EQ(out.str(),
              "event     count\n"
              "login     2\n"
              "register  1\n");
}

}  // namespace
