#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/content/StoryCompiler.h"

// The parsed form of the chapter files, before layout.
namespace story {

enum class EntryKind { Message, Text, LineFeed, Choose };
enum class Exit { Flow, Wait, Now, Stop, End };

struct Answer {
    std::string cn, en;
    int target = -1;
};

struct Entry {
    std::string origin;  // "file:line"
    EntryKind kind = EntryKind::Message;
    int anchor = -1;
    Exit exit = Exit::Flow;
    int gotoTarget = -1;
    std::string speaker;
    bool expandable = false;
    std::string cn, en;
    std::array<Answer, 3> answers;
    int row = -1;  // set by the layout
};

// The row templates of a speaker or of a fixed row kind.
struct Style {
    std::string type;  // ItemType name
    std::string res, icon, bar;
};

struct Parsed {
    std::vector<Entry> entries;
    std::map<std::string, Style> styles;  // speakers, and "text", "choose", "linefeed"
};

// Parses all chapters in order into one entry list. Throws StoryError.
Parsed Parse(const std::vector<StorySource>& sources);

}  // namespace story
