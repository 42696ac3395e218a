// Each rule of the content checker on a small content set that passes, and
// on one bad copy of it per rule; the scope of complete content; the
// per-language summary and the report text.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/ProjectTables.h"
#include "data/TableError.h"
#include "data/content/ContentCheck.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Builds a table in the layout the checker reads: row 0 holds the column names, rows 1 and 2 stay
// empty, and data starts at row 3. Cells are stored flat, row after row, so 2 names and 1 data row
// give 4 rows and 8 cells.
TableGrid Grid(const std::vector<std::string>& names, const Rows& rows) {
    TableGrid g;
    g.columns = static_cast<int>(names.size());
    g.rows = 3 + static_cast<int>(rows.size());
    g.cells = names;
    // Appends the two blank header rows; resize fills them with empty strings.
    g.cells.resize(g.cells.size() + 2 * names.size());
    for (const auto& r : rows) {
        // A row of the wrong length would shift all cells after it into other columns, and the
        // faults reported then would make no sense.
        EXPECT_EQ(r.size(), names.size());
        g.cells.insert(g.cells.end(), r.begin(), r.end());
    }
    return g;
}

// Builds a table with an ID column and one column per building kind, with the same value in all
// cells but the ID. IDs count from 0, so the row count is one more than the last ID.
TableGrid CurveTable(const std::string& prefix, int rows, const std::string& value) {
    std::vector<std::string> names = {"ID"};
    for (std::string_view k : kBuildingKinds) names.push_back(prefix + std::string(k));
    Rows data;
    for (int i = 0; i < rows; ++i) {
        // The whole row is filled first and its first cell then overwritten with the ID.
        std::vector<std::string> r(names.size(), value);
        r[0] = std::to_string(i);
        data.push_back(r);
    }
    return Grid(names, data);
}

// A content set that passes every rule with Facts().
ContentSet GoodContent() {
    ContentSet c;
    const std::vector<std::string> chat = {"ID", "CurType", "CurChatInfo", "IsExpandable", "NextID"};
    // Rows 0 and 1 are plain messages, and row 1 waits on its condition (-4). Rows 2 to 4 form one
    // answer group. Row 5 is expandable and jumps to 7, past its text row 6. Row 10, which carries
    // an effect, is reached from row 9, whose -1 leads to the next row. The faults below are set
    // by row number, so inserting a row here shifts their targets.
    c.tables["ChatItemData"] = Grid(chat, {{"0", "Item_NpcImport", "tx_Chat_0", "no", "-1"},
                                           {"1", "Item_NpcImport", "tx_Chat_1", "no", "-4"},
                                           {"2", "Item_PlayerChoose", "tx_Choice_1.2", "no", "-2"},
                                           {"3", "Item_PlayerChoose", "tx_Choice_2.2", "no", "-2"},
                                           {"4", "Item_PlayerChoose", "tx_Choice_3.2", "no", "-3"},
                                           {"5", "Item_NpcImport", "tx_Chat_5", "yes", "7"},
                                           {"6", "Item_TxtContent", "tx_Chat_6", "no", "-1"},
                                           {"7", "Item_NpcImport", "tx_Chat_7", "no", "-5"},
                                           {"8", "Item_NpcImport", "tx_Chat_8", "no", "-1"},
                                           {"9", "Item_NpcImport", "tx_Chat_9", "no", "-1"},
                                           {"10", "Item_NpcImport", "tx_Chat_10", "no", "-5"}});
    c.tables["PlanItemData"] = Grid({"ID", "CurType", "ProjectName", "ProjectContent", "ProjectText"},
                                    {{"0", "Item_Project", "p_name", "p_content", "p_text"},
                                     {"1", "Item_Project", "p_name", "p_content", "p_text"}});
    c.tables["BuildItemData"] =
        Grid({"ID", "CurType", "ProjectName", "CostType"},
             {{"0", "Item_Title", "b_title", "0"}, {"1", "Item_Project", "b_name", "20"}});
    // Both tables have exactly the rows the rules ask for: IDs 0 to 49 for prices and 0 to 10 for
    // caps. The cap of 50 and the HitCount of 5 below sit right on their limits, so the tests show
    // that the limits themselves are allowed.
    c.tables["BuildItemCostData"] = CurveTable("Cost_", 50, "10");
    c.tables["BuildItemMaxNumData"] = CurveTable("Max_", 11, "50");
    c.tables["Culture"] = Grid({"ID", "Name", "Obit", "HitCount"}, {{"0", "c_name", "c_obit", "5"}});
    // These tables must be present, but a header without data rows is enough to pass.
    for (const char* t :
         {"AchievementData", "ChapUnlock", "CollectItemData", "CultureTag", "EndCredits", "LogItemData",
          "PopWin", "SensitiveWord", "StarInfo", "StarMap", "TipInfo", "UpgradeItemData"})
        c.tables[t] = Grid({"ID"}, {});
    Rows texts;
    // Position matters here: the tests below blank cells of row 8 (p_name) and row 15 (tx_Code) by
    // index, and one expects 19 keys in total. Add new keys at the end and adjust that count.
    for (const char* key : {"tx_Chat_0", "tx_Chat_1", "tx_Choice_1.2", "tx_Choice_2.2", "tx_Choice_3.2",
                            "tx_Chat_5", "tx_Chat_6", "tx_Chat_7", "p_name", "p_content", "p_text", "b_title",
                            "b_name", "c_name", "c_obit", "tx_Code", "tx_Chat_8", "tx_Chat_9", "tx_Chat_10"})
        texts.push_back({key, "中", "中", "en", "ja", "ko"});
    c.tables["LanguageTextDic"] =
        Grid({"keyName", "CN_content", "TW_content", "EN_content", "JA_content", "KO_content"}, texts);
    return c;
}

