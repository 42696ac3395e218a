/*
 * Checks the flow of the chat table: row kinds, where each NextID leads, and whether conditions,
 * answer groups and expandable messages agree with what the scripts name. CheckChatFlow takes one
 * view of ChatItemData and hands it to the checks in turn. They share nothing but that view, the
 * facts and the report they append to. Each check loops over rows by position but finds neighbours
 * and targets by ID through RowOf, so a gap in the IDs shows up as a missing row.
 */
#include <set>

#include "data/content/ContentRules.h"

namespace content {
namespace {

// Compared by exact spelling. A row of another kind is reported and still goes through the NextID
// check below.
const std::set<std::string> kChatKinds = {"Item_LineFeed", "Item_TxtContent", "Item_PlayerChoose",
                                          "Item_NpcImport", "Item_PlayerImport"};

// -4 waits and then goes on to the next row; -N from -6 down waits and then jumps to row N, so -9
// leads to row 9. -1, -2, -3 and -5 do not wait.
bool Waits(int nextId) {
    return nextId == -4 || nextId <= -6;
}

void CheckNextIds(Checker& c, const TableView& chat) {
    for (int r = 0; r < chat.Rows(); ++r) {
        const int id = chat.Id(r);
        const std::string type = chat.Cell(r, "CurType");
        if (!kChatKinds.contains(type))
            c.Report(
                chat, id, "row kind",
                "kind \"" + type + "\": the chat table uses only line feeds, texts, answers and messages");
        // Int reads a blank or malformed cell as 0, so such a NextID counts as a jump to row 0.
        const int next = chat.Int(r, "NextID");
        // On row 12, NextID 40 gives 40, -40 gives 40 too, and -1 gives 13. A result of -1 means
        // there is no row to look up, as for -3 and -5.
        const int target = next >= 0                                  ? next
                           : next <= -6                               ? -next
                           : (next == -1 || next == -2 || next == -4) ? id + 1
                                                                      : -1;
        // The engine paces only rows before the last one, so the last row's -1, -2 or -4 goes nowhere.
        const bool lastRowStep = next < 0 && r + 1 == chat.Rows();
        if (target >= 0 && !chat.RowOf(target) && !lastRowStep)
            c.Report(chat, id, "next row",
                     "NextID " + std::to_string(next) + " names row " + std::to_string(target) +
                         ", which the table lacks");
    }
}

// Holds waits and conditions against each other in both directions: a wait needs a condition, and
// a condition needs a NextID that waits.
void CheckConditions(Checker& c, const TableView& chat, const ScriptFacts& facts) {
    for (int r = 0; r < chat.Rows(); ++r) {
        const int id = chat.Id(r);
        const int next = chat.Int(r, "NextID");
        if (Waits(next) && !facts.conditionRows.contains(id))
            c.Report(chat, id, "condition",
                     "NextID " + std::to_string(next) + " waits on a condition, but the row has none");
    }
    for (int row : facts.conditionRows) {
        const auto r = chat.RowOf(row);
        if (r && !Waits(chat.Int(*r, "NextID")))
            c.Report(chat, row, "condition",
                     "the row has a condition, but its NextID " + std::to_string(chat.Int(*r, "NextID")) +
                         " does not wait on it (-4, or -N for a conditional jump)");
    }
}

// A group is keyed by its first row and takes three consecutive IDs, so one keyed 20 owns rows 20,
// 21 and 22. The set of owned rows is gathered first because the last loop needs it whole to find
// answers that belong to no group.
void CheckAnswerGroups(Checker& c, const TableView& chat, const ScriptFacts& facts) {
    std::set<int> answerRows;
    for (const auto& [first, answers] : facts.answerGroups) {
        for (int k = 0; k < 3; ++k) {
            const int row = first + k;
            answerRows.insert(row);
            const auto r = chat.RowOf(row);
            if (!r) {
                c.Report(chat, row, "answer group",
                         "answer " + std::to_string(k + 1) + " of the group at " + std::to_string(first) +
                             " is missing");
                continue;
            }
            if (chat.Cell(*r, "CurType") != "Item_PlayerChoose")
                c.Report(chat, row, "answer group",
                         "row " + std::to_string(k + 1) + " of the answer group at " + std::to_string(first) +
                             " is " + chat.Cell(*r, "CurType") + ", not Item_PlayerChoose");
            // The marker counts anywhere in the key, so a first answer whose key holds "13.2" is
            // reported as well.
            const bool third = chat.Cell(*r, "CurChatInfo").find("3.") != std::string::npos;
            if (third != (k == 2))
                c.Report(
                    chat, row, "answer key",
                    k == 2
                        ? "the third answer's text key must contain \"3.\": a reload re-arms the group by it"
                        : "only the third answer's text key may contain \"3.\": a reload re-arms the group "
                          "by it");
            if (!chat.RowOf(answers[static_cast<std::size_t>(k)]))
                c.Report(
                    chat, row, "answer group",
                    "its answer row " + std::to_string(answers[static_cast<std::size_t>(k)]) + " is missing");
        }
    }
    for (int r = 0; r < chat.Rows(); ++r) {
        if (chat.Cell(r, "CurType") == "Item_PlayerChoose" && !answerRows.contains(chat.Id(r)))
            c.Report(chat, chat.Id(r), "answer group",
                     "an answer row outside every answer group: tapping it does nothing");
    }
}

// A text row belongs to the expandable message right before it, or before the
// run of text rows it is part of (a message that opens one of several texts).
bool OpenedByMessage(const TableView& chat, int id) {
    // Walks back by ID. With message 30 and texts 31 and 32, row 32 passes over text 31 and stops
    // at 30. A gap in the IDs or a row of another kind ends the walk without a message.
    for (int before = id - 1;; --before) {
        const auto r = chat.RowOf(before);
        if (!r)
            return false;
        if (chat.Bool(*r, "IsExpandable"))
            return true;
        if (chat.Cell(*r, "CurType") != "Item_TxtContent")
            return false;
    }
}

void CheckExpandables(Checker& c, const TableView& chat, const ScriptFacts& facts) {
    for (int r = 0; r < chat.Rows(); ++r) {
        const int id = chat.Id(r);
        const bool expandable = chat.Bool(r, "IsExpandable");
        const bool text = chat.Cell(r, "CurType") == "Item_TxtContent";
        const auto next = chat.RowOf(id + 1);
        if (expandable && (!next || chat.Cell(*next, "CurType") != "Item_TxtContent"))
            c.Report(chat, id, "expandable",
                     "an expandable message must be followed by its Item_TxtContent row");
        // This check also runs without script references, when an empty set of tap actions would
        // flag each expandable message.
        if (expandable && facts.referencesKnown && !facts.expandables.contains(id))
            c.Report(chat, id, "expandable", "an expandable message without a tap action: it never opens");
        if (text && !OpenedByMessage(chat, id))
            c.Report(chat, id, "expandable", "a text row that no expandable message opens");
    }
    // The reverse direction: a tap action on a row that exists needs an expandable message there,
    // and of the one kind Item_NpcImport.
    for (int row : facts.expandables) {
        const auto r = chat.RowOf(row);
        if (r && (!chat.Bool(*r, "IsExpandable") || chat.Cell(*r, "CurType") != "Item_NpcImport"))
            c.Report(chat, row, "expandable",
                     "the scripts open this row's text: it must be an expandable Item_NpcImport");
    }
}

}  // namespace

void CheckChatFlow(Checker& c, const ScriptFacts& facts) {
    const TableView chat = c.Table("ChatItemData");
    CheckNextIds(c, chat);
    CheckExpandables(c, chat, facts);
    // The remaining checks compare rows with what the scripts name. Without that list, waiting
    // rows and answers would be reported for lack of data alone.
    if (!facts.referencesKnown)
        return;
    CheckConditions(c, chat, facts);
    CheckAnswerGroups(c, chat, facts);
    CheckReachability(c, chat, facts);
}

}  // namespace content
