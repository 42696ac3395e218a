/*
 * Checks how a word table becomes sets of refused words, one set per row, and how a word is tested
 * against them. Init() splits and cleans the cells, and CheckWordlegal() then looks for an exact
 * match.
 */
#include "data/SensitiveWordDBModel.h"

#include <gtest/gtest.h>

#include "TableTestSupport.h"

namespace {

class SensitiveWords : public TableFolderTest {
protected:
    // Writes the table before Init() reads it, and returns the shared singleton rather than a
    // copy.
    SensitiveWordDBModel& Load() {
        WriteFixture("AutoCreate", "SensitiveWord.data", "SensitiveWord.tsv");
        SensitiveWordDBModel& model = SensitiveWordDBModel::Instance();
        model.Init();
        return model;
    }
};

TEST_F(SensitiveWords, SplitsAtEveryCommaKindAndCleansEachPiece) {
    const SensitiveWordDBModel& model = Load();
    ASSERT_EQ(model.list.size(), 3u);
    using Set = std::unordered_set<std::string>;
    EXPECT_EQ(model.list[0], (Set{"a", "b", "c"}));       // "a、b, c&"
    // Spaces and & are dropped inside a piece too, so "管 理&员" becomes 管理员.
    EXPECT_EQ(model.list[1], (Set{"GM", "管理员", ""}));  // "  GM , 管 理&员 ," ends with a comma
    EXPECT_EQ(model.list[2], (Set{"x", "y"}));            // full-width comma
}

TEST_F(SensitiveWords, CheckWordlegalRefusesOnlyExactMembers) {
    const SensitiveWordDBModel& model = Load();
    const struct {
        const char* word;
        bool legal;
    } cases[] = {
        {"b", false}, {"管理员", false}, {"", false},  // the trailing comma filters the empty text
        {"bd", true}, {"B", true},       {" b", true}, {"gm", true}, {"管理", true}, {"ARK_MKIII", true},
    };
    // The word asked about is not cleaned as the table's pieces are, so " b" passes although "b"
    // is refused; case counts as well.
    for (const auto& c : cases) EXPECT_EQ(model.CheckWordlegal(c.word), c.legal) << c.word;
}

TEST_F(SensitiveWords, EverythingIsLegalBeforeInitOrWithoutRows) {
    WriteTable("AutoCreate", "SensitiveWord.data", Table({"ID", "word"}, {}));
    SensitiveWordDBModel& model = SensitiveWordDBModel::Instance();
    EXPECT_TRUE(model.CheckWordlegal(""));
    model.Init();
    EXPECT_TRUE(model.list.empty());
    EXPECT_TRUE(model.CheckWordlegal(""));
}

}  // namespace
