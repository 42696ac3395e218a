#include <map>
#include <set>
#include <vector>

#include "data/content/ContentRules.h"

// Which chat rows the story can reach: from row 0 and from every row a
// purchase jumps to, along each row's NextID, the opening loop's own steps,
// the answers of each group, the text row of each expandable message and the
// jumps of row effects and tap actions. A row that carries a row effect, a
// condition or a tap action but cannot be reached never runs its script.

namespace content {
namespace {

constexpr int kOpeningLast = 8;
constexpr int kStoryFirst = 9;

std::map<int, std::vector<int>> Edges(const TableView& chat, const ScriptFacts& facts) {
    std::map<int, std::vector<int>> next;
    for (int r = 0; r < chat.Rows(); ++r) {
        const int id = chat.Id(r);
        const int n = chat.Int(r, "NextID");
        if (id <= kOpeningLast) {
            next[id].push_back(id + 1);
            next[id].push_back(kStoryFirst);  // a tap during the opening moves the story to its first row
        } else if (n == -1 || n == -2 || n == -4) {
            next[id].push_back(id + 1);
        } else if (n >= 0) {
            next[id].push_back(n);
        } else if (n <= -6) {
            next[id].push_back(-n);
        }
    }
    for (const auto& [first, answers] : facts.answerGroups) {
        for (int k = 0; k < 3; ++k) next[first + k].push_back(answers[static_cast<std::size_t>(k)]);
    }
    for (int row : facts.expandables) next[row].push_back(row + 1);
    for (const ContentRef& ref : facts.references) {
        const auto [table, key] = OriginOf(ref);
        if (ref.kind == "row" && table == "ChatItemData" && ref.where.rfind("row condition", 0) != 0)
            next[key].push_back(ref.id);
    }
    return next;
}

}  // namespace

void CheckReachability(Checker& c, const TableView& chat, const ScriptFacts& facts) {
    std::vector<int> todo = {0};
    std::set<int> scripted;
    for (const ContentRef& ref : facts.references) {
        if (ref.kind != "row")
            continue;
        const auto [table, key] = OriginOf(ref);
        if (table != "ChatItemData")
            todo.push_back(ref.id);  // a purchase jumps the story here
        else if (key == ref.id && ref.where != "opening loop")
            scripted.insert(ref.id);
    }
    const auto next = Edges(chat, facts);
    std::set<int> reached;
    while (!todo.empty()) {
        const int row = todo.back();
        todo.pop_back();
        if (!chat.RowOf(row) || !reached.insert(row).second)
            continue;
        if (const auto it = next.find(row); it != next.end())
            todo.insert(todo.end(), it->second.begin(), it->second.end());
    }
    for (int row : scripted) {
        if (chat.RowOf(row) && !reached.contains(row))
            c.Report(chat, row, "unreachable", "the row carries a script, but the story never reaches it");
    }
}

}  // namespace content
