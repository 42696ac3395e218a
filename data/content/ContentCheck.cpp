/*
 * Loads the packed tables, reads the scope of finished content, runs the content rules and turns
 * their findings into text. LoadContent and ParseScope supply the inputs, CheckContent passes them
 * through one Checker that gathers everything in a CheckReport, and FormatReport only reads that
 * report. Input that cannot be read or parsed throws, while faults in the content become entries
 * in the report.
 */
#include "data/content/ContentCheck.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "data/TableError.h"
#include "data/TableKey.h"
#include "data/TablePaths.h"
#include "data/content/ContentRules.h"

namespace {

// The path is joined without adding separators, so folder and sub must bring their own.
TableGrid ReadTable(const std::string& folder, std::string_view sub, std::string_view name) {
    const std::string path = folder + std::string(sub) + std::string(name) + ".data";
    // Binary mode keeps the packed bytes as they are; text mode would alter line-end bytes on some
    // platforms.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw TableError(path, "cannot be read");
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return TableCodec::DecodeFile(bytes, TableKey::Current(), path, true);
}

// Accepts only a string that is a number from end to end: "12" and "-3" pass, while "", "12x",
// "+5" and a value too large for int set ok to false.
int ToInt(std::string_view s, bool& ok) {
    int v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    ok = ec == std::errc{} && p == s.data() + s.size();
    return v;
}

}  // namespace

ContentSet LoadContent(const std::string& streamingAssets) {
    ContentSet set;
    for (std::string_view name : content::kRowTables)
        set.tables[std::string(name)] = ReadTable(streamingAssets, TablePaths::kRowTables, name);
    set.tables["ChannelConfig"] = ReadTable(streamingAssets, TablePaths::kConfigs, "ChannelConfig");
    set.tables["LanguageTextDic"] = ReadTable(streamingAssets, TablePaths::kLanguages, "LanguageTextDic");
    return set;
}

// The limit itself is included: with a last complete ID of 40, row 40 is covered and row 41 is
// not. A table without an entry is covered whatever the ID.
bool ContentScope::Covers(const std::string& table, int id) const {
    const auto it = lastComplete.find(table);
    return it == lastComplete.end() || id <= it->second;
}

ContentScope ParseScope(const std::string& text, const std::string& file) {
    ContentScope scope;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Cutting the comment before splitting into words allows one after an entry and makes a
        // line holding only a comment count as blank.
        if (const std::size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first))
            continue;
        const std::string where = file + ":" + std::to_string(number) + ": ";
        if (first == "languages") {
            // The line replaces the default set rather than adding to it. A second such line
            // replaces the first, and one without any names leaves no language required for table
            // texts.
            scope.languages.clear();
            for (std::string lang; words >> lang;) {
                if (lang != "CN" && lang != "TW" && lang != "EN" && lang != "JA" && lang != "KO")
                    throw std::runtime_error(where + "unknown language \"" + lang +
                                             "\" (CN, TW, EN, JA or KO)");
                scope.languages.insert(lang);
            }
            continue;
        }
        if (std::find(std::begin(content::kRowTables), std::end(content::kRowTables), first) ==
            std::end(content::kRowTables))
            throw std::runtime_error(where + "\"" + first + "\" is not a row table");
        std::string last, extra;
        // Exactly one word may follow the table name, so "PlanItemData 40 50" is rejected. ToInt
        // then writes to the same flag, which sends a malformed number to the same error.
        bool ok = static_cast<bool>(words >> last) && !(words >> extra);
        const int id = ok ? ToInt(last, ok) : 0;
        if (!ok)
            throw std::runtime_error(where + "expected \"" + first + " LAST_COMPLETE_ID\"");
        // When a table is named twice, the later line wins.
        scope.lastComplete[first] = id;
    }
    return scope;
}

bool CheckReport::Passed() const {
    return std::none_of(problems.begin(), problems.end(), [](const ContentProblem& p) { return p.complete; });
}

CheckReport CheckContent(const ContentSet& set, const ScriptFacts& facts, const ContentScope& scope) {
    CheckReport report;
    content::Checker c(set, scope, report);
    // The rule groups only read the content and append to the report; none uses what another
    // found, so their order affects just the order of the problems.
    content::CheckTableShapes(c);
    content::CheckChatFlow(c, facts);
    content::CheckReferences(c, facts);
    content::CheckTexts(c, facts);
    content::CheckPlaceholders(c);
    // Puts problems in complete content first. The sort must be stable to keep each half in the
    // order the rules reported it.
    std::stable_sort(
        report.problems.begin(), report.problems.end(),
        [](const ContentProblem& a, const ContentProblem& b) { return a.complete > b.complete; });
    return report;
}

std::string FormatReport(const CheckReport& report, bool listIncomplete) {
    std::ostringstream out;
    // The widths start at the lengths of the headings FILE, ROW and RULE, so a column is never
    // narrower than its title. Problems that end up not listed widen the columns too.
    std::size_t wFile = 4, wRow = 3, wRule = 4;
    for (const ContentProblem& p : report.problems) {
        wFile = std::max(wFile, p.file.size());
        wRow = std::max(wRow, p.row.size());
        wRule = std::max(wRule, p.rule.size());
    }
    auto pad = [](const std::string& s, std::size_t w) {
        // The min keeps the unsigned subtraction from wrapping around when the text is longer than
        // the width.
        return s + std::string(w - std::min(w, s.size()), ' ');
    };
    const auto failing = std::count_if(report.problems.begin(), report.problems.end(),
                                       [](const ContentProblem& p) { return p.complete; });
    // The table also appears when nothing fails but the caller asked for incomplete content and
    // there is some.
    if (failing == 0 && !(listIncomplete && !report.problems.empty())) {
        out << "No problems in the content marked complete.\n";
    } else {
        out << pad("STATUS", 10) << "  " << pad("FILE", wFile) << "  " << pad("ROW", wRow) << "  "
            << pad("RULE", wRule) << "  PROBLEM\n";
        for (const ContentProblem& p : report.problems) {
            if (!p.complete && !listIncomplete)
                continue;
            out << pad(p.complete ? "ERROR" : "incomplete", 10) << "  " << pad(p.file, wFile) << "  "
                << pad(p.row, wRow) << "  " << pad(p.rule, wRule) << "  " << p.message << "\n";
        }
    }
    out << "\n"
        << failing << " problem(s) in the content marked complete, " << report.problems.size() - failing
        << " in content not yet complete" << (listIncomplete ? "" : " (--all lists them)") << ".\n";
    if (report.referencesChecked) {
        out << "Script references: " << report.referencesCount << " checked";
        if (report.assetsNotChecked > 0)
            out << " (" << report.assetsNotChecked
                << " scene asset keys are not part of the tables and were not checked)";
        out << ".\n";
    } else {
        out << "Script references were NOT checked: the list of script references is not available.\n";
    }
    out << "\nTexts per language:\n  LANG  KEYS  PRESENT  MISSING(complete)  MISSING(not yet complete)\n";
    for (const LanguageSummary& l : report.languages) {
        char line[128];
        // The number widths 4, 7, 17 and 25 equal the lengths of the headings above, which
        // right-aligns each number under its title.
        std::snprintf(line, sizeof line, "  %-4s  %4d  %7d  %17d  %25d\n", l.language.c_str(), l.keys,
                      l.present, l.missingComplete, l.missingIncomplete);
        out << line;
    }
    return out.str();
}
