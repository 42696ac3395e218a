#pragma once
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/TableCodec.h"

// The content checker: proves that the packed tables fit the game. It works on
// the cell grids of the tables, so a check never depends on how a model reads
// them, and a test can hand it a small set of grids.

// The packed tables by name ("ChatItemData", "LanguageTextDic", ...).
struct ContentSet {
    std::map<std::string, TableGrid> tables;
};

// Reads every table the game loads from a streaming-assets folder. Throws
// TableError for a table that is missing or damaged.
ContentSet LoadContent(const std::string& streamingAssets);

// What the game's scripts and code name, handed in by the caller.
struct ContentRef {
    std::string kind;  // "ChatRow", "Plan", ... as the scripts name their kinds
    int id = 0;
    std::string name;   // text key or asset, for kinds named by text
    std::string where;  // "row effect 359", "plan action 7", ...
};

struct ScriptFacts {
    bool referencesKnown = false;  // false: the script references were not available
    std::vector<ContentRef> references;
    std::map<int, std::array<int, 3>> answerGroups;  // first row -> answer row of each of the three
    std::set<int> expandables;                       // rows whose tap opens the next row
    std::set<int> conditionRows;                     // rows with a condition
    std::vector<std::string> codeKeys;               // text keys the code looks up
};

// Which content is finished. A table named here is complete up to the given ID;
// a table not named is complete. Only `languages` are required of table texts;
// the texts the code names are required in all five.
struct ContentScope {
    std::map<std::string, int> lastComplete;
    std::set<std::string> languages = {"CN", "TW", "EN", "JA", "KO"};

    bool Covers(const std::string& table, int id) const;
};

// Reads a scope file: lines "TABLE LAST_ID" and "languages CN EN ...";
// '#' starts a comment. Throws std::runtime_error naming the file and line.
ContentScope ParseScope(const std::string& text, const std::string& file);

struct ContentProblem {
    std::string file;  // "ChatItemData.data"
    std::string row;   // the row ID, or "-"
    std::string rule;  // short rule name, e.g. "reference"
    std::string message;
    bool complete = true;  // inside the content marked complete
};

struct LanguageSummary {
    std::string language;  // "CN", "TW", ...
    int keys = 0;          // keys the tables and the code use
    int present = 0;
    int missingComplete = 0;    // missing where the content is marked complete
    int missingIncomplete = 0;  // missing in content not yet complete
};

struct CheckReport {
    std::vector<ContentProblem> problems;
    std::vector<LanguageSummary> languages;
    bool referencesChecked = false;
    int referencesCount = 0;
    int assetsNotChecked = 0;

    // True when nothing is to be reported for the content marked complete.
    bool Passed() const;
};

CheckReport CheckContent(const ContentSet& content, const ScriptFacts& facts, const ContentScope& scope);

// The report as text: a table of problems with file and row, then the summary
// per language. Problems in content not yet complete are listed only when
// `listIncomplete`; otherwise they are counted.
std::string FormatReport(const CheckReport& report, bool listIncomplete);