// The script side that matches GoodContent(): what the scripts refer to, where answers lead, and
// which rows have a condition or are opened by a script.
ScriptFacts Facts() {
    ScriptFacts f;
    f.referencesKnown = true;
    // The order matters, because one test erases the entry at index 1, the one naming row 7. The
    // number of entries is checked as well: seven, of which the asset is counted as not checked.
    f.references = {{"plan", 1, "", "row effect 1"},
                    {"row", 7, "", "plan action 0"},
                    {"row", 1, "", "row condition 1"},
                    {"row", 10, "", "row effect 10"},
                    {"building", 1, "", "row condition 1"},
                    {"text", 0, "tx_Code", "row effect 5"},
                    {"asset", 0, "Assets/x.prefab", "building action 1"}};
    // The key is the first row of the group: the answers in rows 2, 3 and 4 lead to rows 5, 5 and
    // 7.
    f.answerGroups[2] = {5, 5, 7};
    // This and the condition row must agree with the chat table, where row 5 is marked "yes" and
    // row 1 carries the waiting NextID -4. A mismatch in either is a fault of its own.
    f.expandables = {5};
    f.conditionRows = {1};
    f.codeKeys = {"tx_Code"};
    return f;
}

// Overwrites one cell found by its column name. The row counts data rows from 0 and is a position,
// not an ID; the three header rows are added here.
void SetCell(ContentSet& c, const std::string& table, int row, const std::string& column,
             const std::string& value) {
    TableGrid& g = c.tables.at(table);
    for (int col = 0; col < g.columns; ++col) {
        if (g.Cell(0, col) == column) {
            g.Cell(row + 3, col) = value;
            return;
        }
    }
    // FAIL only leaves this helper; the calling test goes on with unchanged content but is marked
    // as failed. An unknown table name throws instead, from at().
    FAIL() << table << " has no column " << column;
}

// Looks for a problem with exactly this file, row, rule and completeness. The message is not
// compared, so its wording can change freely.
bool HasProblem(const CheckReport& r, const std::string& file, const std::string& row,
                const std::string& rule, bool complete) {
    for (const ContentProblem& p : r.problems) {
        if (p.file == file && p.row == row && p.rule == rule && p.complete == complete)
            return true;
    }
    return false;
}

