/*
 * Checks that the rows and text keys named by the scripts exist, and that the text keys used by
 * tables and code have texts. CheckReferences resolves each script reference to a table row or a
 * key and merges repeated misses into one problem. CheckTexts gathers keys from the table columns
 * and the code's list, then looks up each language and fills the summary. Both build the language
 * sheet for themselves through Sheet, so neither depends on the other having run.
 */
#include <map>
#include <set>

#include "data/content/ContentRules.h"

namespace content {
namespace {

struct RefTarget {
    std::string_view kind;
    std::string_view table;
    std::string_view type;  // the CurTypes allowed, separated by |, or empty for any
};

// A kind without an entry here is reported as unknown. CheckReferences deals with "asset" and
// "text" before it searches this list, so they need none.
constexpr RefTarget kTargets[] = {
    {"row", "ChatItemData", ""},
    {"plan", "PlanItemData", "Item_Project"},
    {"upgrade", "UpgradeItemData", "Item_Project"},
    {"building", "BuildItemData", "Item_Project|Item_Title"},
    {"tip", "TipInfo", ""},
    {"star-info", "StarInfo", ""},
    {"collect", "CollectItemData", "Item_Collect"},
    {"log", "LogItemData", "Item_Logger"},
    {"map", "StarMap", ""},
    {"pop-up", "PopWin", ""},
    {"culture", "Culture", ""},
    {"tag", "CultureTag", ""},
    {"achievement", "AchievementData", ""},
};

// Compares whole entries, not parts of them. For "Item_Project|Item_Title" the first bar is at 12,
// so "Item_Project" is compared first, then the search resumes at 13 with "Item_Title".
bool TypeAllowed(std::string_view allowed, const std::string& type) {
    if (allowed.empty())
        return true;
    for (std::size_t start = 0;;) {
        const std::size_t bar = allowed.find('|', start);
        // For the last entry bar is npos; the length is then larger than what remains, and substr
        // cuts it at the end of the string.
        if (allowed.substr(start, bar - start) == type)
            return true;
        if (bar == std::string_view::npos)
            return false;
        start = bar + 1;
    }
}

// The position in this array is also the index into the texts of a sheet entry and into the
// summary, so all three must keep the same order.
const std::array<std::string_view, 5> kLanguages = {"CN", "TW", "EN", "JA", "KO"};

// Key columns of each table; the optional ones may be left empty.
struct KeyColumn {
    std::string_view table;
    std::string_view column;
    // Excuses only an empty cell. A key that is filled in needs its texts like any other.
    bool optional;
};

// CheckTexts sees table keys through this list alone: the keys of a column not named here are not
// looked up or counted. If a table lacks a column listed as required, its cells read as empty and
// each row is reported.
constexpr KeyColumn kKeyColumns[] = {
    {"PlanItemData", "ProjectName", false},
    {"PlanItemData", "ProjectContent", false},
    {"PlanItemData", "ProjectText", false},
    {"UpgradeItemData", "ProjectName", false},
    {"UpgradeItemData", "ProjectContent", false},
    {"UpgradeItemData", "Insert_0", true},
    {"UpgradeItemData", "Insert_1", true},
    {"UpgradeItemData", "ProjectText", false},
    {"BuildItemData", "ProjectName", false},
    {"BuildItemData", "ProjectContent", true},
    {"ChatItemData", "CurChatInfo", false},
    {"CollectItemData", "Title", false},
    {"CollectItemData", "ProjectLabel", false},
    {"CollectItemData", "ProjectContent", false},
    {"LogItemData", "Title", false},
    {"LogItemData", "ProjectContent", false},
    {"StarMap", "Title", false},
    {"StarMap", "LogOut", false},
    {"StarInfo", "StarInfoString", false},
    {"TipInfo", "Info", false},
    {"TipInfo", "Insert_0", true},
    {"TipInfo", "Insert_1", true},
    {"ChapUnlock", "Title", false},
    {"EndCredits", "Title", false},
    {"EndCredits", "Content_0", true},
    {"EndCredits", "Content_1", true},
    {"EndCredits", "Content_2", true},
    {"EndCredits", "Content_3", true},
    {"EndCredits", "Content_4", true},
    {"AchievementData", "Title", false},
    {"AchievementData", "Content", true},
    {"Culture", "Name", false},
    {"Culture", "Obit", false},
    {"CultureTag", "Title", false},
    {"CultureTag", "Info", false},
    {"PopWin", "Title", false},
    {"PopWin", "Content", false},
    {"PopWin", "Info_Btn1", false},
    {"PopWin", "Info_Btn2", true},
    {"PopWin", "Info_Btn3", true},
};

// The language sheet: key -> text per language (CN, TW, EN, JA, KO).
std::map<std::string, std::array<std::string, 5>> Sheet(const Checker& c) {
    std::map<std::string, std::array<std::string, 5>> sheet;
    const TableView dic = c.Table("LanguageTextDic");
    for (int r = 0; r < dic.Rows(); ++r) {
        const std::string key = dic.Cell(r, "keyName");
        // Rows left out here do not exist for the lookups, so a key containing "//" that is in use
        // counts as missing.
        if (key.empty() || key.find("//") != std::string::npos)
            continue;
        // When a key occurs twice, the later row overwrites all five texts, even with blank ones.
        auto& texts = sheet[key];
        for (std::size_t l = 0; l < kLanguages.size(); ++l)
            texts[l] = dic.Cell(r, std::string(kLanguages[l]) + "_content");
    }
    return sheet;
}

// Where a key is used: the first place, and whether any use lies in complete content.
struct KeyUse {
    // Set by the first use found. Tables are read before the code's keys, so a key that both use
    // keeps its table and row, and -1 remains for keys that only the code names.
    std::string table;
    int id = -1;
    bool complete = false;
    bool code = false;
};

}  // namespace

void CheckReferences(Checker& c, const ScriptFacts& facts) {
    // Set before the early return, so the report can tell "not checked" from "checked without
    // findings".
    c.report.referencesChecked = facts.referencesKnown;
    if (!facts.referencesKnown)
        return;
    const auto sheet = Sheet(c);
    // One problem per missing entry, naming up to three places that use it.
    struct Missing {
        std::string table, message;
        int id;
        bool complete;
        std::vector<std::string> where;
    };
    // Keyed by table plus name, and ID. Missing text keys all have ID -1, so without the name they
    // would merge into a single problem.
    std::map<std::pair<std::string, int>, Missing> missing;
    for (const ContentRef& ref : facts.references) {
        ++c.report.referencesCount;
        const auto [originTable, originId] = OriginOf(ref);
        // The row that makes the reference decides, not the row it names: "plan action 7" is
        // judged as row 7 of PlanItemData, and is incomplete if that table is finished only up to
        // 5.
        const bool complete = c.scope.Covers(originTable, originId);
        if (ref.kind == "asset") {
            ++c.report.assetsNotChecked;
            continue;
        }
        std::string table, problem;
        int id = ref.id;
        if (ref.kind == "text") {
            // Only the presence of the key counts here; one whose texts are all blank passes.
            if (!sheet.contains(ref.name)) {
                table = "LanguageTextDic";
                id = -1;
                problem = "text key \"" + ref.name + "\" is missing";
            }
        } else {
            const RefTarget* target = nullptr;
            for (const RefTarget& t : kTargets) {
                if (t.kind == ref.kind)
                    target = &t;
            }
            if (target == nullptr) {
                c.Report(c.Table("ChatItemData"), -1, "reference",
                         "unknown reference kind \"" + ref.kind + "\"", true);
                continue;
            }
            table = std::string(target->table);
            const TableView view = c.Table(table);
            const auto row = view.RowOf(ref.id);
            if (!row)
                problem = ref.kind + " " + std::to_string(ref.id) + " is missing";
            else if (!TypeAllowed(target->type, view.Cell(*row, "CurType")))
                problem = ref.kind + " " + std::to_string(ref.id) + " is " + view.Cell(*row, "CurType") +
                          ", not " + std::string(target->type);
        }
        if (problem.empty())
            continue;
        // The first miss fixes the message, and later ones reuse the entry. It starts as
        // incomplete, and a single use in complete content is enough to make the whole problem
        // count as complete.
        Missing& m =
            missing.try_emplace({table + ref.name, id}, Missing{table, problem, id, false, {}}).first->second;
        m.complete = m.complete || complete;
        // With five uses the list holds three places and one "...": the fourth adds the dots, and
        // the fifth finds four entries and adds nothing.
        if (m.where.size() < 3)
            m.where.push_back(ref.where);
        else if (m.where.size() == 3)
            m.where.push_back("...");
    }
    for (const auto& [key, m] : missing) {
        std::string places;
        for (const std::string& w : m.where) places += (places.empty() ? "" : ", ") + w;
        c.Report(c.Table(m.table), m.id, "reference", m.message + " (named by " + places + ")", m.complete);
    }
}

void CheckTexts(Checker& c, const ScriptFacts& facts) {
    const auto sheet = Sheet(c);
    std::map<std::string, KeyUse> uses;
    for (const KeyColumn& kc : kKeyColumns) {
        const TableView t = c.Table(std::string(kc.table));
        for (int r = 0; r < t.Rows(); ++r) {
            const std::string key = t.Cell(r, kc.column);
            const int id = t.Id(r);
            if (key.empty()) {
                // A title row may leave Content empty. Among the columns listed this matters for
                // PopWin, as the Content of AchievementData is optional anyway.
                const bool titleContent = kc.column == "Content" && t.Bool(r, "IsTitle");
                if (!kc.optional && !titleContent)
                    c.Report(t, id, "text key", "column " + std::string(kc.column) + " has no text key");
                continue;
            }
            // A key used in many places gets one entry, so it is counted and reported once. One
            // use in complete content makes the key complete.
            KeyUse& use = uses.try_emplace(key, KeyUse{t.Name(), id}).first->second;
            use.complete = use.complete || c.scope.Covers(t.Name(), id);
        }
    }
    for (const std::string& key : facts.codeKeys) {
        KeyUse& use = uses.try_emplace(key, KeyUse{"LanguageTextDic", -1}).first->second;
        // Keys named by the code count as complete whatever the scope says, and the code flag
        // below makes them required in all five languages.
        use.complete = true;
        use.code = true;
    }
    std::array<LanguageSummary, 5> summary;
    for (std::size_t l = 0; l < kLanguages.size(); ++l) summary[l].language = std::string(kLanguages[l]);
    const TableView dic = c.Table("LanguageTextDic");
    for (const auto& [key, use] : uses) {
        const auto it = sheet.find(key);
        std::string missingRequired, missingLater;
        for (std::size_t l = 0; l < kLanguages.size(); ++l) {
            LanguageSummary& s = summary[l];
            ++s.keys;
            // A key absent from the sheet is treated like one with five blank texts.
            if (it != sheet.end() && !it->second[l].empty()) {
                ++s.present;
                continue;
            }
            // With CN and EN in scope, a finished table key lacking EN and JA yields two problems:
            // EN as required and JA as not yet there. If the code uses the key, both are required.
            const bool required = use.complete && (use.code || c.scope.languages.contains(s.language));
            (required ? s.missingComplete : s.missingIncomplete) += 1;
            (required ? missingRequired : missingLater) +=
                (required ? missingRequired : missingLater).empty() ? s.language : " " + s.language;
        }
        const std::string usedBy =
            use.code ? "used by the code" : "used by " + use.table + " " + std::to_string(use.id);
        if (!missingRequired.empty())
            c.Report(dic, -1, "text", "\"" + key + "\" (" + usedBy + ") has no text in " + missingRequired,
                     true);
        if (!missingLater.empty())
            c.Report(dic, -1, "text", "\"" + key + "\" (" + usedBy + ") has no text yet in " + missingLater,
                     false);
    }
    c.report.languages.assign(summary.begin(), summary.end());
}

}  // namespace content
