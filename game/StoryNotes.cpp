/*
 * Turns the chat script tables into short readable notes per row, without running any script.
 * StoryRowNotes describes each step of a row's effects and joins the texts into one note, then
 * adds a "waits for" note for rows with a condition, so a row with both lists its effects first.
 * One Describe overload words steps, the other words condition atoms. A step that yields an empty
 * text is dropped by Join.
 */
#include "game/StoryNotes.h"

#include <sstream>

#include "game/ScriptTables.h"

namespace {

// The sign comes from the flag and not from the number, so hiding id 0 still reads "-0", distinct
// from "+0".
std::string Signed(bool show, int id) {
    return (show ? "+" : "-") + std::to_string(id);
}

// Default stream formatting keeps six significant digits and no trailing zeros: 2.5 stays "2.5",
// and 1500000 becomes "1.5e+06".
std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Names only the fields the step sets, since unset ones keep their value in the game. With a0 = 3,
// a2 = 1 and d = 10 the text is "fleet A0=3 A2=1 every 10 s"; with nothing set it is just "fleet".
std::string Attackers(const AttackerValues& v) {
    std::string text = "fleet";
    const auto field = [&text](const char* name, const std::optional<int>& n) {
        if (n)
            text += std::string(" ") + name + "=" + std::to_string(*n);
    };
    field("A0", v.a0);
    field("A1", v.a1);
    field("A2", v.a2);
    field("A3", v.a3);
    if (v.x)
        text += *v.x ? " reinforcements on" : " reinforcements off";
    if (v.d)
        text += " every " + Number(*v.d) + " s";
    return text;
}

// The scene and story events a reader needs; list bookkeeping and analytics are left out.
std::string Describe(const ScriptStep& s) {
    // Only the kinds that can be both shown and hidden use Signed; collection, log and star map
    // steps always show, so they carry no sign.
    switch (s.op) {
        case ScriptOp::Tip: return "tip " + Signed(s.flag, s.a);
        case ScriptOp::Plan: return "plan " + Signed(s.flag, s.a);
        case ScriptOp::Upgrade: return "upgrade " + Signed(s.flag, s.a);
        case ScriptOp::Build: return "building " + Signed(s.flag, s.a);
        case ScriptOp::Chat: return "jump to row " + std::to_string(s.a);
        case ScriptOp::Collect: return "collection " + std::to_string(s.a);
        case ScriptOp::Log: return "log " + std::to_string(s.a);
        case ScriptOp::Map: return "star map " + std::to_string(s.a);
        case ScriptOp::Culture: return "culture " + Signed(s.flag, s.a);
        case ScriptOp::Pop: return "pop-up " + std::to_string(s.a);
        case ScriptOp::Wait: return "timer " + std::to_string(s.a) + " s";
        case ScriptOp::Attackers: return Attackers(s.attackers);
        case ScriptOp::DefenceOn: return "defences open fire";
        case ScriptOp::Camera: return "camera " + std::to_string(s.a);
        case ScriptOp::Warp: return "warp";
        case ScriptOp::StarInfo: return "star info " + std::to_string(s.a);
        case ScriptOp::Power: return "power +" + Number(s.x);
        case ScriptOp::ShowTarget: return "target shown";
        case ScriptOp::UnlockPrompt: return "route unlock offered";
        case ScriptOp::FillBuilding: return "building " + std::to_string(s.a) + " filled to its cap";
        case ScriptOp::DelayAction:
            return "answer row " + std::to_string(s.b) + " given after " + std::to_string(s.c) + " s";
        case ScriptOp::SystemMessage: return "system message " + std::string(s.s);
        case ScriptOp::SetField: return "state set";
        case ScriptOp::Hook: return "panel event";
        // A newly added ScriptOp also ends up here and stays out of the notes until it gets a case
        // of its own.
        default: return {};
    }
}

std::string Describe(const CondAtom& c) {
    std::string text;
    switch (c.op) {
        case CondOp::PlanOwned: text = "plan " + std::to_string(c.a) + " owned"; break;
        case CondOp::BuildCountAbove:
            text = "building " + std::to_string(c.a) + " above " + std::to_string(c.b);
            break;
        case CondOp::BuildAtNeed: text = "building " + std::to_string(c.a) + " at its need"; break;
        case CondOp::WaitOver: text = "the timer over"; break;
        case CondOp::ProcessComplete: text = "the process complete"; break;
        case CondOp::ArrivedAtStar: text = "arrival at star " + std::to_string(c.a); break;
        case CondOp::PlanetUnlocked: text = "the route unlocked"; break;
        case CondOp::HitsAbove: text = "more than " + std::to_string(c.a) + " hits"; break;
        // This atom keeps its threshold in x, a double, where the counting atoms use a and b.
        case CondOp::PowerAbove: text = "power above " + Number(c.x); break;
        case CondOp::ChoiceModeOne: text = "the choice flag"; break;
        // Unlike an unlisted step, an unlisted test still gets a text, so the reader sees that the
        // row waits for something.
        default: text = "a condition"; break;
    }
    // The prefix goes in front of the whole phrase, as in "not plan 12 owned".
    return c.negate ? "not " + text : text;
}

std::string Join(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        // The comma depends on whether text has content yet, not on the item's position, so a
        // dropped first item leaves no stray separator: "", "warp", "timer 5 s" gives "warp, timer
        // 5 s".
        if (!item.empty())
            text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

}  // namespace

RowNotes StoryRowNotes() {
    RowNotes notes;
    for (const auto& [row, script] : ChatRowEffects()) {
        std::vector<std::string> steps;
        for (const ScriptStep& step : script) {
            std::string text = Describe(step);
            // The mark is added only to a non-empty text; otherwise a step meant to be left out
            // would reappear as a bare " (if)".
            if (!text.empty() && (!step.when.empty() || step.otherwise))
                text += " (if)";
            steps.push_back(std::move(text));
        }
        // Indexing notes creates the row, so it happens only when there is something to say.
        if (const std::string text = Join(steps); !text.empty())
            notes[row].push_back(text);
    }
    for (const auto& [row, condition] : ChatConditions()) {
        std::vector<std::string> atoms;
        for (const CondAtom& atom : condition) atoms.push_back(Describe(atom));
        // All atoms must hold, so the commas read as "and": "waits for building 2 above 10, the
        // timer over". A row without an effects note gets its entry here.
        notes[row].push_back("waits for " + Join(atoms));
    }
    return notes;
}
