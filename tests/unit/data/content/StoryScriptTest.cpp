/*
 * Prints a small chapter with FormatStoryScript and checks the page: row order, speaker names,
 * answers, jumps, waits, stops, notes, language and row range. Script supplies the chapter for the
 * first two tests; the last passes a faulty one of its own and expects a StoryError.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/content/StoryScript.h"

namespace {

constexpr const char* kChapter = R"(speaker vesper res=ui://MainPackage/Item_NpcImport
speaker me kind=player res=ui://MainPackage/Item_PlayerImport
speaker text res=ui://MainPackage/Item_TxtContent
speaker choose res=ui://MainPackage/Item_PlayerChoose
speaker linefeed res=ui://MainPackage/Item_LineFeed
@9 wait vesper: 醒了 | Awake
me: 你好 | Hello
@13 choose
- 甲 | First -> @17
- 乙 | Second -> @18
- 丙 | Third -> @19
@17 vesper: 一 | One
goto @20
@18 vesper: 二 | Two
goto @20
@19 vesper: 三 | Three
@20 vesper*: 摘要 | Summary
text: 全文 | Full text
---
@30 stop vesper: 选吧 | Choose
)";

// Notes are keyed by row number and are printed in brackets below that row.
std::string Script(const StoryScriptOptions& options, const RowNotes& notes = {}) {
    return FormatStoryScript({{"star01.story", kChapter}}, notes, options);
}

TEST(StoryScript, PrintsRowsSpeakersAnswersAndFlowInReadingOrder) {
    const std::string text = Script({}, {{9, {"waits for power above 2"}}, {30, {"plan +7"}}});
    const std::string expected[] = {
        "== star01.story ==",
        "    9  VESPER: Awake\n       [waits for power above 2]\n       ... waits until its condition holds\n",
        "   10  COMMANDER: Hello\n",
        "   13  [the Commander answers]\n       1. First  -> 17\n       2. Second  -> 18\n"
        "       3. Third  -> 19  (also the answer given after a wait)\n",
        "   17  VESPER: One\n       -> 20\n",
        "   19  VESPER: Three\n   20  VESPER (tap to read more): Summary\n   21    (opened by a tap) Full text\n",
        "   22  ---\n",
        "   30  VESPER: Choose\n       [plan +7]\n       ... stops:",
    };
    std::size_t at = 0;
    for (const std::string& part : expected) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << part << "\n" << text;
        // Searching on from the end of the last match makes the order count; a search from the
        // start would also accept shuffled rows.
        at = found + part.size();
    }
    // Filler rows between anchors are never printed.
    EXPECT_EQ(text.find("   23  "), std::string::npos) << text;
}

TEST(StoryScript, ChineseTextsAndARowRange) {
    StoryScriptOptions options;
    options.english = false;
    // Both ends belong to the range: rows 17 and 20 are printed, while 9, 21 and 30 are not. Row
    // 21 stays out although row 20 is the one that opens it.
    options.from = 17;
    options.to = 20;
    const std::string text = Script(options);
    EXPECT_NE(text.find("   17  VESPER: 一"), std::string::npos) << text;
    EXPECT_NE(text.find("   20  VESPER (tap to read more): 摘要"), std::string::npos) << text;
    EXPECT_EQ(text.find("Awake"), std::string::npos) << text;
    EXPECT_EQ(text.find("醒了"), std::string::npos) << text;
    EXPECT_EQ(text.find("全文"), std::string::npos) << text;
    EXPECT_EQ(text.find("选吧"), std::string::npos) << text;
}

TEST(StoryScript, ABrokenChapterNamesItsLine) {
    try {
        FormatStoryScript({{"bad.story", "speaker vesper res=x\n@5 vesper: a | a\n@3 vesper: b | b\n"}}, {}, {});
        FAIL() << "a chapter whose anchors go backwards was printed";
    } catch (const StoryError& e) {
        EXPECT_NE(std::string(e.what()).find("bad.story:3"), std::string::npos) << e.what();
    }
}

}  // namespace