// Lists the problems one per line for failure messages, with E for those in complete content,
// which fail the check, and i for those outside it.
std::string Listing(const CheckReport& r) {
    std::string s;
    for (const ContentProblem& p : r.problems)
        s += p.file + " " + p.row + " " + p.rule + " " + (p.complete ? "E " : "i ") + p.message + "\n";
    return s;
}

TEST(ContentCheck, TheSmallSetPassesEveryRule) {
    // A default ContentScope treats the whole content as complete, so a fault anywhere would fail
    // the check.
    const CheckReport r = CheckContent(GoodContent(), Facts(), ContentScope{});
    EXPECT_TRUE(r.problems.empty()) << Listing(r);
    EXPECT_TRUE(r.Passed());
    EXPECT_TRUE(r.referencesChecked);
    // The asset reference is part of the seven, and it is also the one counted as not checked.
    EXPECT_EQ(r.referencesCount, 7);
    EXPECT_EQ(r.assetsNotChecked, 1);
}

TEST(ContentCheck, AMessageMayOpenOneOfSeveralTextRows) {
    // Row 5 opens row 6 or row 7, as its script decides; the story goes on at row 8.
    ContentSet c = GoodContent();
    // Row 5 now jumps over both 6 and 7, which become its two possible text rows.
    SetCell(c, "ChatItemData", 5, "NextID", "8");
    SetCell(c, "ChatItemData", 7, "CurType", "Item_TxtContent");
    ScriptFacts f = Facts();
    // Removes the reference that names row 7, now a text row. The erase goes by position, so a new
    // entry ahead of it in Facts() would make this drop the wrong one.
    f.references.erase(f.references.begin() + 1);
    const CheckReport r = CheckContent(c, f, ContentScope{});
    EXPECT_TRUE(r.problems.empty()) << Listing(r);

    // A text row after an ordinary message belongs to nobody.
    SetCell(c, "ChatItemData", 9, "CurType", "Item_TxtContent");
    // Row 8 before it is a message that is not expandable, so the text row at 9 has nothing to
    // open it.
    const CheckReport bad = CheckContent(c, f, ContentScope{});
    EXPECT_TRUE(HasProblem(bad, "ChatItemData.data", "9", "expandable", true)) << Listing(bad);
}

