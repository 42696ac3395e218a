/*
 * Reads analytics JSON lines and prints them as text tables. ReadRows takes the stream line by
 * line, has ParseLine check each one and hands good rows to a callback, while bad ones go to the
 * error stream with their line number. PrintTail keeps the last rows and PrintSummary counts track
 * events. Both print their table after the whole stream is read, since the column widths depend on
 * the longest cell.
 */
#include "engine/analytics/Report.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::analytics {

namespace {

// One record already turned into the texts of its table cells; event and properties stay empty
// when the line has none.
struct Row {
    std::string time;
    std::string type;
    std::string event;
    std::string properties;
};

std::string UtcText(double seconds) {
    // Rounding down matters before 1970: -0.5 becomes -1, the last second of 1969, where a plain
    // cast would give 0.
    const std::time_t whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm tm{};
    if (!gmtime_r(&whole, &tm))
        return "?";
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

std::string PropertiesText(const nlohmann::json& props) {
    std::string text;
    for (const auto& [key, value] : props.items()) {
        if (!text.empty())
            text += ' ';
        // Texts go in without quotes, other values as JSON: {"level":3,"mode":"easy"} becomes
        // level=3 mode=easy.
        text += key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
    }
    return text;
}

// The record of one line; nothing, with `error`, for a line that is not one.
std::optional<Row> ParseLine(const std::string& line, std::string* error) {
    // The last argument turns exceptions off, so broken text comes back as a discarded value.
    const auto json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        *error = "not a JSON object";
        return std::nullopt;
    }
    const auto type = json.find("type");
    const auto time = json.find("time");
    if (type == json.end() || !type->is_string() || time == json.end() || !time->is_number()) {
        *error = "a record needs a text \"type\" and a number \"time\"";
        return std::nullopt;
    }
    Row row;
    row.type = type->get<std::string>();
    row.time = UtcText(time->get<double>());
    // A record of another type may carry an event too, which must then be text; only a track
    // record has to have one.
    if (const auto event = json.find("event"); event != json.end()) {
        if (!event->is_string()) {
            *error = "\"event\" is not a text";
            return std::nullopt;
        }
        row.event = event->get<std::string>();
    } else if (row.type == "track") {
        *error = "a track record without \"event\"";
        return std::nullopt;
    }
    if (const auto props = json.find("properties"); props != json.end()) {
        if (!props->is_object()) {
            *error = "\"properties\" is not an object";
            return std::nullopt;
        }
        row.properties = PropertiesText(*props);
    }
    return row;
}

// Calls `onRow` for each good line in stream order and returns the number of bad ones. Empty lines
// count as neither.
template <class OnRow>
size_t ReadRows(std::istream& in, const std::string& source, std::ostream& errors, OnRow onRow) {
    size_t bad = 0;
    size_t number = 0;
    std::string line;
    while (std::getline(in, line)) {
        // Raised before the empty-line test so that the reported numbers match the lines of the
        // file.
        ++number;
        if (line.empty())
            continue;
        std::string error;
        if (auto row = ParseLine(line, &error)) {
            onRow(std::move(*row));
        } else {
            errors << source << ':' << number << ": " << error << ", line skipped\n";
            ++bad;
        }
    }
    return bad;
}

}  // namespace

size_t PrintTail(std::istream& in, const std::string& source, size_t count, std::ostream& out,
                 std::ostream& errors) {
    std::deque<Row> rows;
    const size_t bad = ReadRows(in, source, errors, [&](Row row) {
        // Without this return, a count of 0 would equal the size of the empty deque, and pop_front
        // on an empty deque is undefined.
        if (count == 0)
            return;
        // Dropping the oldest row first keeps at most `count` rows in memory, however long the
        // file is.
        if (rows.size() == count)
            rows.pop_front();
        rows.push_back(std::move(row));
    });
    // The smallest widths are those of the headings "type" and "event".
    size_t typeWidth = 4;
    size_t eventWidth = 5;
    for (const Row& row : rows) {
        typeWidth = std::max(typeWidth, row.type.size());
        eventWidth = std::max(eventWidth, row.event.size());
    }
    auto pad = [](std::string text, size_t width) {
        // Adds a gap of two spaces; taking the larger size keeps resize from cutting a text longer
        // than the column. "track" in a column of width 5 takes 7 characters.
        text.resize(std::max(width, text.size()) + 2, ' ');
        return text;
    };
    out << pad("time (UTC)", 19) << pad("type", typeWidth) << pad("event", eventWidth) << "properties\n";
    for (const Row& row : rows)
        out << pad(row.time, 19) << pad(row.type, typeWidth) << pad(row.event, eventWidth) << row.properties
            << '\n';
    return bad;
}

size_t PrintSummary(std::istream& in, const std::string& source, std::ostream& out, std::ostream& errors) {
    std::map<std::string, size_t> counts;
    const size_t bad = ReadRows(in, source, errors, [&](Row row) {
        if (row.type == "track")
            ++counts[row.event];
    });
    std::vector<std::pair<std::string, size_t>> sorted(counts.begin(), counts.end());
    // The map delivers names in order and a stable sort keeps that order for equal counts: a 2, b
    // 2, c 5 prints as c, a, b.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    size_t width = 5;
    for (const auto& [name, n] : sorted) width = std::max(width, name.size());
    std::string header = "event";
    header.resize(width + 2, ' ');
    out << header << "count\n";
    for (const auto& [name, n] : sorted) {
        std::string cell = name;
        cell.resize(width + 2, ' ');
        out << cell << n << '\n';
    }
    return bad;
}

}  // namespace engine::analytics
