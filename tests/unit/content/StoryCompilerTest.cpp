// The story compiler's layout rules: anchors, filler rows, NextID jumps,
// answer groups, expandable messages, and the faults it refuses.

#include <gtest/gtest.h>

#include <string>

#include "data/TableTsv.h"
#include "data/content/StoryCompiler.h"

namespace {

const std::string kSpeakers =
    "speaker ai icon=ui://I/ai bar=ui://B/ai res=ui://R/npc\n"
    "speaker me kind=player icon=ui://I/me bar=ui://B/me res=ui://R/player\n"
    "speaker text res=ui://R/text\n"
    "speaker choose res=ui://R/choose\n"
    "speaker linefeed res=ui://R/feed\n";

StoryBuild Compile(const std::string& body) {
    return CompileStory({{"t.story", kSpeakers + body}});
}

// Rows are indexed by their ID. at() throws on a row that was not laid out, so a wrong ID fails
// the test instead of reading past the end.
const StoryRow& Row(const StoryBuild& b, int id) {
    return b.rows.at(static_cast<std::size_t>(id));
}

TEST(StoryCompiler, LaysLinesOutInOrderAndJumpsAcrossFillerToAnAnchor) {
    const StoryBuild b = Compile(
        "ai: 一 | one\n"
        "ai: 二 | two\n"
        "@6 me: 六 | six\n"
        "ai: 七 | seven\n");
    ASSERT_EQ(b.rows.size(), 8u);
    EXPECT_EQ(Row(b, 0).nextId, -1);
    EXPECT_EQ(Row(b, 1).nextId, 6) << "a paced jump over the unused rows 2-5";
    for (int r = 2; r < 6; ++r) {
        EXPECT_TRUE(Row(b, r).filler);
        EXPECT_EQ(Row(b, r).type, "Item_LineFeed");
        EXPECT_EQ(Row(b, r).key, kLineFeedKey);
        EXPECT_EQ(Row(b, r).nextId, 6) << "a filler row hands the story on to the next written row";
    }
    EXPECT_EQ(Row(b, 6).type, "Item_PlayerImport");
    EXPECT_EQ(Row(b, 7).nextId, -5) << "the last line ends the written story";
    EXPECT_EQ(Row(b, 0).key, "chat_0");
    // Only written lines have texts. The four filler rows share the line feed key and add none, so
    // index 2 is the line at row 6.
    ASSERT_EQ(b.texts.size(), 4u);
    EXPECT_EQ(b.texts[2].key, "chat_6");
    EXPECT_EQ(b.texts[2].cn, "六");
    EXPECT_EQ(b.texts[2].en, "six");
}

// NextID packs the way a row is left into one number: -1 goes on after a pause, -2 at once, -3
// stops, -4 waits and then takes the next row, -5 ends the story. A positive number is a jump to
// that row. A waiting row that has to jump holds the negated target: waiting at row 1 with the
// next line at row 9 gives -9.
TEST(StoryCompiler, ExitsOfWaitNowStopEndAndGoto) {
    struct Case {
        const char* body;
        int row;
        int nextId;
    };
    const Case cases[] = {
        {"ai: a | a\nwait ai: b | b\nai: c | c\n", 1, -4},
        {"ai: a | a\nwait ai: b | b\n@9 ai: c | c\n", 1, -9},
        {"ai: a | a\nnow ai: b | b\nai: c | c\n", 1, -2},
        {"ai: a | a\nstop ai: b | b\nai: c | c\n", 1, -3},
        {"ai: a | a\nend ai: b | b\nai: c | c\n", 1, -5},
        {"ai: a | a\ngoto @8\nai: b | b\n@8 ai: c | c\n", 0, 8},
        {"ai: a | a\nwait ai: b | b\ngoto @8\nai: c | c\n@8 ai: d | d\n", 1, -8},
    };
    for (const Case& c : cases) {
        const StoryBuild b = Compile(c.body);
        EXPECT_EQ(Row(b, c.row).nextId, c.nextId) << c.body;
    }
}

TEST(StoryCompiler, AnswerGroupsAreThreeChoiceRowsWithTheThirdKeyMarked) {
    const StoryBuild b = Compile(
        "ai: q | q\n"
        "@4 choose\n"
        "- 甲 | A -> @8\n"
        "- 乙 | B -> @9\n"
        "- 丙 | C -> @10\n"
        "@8 ai: a | a\n"
        "goto @11\n"
        "@9 ai: b | b\n"
        "goto @11\n"
        "@10 ai: c | c\n"
        "@11 ai: after | after\n");
    // The question jumps over the unused rows 1 to 3 straight to the group's first row.
    EXPECT_EQ(Row(b, 0).nextId, 4);
    for (int k = 0; k < 3; ++k) {
        const StoryRow& r = Row(b, 4 + k);
        EXPECT_EQ(r.type, "Item_PlayerChoose");
        EXPECT_EQ(r.resUrl, "ui://R/choose");
        // Keys are numbered by answer and by the group's first row, here tx_Choice_1.4 to
        // tx_Choice_3.4, so "3." may occur only in the third. A group at another row whose number
        // brings in "3." would confuse this check.
        EXPECT_EQ(r.key.find("3.") != std::string::npos, k == 2) << r.key;
    }
    EXPECT_EQ(Row(b, 4).nextId, -2);
    EXPECT_EQ(Row(b, 5).nextId, -2);
    EXPECT_EQ(Row(b, 6).nextId, -3) << "the group waits for the answer";
    EXPECT_EQ(Row(b, 7).type, "Item_LineFeed") << "row 7 is unused";
    EXPECT_EQ(Row(b, 8).nextId, 11);
    EXPECT_EQ(Row(b, 10).nextId, -1);
    // Index 0 is the question's text, so the three answers are at 1 to 3.
    EXPECT_EQ(b.texts[1].key, "tx_Choice_1.4");
    EXPECT_EQ(b.texts[3].key, "tx_Choice_3.4");
    EXPECT_EQ(b.texts[3].en, "C");
}

TEST(StoryCompiler, AnExpandableMessageSkipsItsClosedTextRow) {
    const StoryBuild b = Compile(
        "ai*: 摘要 | summary\n"
        "text: 全文 | full text\n"
        "ai: 后面 | next\n");
    EXPECT_TRUE(Row(b, 0).isExpandable);
    // A plain -1 would lead to row 1, the text row; the explicit 2 passes over it.
    EXPECT_EQ(Row(b, 0).nextId, 2) << "pacing must not open the text row";
    EXPECT_EQ(Row(b, 1).type, "Item_TxtContent");
    EXPECT_EQ(Row(b, 1).resUrl, "ui://R/text");
    EXPECT_EQ(Row(b, 2).nextId, -5);
}

TEST(StoryCompiler, AMessageWithSeveralTextsSkipsThemAll) {
    const StoryBuild b = Compile(
        "ai*: 摘要 | summary\n"
        "text: 一 | one\n"
        "text: 二 | two\n"
        "text: 三 | three\n"
        "ai: 后面 | next\n");
    // The jump goes past the whole run of text rows, 1 to 3, not just the first.
    EXPECT_EQ(Row(b, 0).nextId, 4) << "pacing must open none of the text rows";
    for (int row : {1, 2, 3}) EXPECT_EQ(Row(b, row).type, "Item_TxtContent") << row;
    EXPECT_EQ(Row(b, 4).type, "Item_NpcImport");
}

TEST(StoryCompiler, APortraitOpensEachRunOfOneSpeaker) {
    const StoryBuild b = Compile(
        "ai: a | a\n"
        "ai: b | b\n"
        "me: c | c\n"
        "ai: d | d\n"
        "@6 ai: e | e\n");
    EXPECT_TRUE(Row(b, 0).isFirst);
    EXPECT_EQ(Row(b, 0).iconUrl, "ui://I/ai");
    EXPECT_FALSE(Row(b, 1).isFirst);
    EXPECT_EQ(Row(b, 1).iconUrl, "");
    // Only the icon is left out inside a run; the bar stays on the row.
    EXPECT_EQ(Row(b, 1).barUrl, "ui://B/ai");
    EXPECT_TRUE(Row(b, 2).isFirst);
    EXPECT_TRUE(Row(b, 3).isFirst);
    // Row 6 has the same speaker as row 3 and no other speaker between them, only filler, yet it
    // opens a new run.
    EXPECT_TRUE(Row(b, 6).isFirst) << "an anchored line may be reached from elsewhere";
}

TEST(StoryCompiler, RefusesBrokenSourcesNamingFileAndLine) {
    struct Case {
        const char* body;
        const char* message;
    };
    // Some refusals follow from the NextID codes. A wait whose next line is at row 4 would need
    // -4, which already means the next row, so such a jump has to lead to row 6 or later. "now" is
    // stored as -2 and cannot name a row at all, so its next line must follow directly.
    const Case cases[] = {
        {"@5 ai: a | a\n@3 ai: b | b\n", "row 3 is already taken"},
        {"@4 choose\n- a | a -> @4\n- b | b -> @4\nai: c | c\n", "three answer lines"},
        {"ai: a | a\nbob: b | b\n", "unknown speaker \"bob\""},
        {"choose\n- a | a -> @7\n- b | b -> @7\n- c | c -> @7\n@8 ai: x | x\n",
         "answer row @7 is not an anchor"},
        {"choose\n- a | a -> @9\n- b | b -> @9\n- c | c -> @9\nai: x | x\n@9 ai: y | y\n",
         "only reached through an anchor"},
        {"ai: a | a\ntext: t | t\n", "must follow an expandable message"},
        {"ai*: a | a\ntext: t | t\n@5 text: u | u\n", "must follow an expandable message"},
        {"ai*: a | a\nai: b | b\n", "followed by its \"text:\" row"},
        {"ai: a | a\ngoto @9\n", "goto @9 names no anchor"},
        {"ai: a | a\nwait ai: b | b\n@4 ai: c | c\n", "row 6 or later"},
        {"ai: a | a\nnow ai: b | b\n@7 ai: c | c\n", "next line must be on the next row"},
        {"ai:  | only English\n", "simplified Chinese text"},
        {"wait ai: a | a\n", "needs a line after it"},
        {"@x ai: a | a\n", "not a row anchor"},
        {"ai a\n", "expected \"speaker: text | text\""},
    };
    for (const Case& c : cases) {
        try {
            Compile(c.body);
            ADD_FAILURE() << "accepted: " << c.body;
        } catch (const StoryError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
            // The message must start with the file name, so that the author of a story can find
            // the line.
            EXPECT_EQ(what.rfind("t.story:", 0), 0u) << what;
        }
    }
}

TEST(StoryCompiler, ChaptersShareOneRowSpace) {
    const StoryBuild b =
        CompileStory({{"a.story", kSpeakers + "ai: a | a\n"}, {"b.story", "@3 ai: b | b\n"}});
    // The second file continues the row numbering of the first and uses the speakers declared
    // there. Rows 0 and 3 are written, 1 and 2 are filler.
    ASSERT_EQ(b.rows.size(), 4u);
    EXPECT_EQ(Row(b, 0).nextId, 3);
    // The origin counts lines within its own file, not across the chapters.
    EXPECT_EQ(Row(b, 3).origin, "b.story:1");
}

TEST(StoryCompiler, TablesForThePacker) {
    const StoryBuild b = Compile("ai: 一 | one\nai: 二\n");
    const TableGrid chat = ChatTable(b);
    // Three header rows and the two written lines; the first line is therefore at row 3.
    ASSERT_EQ(chat.rows, 5);
    ASSERT_EQ(chat.columns, 10);
    EXPECT_EQ(chat.Cell(0, 9), "NextID");
    EXPECT_EQ(chat.Cell(3, 1), "Item_NpcImport");
    EXPECT_EQ(chat.Cell(3, 5), "chat_0");
    EXPECT_EQ(chat.Cell(3, 7), "yes");
    EXPECT_EQ(chat.Cell(4, 9), "-5");
    // The grid survives the source form unchanged.
    EXPECT_EQ(TableTsv::Parse(TableTsv::Write(chat), "chat").cells, chat.cells);

    // The base table has three header rows and one entry, so the two story texts are appended as
    // rows 4 and 5.
    const TableGrid base = TableTsv::Parse(
        "keyName\tCN_content\tTW_content\tEN_content\tJA_content\tKO_content\n"
        "string\tstring\tstring\tstring\tstring\tstring\n"
        "k\tc\tt\te\tj\tk\n"
        "ui\t界面\t界面\tUI\tUI\tUI\n",
        "base");
    const TableGrid merged = MergeLanguages(base, b, "base");
    ASSERT_EQ(merged.rows, 6);
    EXPECT_EQ(merged.Cell(5, 0), "chat_1");
    EXPECT_EQ(merged.Cell(5, 1), "二");
    EXPECT_EQ(merged.Cell(5, 3), "") << "a line without its English text leaves the cell empty";
    // The story source gives Chinese and English only, so the TW cell stays empty.
    EXPECT_EQ(merged.Cell(5, 2), "");

    TableGrid clash = base;
    // A story key that the base already holds is refused; neither text may silently replace the
    // other.
    clash.Cell(3, 0) = "chat_0";
    EXPECT_THROW(MergeLanguages(clash, b, "base"), StoryError);
}

}  // namespace

namespace {

// The expected table maps the first row of each group to the rows its three answers lead to. An
// empty result means that both sides agree.
TEST(StoryCompiler, AnswerGroupsAreComparedWithTheGamesAnswerTable) {
    const StoryBuild b = Compile(
        "@2 choose\n"
        "- a | a -> @6\n- b | b -> @7\n- c | c -> @7\n"
        "@6 ai: x | x\n@7 ai: y | y\n"
        "@9 choose\n"
        "- a | a -> @12\n- b | b -> @12\n- c | c -> @12\n"
        "@12 ai: z | z\n");
    EXPECT_TRUE(CompareAnswers(b, {{2, {6, 7, 7}}, {9, {12, 12, 12}}}).empty());
    // Two faults at once: the second answer of the group at row 2 leads elsewhere, and the group
    // at row 9 is not in the table.
    const std::vector<std::string> faults = CompareAnswers(b, {{2, {6, 6, 7}}});
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0],
              "t.story:6: the game's answers of the group at row 2 lead to rows 6, 6, 7, not 6, 7, 7");
    EXPECT_EQ(faults[1], "t.story:12: the game has no answer group at row 9");
}

}  // namespace