TEST(ContentCheck, EachRuleReportsItsFaultWithFileAndRow) {
    // One deliberate fault and the problem it must raise. The change gets both the content and the
    // script facts, since either side can be the one that is wrong.
    struct Case {
        const char* what;
        std::function<void(ContentSet&, ScriptFacts&)> breakIt;
        const char* file;
        const char* row;
        const char* rule;
    };
    // The reported row is not always the row that was changed. Retyping text row 6 is reported at
    // row 5, which lost its text, and stopping the story at row 9 is reported at row 10, which is
    // cut off. A table that is too short is reported at the first missing ID: 49 price rows end at
    // ID 48, so the row is 49. CostType runs from 0 to 20, which makes 21 the first bad value.
    const Case cases[] = {
        {"a plan the scripts name is missing",
         [](ContentSet&, ScriptFacts& f) {
             // The plan table holds only IDs 0 and 1, so plan 9 is missing and is reported under
             // its own number.
             f.references.push_back({"plan", 9, "", "row effect 0"});
         },
         "PlanItemData.data", "9", "reference"},
        {"a plan reference names a row of another kind",
         [](ContentSet& c, ScriptFacts&) { SetCell(c, "PlanItemData", 1, "CurType", "Item_Title"); },
         "PlanItemData.data", "1", "reference"},
        {"a text key the scripts post is missing",
         [](ContentSet&, ScriptFacts& f) {
             // A missing key has no row to point to, so the row is given as "-".
             f.references.push_back({"text", 0, "tx_Nowhere", "row effect 0"});
         },
         "LanguageTextDic.data", "-", "reference"},
        {"an answer row of a group is a message",
         [](ContentSet& c, ScriptFacts&) { SetCell(c, "ChatItemData", 3, "CurType", "Item_NpcImport"); },
         "ChatItemData.data", "3", "answer group"},
        {"the group's answer row is missing",
         [](ContentSet&, ScriptFacts& f) {
             // Row 30 lies past the last chat row, 10. The fault is reported at row 4, the third
             // answer of the group at row 2, because that is the answer leading there.
             f.answerGroups[2] = {5, 5, 30};
         },
         "ChatItemData.data", "4", "answer group"},
        {"the second answer's key carries the reload mark",
         [](ContentSet& c, ScriptFacts&) { SetCell(c, "ChatItemData", 3, "CurChatInfo", "tx_Choice_3.3"); },
         "ChatItemData.data", "3", "answer key"},
        {"an expandable message without its text row",
         [](ContentSet& c, ScriptFacts&) { SetCell(c, "ChatItemData", 6, "CurType", "Item_NpcImport"); },
         "ChatItemData.data", "5", "expandable"},
        {"a row the scripts open is not expandable",
         [](ContentSet&, ScriptFacts& f) { f.expandables.insert(0); }, "ChatItemData.data", "0",
         "expandable"},
        {"a row waits on a condition it does not have",
         [](ContentSet& c, ScriptFacts&) { SetCell(c, "ChatItemData", 0, "NextID", "-7"); },
         "ChatItemData.data", "0", "condition"},
        {"a row with a condition does not wait on it",
         [](ContentSet& c, ScriptFacts&) { SetCell(c, "ChatItemData", 1, "NextID", "-1"); },
         "ChatItemData.data", "1", "condition"},
        {"a NextID names no row",
         [](ContentSet& c, ScriptFacts&) { SetCell(c, "ChatItemData", 7, "NextID", "40"); },
         "ChatItemData.data", "7", "next row"},
        {"a row with an effect that the story never reaches",
         [](ContentSet& c, ScriptFacts&) { SetCell(c, "ChatItemData", 9, "NextID", "-3"); },
         "ChatItemData.data", "10", "unreachable"},
        {"a chat row of a kind the engine skips",
         [](ContentSet& c, ScriptFacts&) { SetCell(c, "ChatItemData", 7, "CurType", "Item_Title"); },
         "ChatItemData.data", "7", "row kind"},
        {"IDs out of order in a table read by position",
         [](ContentSet& c, ScriptFacts&) { SetCell(c, "PlanItemData", 1, "ID", "2"); }, "PlanItemData.data",
         "2", "id order"},
        {"a CostType outside the 21 families",
         [](ContentSet& c, ScriptFacts&) { SetCell(c, "BuildItemData", 1, "CostType", "21"); },
         "BuildItemData.data", "1", "cost type"},
        {"the price table stops before 49 units",
         [](ContentSet& c, ScriptFacts&) { c.tables["BuildItemCostData"] = CurveTable("Cost_", 49, "10"); },
         "BuildItemCostData.data", "49", "cost rows"},
        {"the cap table lacks star 10",
         [](ContentSet& c, ScriptFacts&) { c.tables["BuildItemMaxNumData"] = CurveTable("Max_", 10, "5"); },
         "BuildItemMaxNumData.data", "10", "cap rows"},
        {"a cap above 50",
         [](ContentSet& c, ScriptFacts&) { SetCell(c, "BuildItemMaxNumData", 4, "Max_FTLEjector", "51"); },
         "BuildItemMaxNumData.data", "4", "cap range"},
        {"a culture struck more than five times",
         [](ContentSet& c, ScriptFacts&) { SetCell(c, "Culture", 0, "HitCount", "6"); }, "Culture.data", "0",
         "hit count"},
        {"a plan without its name key",
         [](ContentSet& c, ScriptFacts&) { SetCell(c, "PlanItemData", 0, "ProjectName", ""); },
         "PlanItemData.data", "0", "text key"},
        {"a text the code names lacks Korean",
         [](ContentSet& c, ScriptFacts&) { SetCell(c, "LanguageTextDic", 15, "KO_content", ""); },
         "LanguageTextDic.data", "-", "text"},
    };
    for (const Case& c : cases) {
        // Content and facts are built anew for each case, so that one fault cannot hide or cause
        // another.
        ContentSet content = GoodContent();
        ScriptFacts facts = Facts();
        c.breakIt(content, facts);
        const CheckReport r = CheckContent(content, facts, ContentScope{});
        // Only the expected problem is looked for, as one change may break further rules too; the
        // listing shows them when the case fails.
        EXPECT_TRUE(HasProblem(r, c.file, c.row, c.rule, true)) << c.what << "\n" << Listing(r);
        EXPECT_FALSE(r.Passed()) << c.what;
    }
}

