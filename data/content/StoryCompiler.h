#pragma once
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableCodec.h"

// The story compiler: turns the writers' chapter files (content/story/*.story,
// format in content/README.md) into the chat table and its language rows.
//
// Entries are laid out one row each, in source order. An entry anchored with
// `@N` sits at row N; rows skipped before an anchor are filled with line-feed
// rows that are never reached. Each row's NextID follows from what comes next:
// the next entry in the file (−1, or a jump across filler rows), a `goto`, a
// `wait` on the row's condition (−4, or −N for a conditional jump), `stop` (−3)
// or `end` (−5). Answer groups, expandable messages and their text rows are
// laid out as the chat engine reads them.

class StoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One language row the story adds to the language sheet.
struct StoryText {
    std::string key;
    std::string cn;
    std::string en;
    std::string context;  // who says it or what it is: a speaker, "text" or "answer N"
    std::string origin;   // "file:line" of its source line
};

// One laid-out chat row.
struct StoryRow {
    int id = 0;
    std::string type;  // an ItemType name
    std::string resUrl, iconUrl, barUrl;
    std::string key;
    bool isFirst = false;
    bool isExpandable = false;
    int nextId = -5;
    bool filler = false;
    std::string origin;  // "file:line", empty for filler rows
};

// An answer group as the source lays it out: its first row and the row each
// answer leads to.
struct StoryAnswerGroup {
    int first = 0;
    std::array<int, 3> targets{};
    std::string origin;
};

struct StoryBuild {
    std::vector<StoryRow> rows;    // rows[i].id == i
    std::vector<StoryText> texts;  // in row order
    std::vector<StoryAnswerGroup> groups;
};

// A chapter file's text with the name used in messages.
struct StorySource {
    std::string file;
    std::string text;
};

// Compiles the chapters in the given order (they share one row space). Throws
// StoryError naming the file and line of the first fault.
StoryBuild CompileStory(const std::vector<StorySource>& sources);

// The key every filler and line-feed row uses, and its text.
inline constexpr std::string_view kLineFeedKey = "tx_Chat_LineFeed";

// Compares the answer groups of a build with the game's answer table (first
// row -> answer row of each answer). Returns one message per group that the
// game does not have or whose answers lead elsewhere, naming file and line.
std::vector<std::string> CompareAnswers(const StoryBuild& build,
                                        const std::map<int, std::array<int, 3>>& game);

// The chat table (ChatItemData) of a build, header rows included.
TableGrid ChatTable(const StoryBuild& build);

// `base` (the language sheet, header rows included) with the story's rows
// appended; the three later languages are left empty for the story rows. A
// story key that the sheet already holds is refused.
TableGrid MergeLanguages(const TableGrid& base, const StoryBuild& build, const std::string& baseFile);
