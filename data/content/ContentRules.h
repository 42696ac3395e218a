#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/content/ContentCheck.h"

// The parts of the content checker, each a group of rules over a ContentSet.
namespace content {

// Read access to one table by column name and by row ID.
class TableView {
public:
    TableView(const TableGrid* grid, std::string name);

    bool Present() const { return grid_ != nullptr; }
    const std::string& Name() const { return name_; }
    std::string File() const;
    int Rows() const;  // data rows
    bool HasColumn(std::string_view column) const;
    // Cell of data row r (0-based); empty when the column is missing.
    std::string Cell(int r, std::string_view column) const;
    int Int(int r, std::string_view column) const;
    bool Bool(int r, std::string_view column) const;
    int Id(int r) const { return Int(r, "ID"); }
    // The data row whose ID is `id` (the last such row), if any.
    std::optional<int> RowOf(int id) const;

private:
    const TableGrid* grid_;
    std::string name_;
    std::map<std::string, int, std::less<>> columns_;
    std::map<int, int> byId_;
};

class Checker {
public:
    Checker(const ContentSet& content, const ContentScope& scope, CheckReport& report);

    TableView Table(const std::string& name) const;
    void Report(const TableView& table, int id, const std::string& rule, const std::string& message,
                bool complete);
    void Report(const TableView& table, int id, const std::string& rule, const std::string& message) {
        Report(table, id, rule, message, scope.Covers(table.Name(), id));
    }

    const ContentSet& content;
    const ContentScope& scope;
    CheckReport& report;
};

// The table and ID of the script entry a reference comes from: "plan action 7"
// is plan 7, "row effect 40" and "row condition 40" are chat row 40.
std::pair<std::string, int> OriginOf(const ContentRef& ref);

// Table shapes: IDs in order, CostType, cost and cap tables, HitCount, chat row kinds.
void CheckTableShapes(Checker& c);
// NextID targets, conditions, answer groups and expandable messages.
void CheckChatFlow(Checker& c, const ScriptFacts& facts);
// Every chat row that carries a script can be reached by the story.
void CheckReachability(Checker& c, const TableView& chat, const ScriptFacts& facts);
// Every reference of the scripts exists with the right kind.
void CheckReferences(Checker& c, const ScriptFacts& facts);
// Every text key has its texts.
void CheckTexts(Checker& c, const ScriptFacts& facts);

// Every translation keeps the placeholders ("{0}", markup tags) of its
// simplified Chinese source.
void CheckPlaceholders(Checker& c);

// The tables the game reads, and those it walks by position.
inline constexpr std::string_view kRowTables[] = {
    "AchievementData", "BuildItemData",   "BuildItemCostData", "BuildItemMaxNumData",
    "ChapUnlock",      "ChatItemData",    "CollectItemData",   "Culture",
    "CultureTag",      "EndCredits",      "LogItemData",       "PlanItemData",
    "PopWin",          "SensitiveWord",   "StarInfo",          "StarMap",
    "TipInfo",         "UpgradeItemData",
};

}  // namespace content