TEST(ContentCheck, FaultsOutsideTheCompleteContentAreListedButDoNotFail) {
    ContentSet content = GoodContent();
    ScriptFacts facts = Facts();
    // Row 6 lies outside the scope set below. Completeness follows the row that names the plan,
    // not the missing plan: PlanItemData has no limit in that scope.
    facts.references.push_back({"plan", 9, "row effect 6", "row effect 6"});
    SetCell(content, "ChatItemData", 7, "NextID", "40");
    // The number is the last finished ID, so chat rows 0 to 5 are complete while rows 6 and 7 are
    // not.
    const ContentScope scope =
        ParseScope("# finished so far\nChatItemData 5\nlanguages CN EN\n", "scope.txt");
    const CheckReport r = CheckContent(content, facts, scope);
    EXPECT_TRUE(HasProblem(r, "PlanItemData.data", "9", "reference", false)) << Listing(r);
    EXPECT_TRUE(HasProblem(r, "ChatItemData.data", "7", "next row", false)) << Listing(r);
    EXPECT_TRUE(r.Passed()) << Listing(r);

    // The same fault named from complete content fails.
    facts.references.push_back({"plan", 9, "", "row effect 2"});
    // Row 2 lies within the finished rows 0 to 5, so the same missing plan now counts as a fault
    // of complete content.
    EXPECT_FALSE(CheckContent(content, facts, scope).Passed());
}

TEST(ContentCheck, TableTextsAreRequiredInTheScopeLanguagesAndCodeTextsInAllFive) {
    ContentSet content = GoodContent();
    SetCell(content, "LanguageTextDic", 8, "JA_content", "");   // p_name, a table text
    SetCell(content, "LanguageTextDic", 15, "TW_content", "");  // tx_Code, a code text
    ScriptFacts facts = Facts();
    // No table is limited here, only the languages. The missing Japanese p_name is therefore
    // listed without failing, while tx_Code must exist in all five languages and fails for its
    // missing TW text.
    const ContentScope scope = ParseScope("languages CN EN\n", "scope.txt");
    const CheckReport r = CheckContent(content, facts, scope);
    EXPECT_FALSE(r.Passed());
    int failing = 0, later = 0;
    for (const ContentProblem& p : r.problems) {
        if (p.rule != "text")
            continue;
        (p.complete ? failing : later) += 1;
        // Ties each problem to the right key; the two counts alone would also fit if the keys were
        // swapped.
        EXPECT_NE(p.message.find(p.complete ? "tx_Code" : "p_name"), std::string::npos) << p.message;
    }
    EXPECT_EQ(failing, 1);
    EXPECT_EQ(later, 1);

    // The summaries come in the order of the table's columns, CN, TW, EN, JA, KO, so index 1 is TW
    // and index 3 is JA.
    ASSERT_EQ(r.languages.size(), 5u);
    const LanguageSummary& tw = r.languages[1];
    const LanguageSummary& ja = r.languages[3];
    EXPECT_EQ(tw.language, "TW");
    EXPECT_EQ(tw.keys, 19);
    // One of the 19 keys had its TW cell blanked, which leaves 18.
    EXPECT_EQ(tw.present, 18);
    EXPECT_EQ(tw.missingComplete, 1);
    EXPECT_EQ(tw.missingIncomplete, 0);
    EXPECT_EQ(ja.missingComplete, 0);
    EXPECT_EQ(ja.missingIncomplete, 1);
    // No CN cell was touched, so all 19 texts are present.
    EXPECT_EQ(r.languages[0].present, 19);
}

TEST(ContentCheck, WithoutTheScriptListTheOtherRulesStillRunAndTheReportSaysSo) {
    ContentSet content = GoodContent();
    // The low end of the CostType range; the table of faults above covers the high end with 21.
    SetCell(content, "BuildItemData", 1, "CostType", "-1");
    // Left at its defaults, referencesKnown stays unset, which stands for a run without the list
    // of script references.
    ScriptFacts facts;
    const CheckReport r = CheckContent(content, facts, ContentScope{});
    EXPECT_FALSE(r.referencesChecked);
    EXPECT_TRUE(HasProblem(r, "BuildItemData.data", "1", "cost type", true)) << Listing(r);
    const std::string text = FormatReport(r, false);
    // The report has to say this itself, or a run without the list would look like a full check.
    EXPECT_NE(text.find("Script references were NOT checked"), std::string::npos) << text;
    EXPECT_NE(text.find("BuildItemData.data"), std::string::npos) << text;
    EXPECT_NE(text.find("Texts per language"), std::string::npos) << text;
}

TEST(ContentCheck, TheReportListsIncompleteContentOnlyWhenAsked) {
    ContentSet content = GoodContent();
    ScriptFacts facts = Facts();
    // Plan 5 lies beyond the last finished plan, 1, set in the scope below, so the missing plan 9
    // is listed but does not fail the check.
    facts.references.push_back({"plan", 9, "", "plan action 5"});
    const ContentScope scope = ParseScope("PlanItemData 1\n", "scope.txt");
    const CheckReport r = CheckContent(content, facts, scope);
    ASSERT_TRUE(r.Passed());
    // The flag decides whether faults outside the complete content are printed. Both calls use the
    // same report, so only the formatting can differ.
    EXPECT_EQ(FormatReport(r, false).find("plan 9 is missing"), std::string::npos);
    EXPECT_NE(FormatReport(r, true).find("plan 9 is missing"), std::string::npos);
}

TEST(ContentCheck, ScopeFilesAreCheckedLineByLine) {
    const ContentScope s =
        ParseScope("ChatItemData 1011\nPlanItemData 21 # star 3\nlanguages CN EN\n", "s.txt");
    // The limit is inclusive: 1011 is the last finished row.
    EXPECT_TRUE(s.Covers("ChatItemData", 1011));
    EXPECT_FALSE(s.Covers("ChatItemData", 1012));
    // A table that the scope does not name counts as complete as a whole.
    EXPECT_TRUE(s.Covers("TipInfo", 500));
    EXPECT_EQ(s.languages, (std::set<std::string>{"CN", "EN"}));
    // In order: a table without its number, an unknown table, a number that is not one, an unknown
    // language, and a surplus number.
    for (const char* bad :
         {"ChatItemData\n", "Chat 3\n", "ChatItemData x\n", "languages CN FR\n", "PlanItemData 1 2\n"}) {
        try {
            // The comment line comes first so that the bad line is the second; the expected prefix
            // "s.txt:2: " thus shows that comment lines are counted too.
            ParseScope(std::string("# ok\n") + bad, "s.txt");
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::runtime_error& e) {
            // rfind with position 0 can only match at the start, so this tests for a prefix.
            EXPECT_EQ(std::string(e.what()).rfind("s.txt:2: ", 0), 0u) << e.what();
        }
    }
}

}  // namespace

namespace {

TEST(ContentCheck, LoadingNamesTheTableThatIsMissing) {
    // The folder is never created here; the test relies on no folder of that name being in the
    // temporary directory.
    const std::string folder =
        (std::filesystem::temp_directory_path() / "starfold-content-without-tables").string();
    try {
        LoadContent(folder);
        ADD_FAILURE() << "loaded a folder without tables";
    } catch (const TableError& e) {
        // The error must carry the full path of the first table that could not be loaded, so that
        // a wrong folder is easy to spot.
        EXPECT_NE(std::string(e.what()).find(folder + "/AutoCreate/AchievementData.data"), std::string::npos)
            << e.what();
    }
}

}  // namespace
