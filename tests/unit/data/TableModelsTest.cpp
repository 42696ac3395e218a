/*
 * Writes small packed tables and checks what the typed models make of them: row tables found by
 * ID, the language table and the channel settings. A model loads its file at its first Instance()
 * call, so a table has to be in place before that. The models differ on duplicates: a row table
 * accepts a repeated ID, while the language and channel tables refuse a repeated key. Load
 * failures arrive as a TableError naming the file.
 */
#include <gtest/gtest.h>

#include <string>

#include "TableTestSupport.h"
#include "data/ChannelConfig.h"
#include "data/CultureTables.h"
#include "data/DataTables.h"
#include "data/LanguageTextDic.h"
#include "data/ProjectTables.h"
#include "data/StoryTables.h"
#include "data/TableError.h"

namespace {

using TableModels = TableFolderTest;

TEST_F(TableModels, RowTableKeepsFileOrderAndMapsARepeatedIdToItsLastRow) {
    WriteTable("AutoCreate", "StarInfo.data",
               Table({"ID", "StarInfoString"}, {{"0", "first"}, {"1", "second"}, {"1", "third"}}));
    const auto& model = StarInfoDBModel::Instance();
    ASSERT_EQ(model.GetList().size(), 3u);
    // GetList() still holds both rows with ID 1, so position 1 is "second" while Get(1) answers
    // "third".
    EXPECT_EQ(model.GetList()[1].StarInfoString, "second");
    ASSERT_NE(model.Get(1), nullptr);
    EXPECT_EQ(model.Get(1)->StarInfoString, "third");
    EXPECT_EQ(model.Get(0)->StarInfoString, "first");
    EXPECT_EQ(model.Get(2), nullptr);
    EXPECT_EQ(model.Get(-1), nullptr);
}

// IDs far from 0, 1, 2, ... and negative ones are found like the usual ones.
TEST_F(TableModels, RowTableFindsNegativeLargeAndRepeatedIds) {
    // No ID here equals its row's position, and the span from -3 to 2000000000 is too wide for a
    // plain array indexed by ID.
    WriteTable("AutoCreate", "StarInfo.data",
               Table({"ID", "StarInfoString"}, {{"5", "five"},
                                                {"-3", "minus three"},
                                                {"2000000000", "huge"},
                                                {"2", "two"},
                                                {"5", "five again"},
                                                {"-3", "minus three again"},
                                                {"40", "forty"}}));
    const auto& model = StarInfoDBModel::Instance();
    ASSERT_EQ(model.GetList().size(), 7u);
    const struct {
        int id;
        // The absent IDs include near neighbours of present ones, such as 39 and 41 around 40, to
        // catch a lookup that settles for the closest row.
        const char* text;  // null: no row
    } cases[] = {{5, "five again"},    {-3, "minus three again"},
                 {2000000000, "huge"}, {2, "two"},
                 {40, "forty"},        {0, nullptr},
                 {3, nullptr},         {39, nullptr},
                 {41, nullptr},        {-1, nullptr},
                 {1999999999, nullptr}};
    for (const auto& c : cases) {
        const StarInfo* row = model.Get(c.id);
        if (!c.text) {
            EXPECT_EQ(row, nullptr) << c.id;
            // A null row has nothing to compare, so the loop moves on before the row is
            // dereferenced.
            continue;
        }
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->StarInfoString, c.text) << c.id;
    }
}

TEST_F(TableModels, ColumnsAreReadByNameWithTheirTypeAndMissingOnesGiveZeroValues) {
    // Columns in another order than the record, one column missing (IsActive).
    WriteTable("AutoCreate", "BuildItemData.data",
               Table({"OutPut", "ID", "ProjectName", "CostType", "IsShow", "CurType", "Extra"},
                     {{"2.5", "0", "Build_Name_0", "3", "yes", "Item_Project", "x"},
                      {"", "1", "", "bad", "Yes", "", ""}}));
    // The second row shows the fallbacks: "bad" as a number gives 0, an empty cell as a float
    // gives 0, and "Yes" is false because only the lower-case "yes" in the first row counts as
    // true. The column Extra matches no field and does no harm.
    const auto& rows = BuildItemDataDBModel::Instance().GetList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FLOAT_EQ(rows[0].OutPut, 2.5f);
    EXPECT_EQ(rows[0].ProjectName, "Build_Name_0");
    EXPECT_EQ(rows[0].CostType, 3);
    EXPECT_TRUE(rows[0].IsShow);
    // IsActive has no column in this table, so it takes the zero value of its type, false.
    EXPECT_FALSE(rows[0].IsActive);
    EXPECT_EQ(rows[0].ResURL, std::nullopt);  // absent column: none
    EXPECT_EQ(rows[1].ProjectName, "");       // empty cell: the empty text
    EXPECT_EQ(rows[1].CostType, 0);
    EXPECT_FALSE(rows[1].IsShow);
    EXPECT_FLOAT_EQ(rows[1].OutPut, 0.0f);
}

TEST_F(TableModels, CostAndMaximumColumnsFollowTheBuildingKinds) {
    std::vector<std::string> names = {"ID"};
    std::vector<std::string> row = {"4"};
    // The column names are built from kBuildingKinds, so reordering that list also changes which
    // column each array index stands for.
    for (std::size_t k = 0; k < kBuildingKindCount; ++k) {
        names.push_back("Cost_" + std::string(kBuildingKinds[k]));
        // The base of five billion does not fit in 32 bits, so a narrower cost field would show
        // up. Adding k gives each column its own value: index 20 must read 5000000020, and a shift
        // by one column would be noticed.
        row.push_back(std::to_string(5000000000LL + static_cast<long long>(k)));
    }
    WriteTable("AutoCreate", "BuildItemCostData.data", Table(names, {row}));
    // The single row has ID 4 at position 0, so the lookup has to go by ID.
    const BuildItemCostData* cost = BuildItemCostDataDBModel::Instance().Get(4);
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->Cost[0], 5000000000LL);
    EXPECT_EQ(cost->Cost[20], 5000000020LL);

    WriteTable("AutoCreate", "BuildItemMaxNumData.data",
               Table({"ID", "Max_Robotcluster", "Max_StarCtrlStruct", "NeedValue_FTLEjector"},
                     {{"2", "7", "9", "11"}}));
    const BuildItemMaxNumData* max = BuildItemMaxNumDataDBModel::Instance().Get(2);
    ASSERT_NE(max, nullptr);
    // Max_Robotcluster lands at index 2 and Max_StarCtrlStruct at index 20, wherever they stand in
    // the table. Index 0 has no column here and stays 0.
    EXPECT_EQ(max->Max[2], 7);
    EXPECT_EQ(max->Max[20], 9);
    EXPECT_EQ(max->Max[0], 0);
    EXPECT_EQ(max->NeedValue_FTLEjector, 11);
}

TEST_F(TableModels, EndCreditsAlwaysHaveFiveContentsAbsentForMissingColumns) {
    WriteFixture("AutoCreate", "EndCredits.data", "EndCredits_TwoContents.tsv");
    const auto& rows = EndCreditsDBModel::Instance().GetList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Content[0], "line a");
    EXPECT_EQ(rows[0].Content[1], "line b");
    // An empty cell in an existing column gives the empty text, whereas entries 2 to 4, which have
    // no column, give none. Code that reads Content has to handle both.
    EXPECT_EQ(rows[1].Content[0], "");
    for (const auto& row : rows) {
        for (int i = 2; i < 5; ++i)
            EXPECT_EQ(row.Content[i], std::nullopt) << "row " << row.ID << " entry " << i;
    }
}

TEST_F(TableModels, MissingOrCorruptTablesThrowNamingTheFile) {
    try {
        PlanItemDataDBModel::Instance();
        FAIL() << "no error for a missing table";
    } catch (const TableError& e) {
        EXPECT_EQ(e.File(), PathIn("AutoCreate", "PlanItemData.data"));
    }
    // The failed load must not leave a half-made instance behind; the next Instance() call below
    // tries the file again and meets the corrupt one.
    EXPECT_FALSE(PlanItemDataDBModel::Exists());

    const std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'z', 'l', 'i', 'b'};
    // These bytes go to disk directly, because WriteTable would pack them into a valid table.
    TableFiles::WriteAtomically(PathIn("AutoCreate", "PlanItemData.data"), junk);
    try {
        PlanItemDataDBModel::Instance();
        FAIL() << "no error for a corrupt table";
    } catch (const TableError& e) {
        EXPECT_NE(std::string(e.what()).find("PlanItemData.data: not a valid zlib stream"), std::string::npos)
            << e.what();
    }
}

TEST_F(TableModels, LanguageTableSkipsCommentRowsAndUnescapesTexts) {
    WriteFixture("AutoLanguage", "LanguageTextDic.data", "LanguageTextDic.tsv");
    const auto& dic = LanguageTextDic::Instance();
    EXPECT_EQ(dic.CN_content.at("hello"), "你好");
    EXPECT_EQ(dic.KO_content.at("hello"), "안녕하세요");
    // The C++ literal here holds a real line break, so the escape written in the table's cell has
    // been resolved by loading.
    EXPECT_EQ(dic.CN_content.at("escaped"), "第一行\n第二行");
    EXPECT_EQ(dic.TW_content.at("escaped"), "中");
    EXPECT_EQ(dic.EN_content.at("escaped"), "Tab\there");
    EXPECT_EQ(dic.JA_content.at("escaped"), "AA");
    // The key exists with an empty English text, so at() returns "" and does not throw.
    EXPECT_EQ(dic.EN_content.at("only_cn"), "");
    EXPECT_FALSE(dic.CN_content.contains("// comment row"));
    // The // may stand anywhere in the key, not just at its start, for the row to be skipped. A
    // row with an empty key is skipped too.
    EXPECT_FALSE(dic.CN_content.contains("notes//old"));
    EXPECT_FALSE(dic.CN_content.contains(""));
    EXPECT_EQ(dic.CN_content.size(), 4u);
}

TEST_F(TableModels, RepeatedKeysStopTheLanguageAndChannelTables) {
    // The two rows with key "a" are kept apart by "b", so comparing neighbouring rows would not be
    // enough to find the repeat.
    WriteTable("AutoLanguage", "LanguageTextDic.data",
               Table({"keyName", "CN_content"}, {{"a", "1"}, {"b", "2"}, {"a", "3"}}));
    try {
        LanguageTextDic::Instance();
        FAIL() << "a repeated text key was accepted";
    } catch (const TableError& e) {
        EXPECT_NE(std::string(e.what()).find("LanguageTextDic.data: the text key \"a\" occurs twice"),
                  std::string::npos)
            << e.what();
    }
    WriteTable("AutoConfig", "ChannelConfig.data",
               Table({"keyName", "config_content"}, {{"channel", "x"}, {"channel", "y"}}));
    EXPECT_THROW(ChannelConfig::Instance(), TableError);
}

TEST_F(TableModels, ChannelConfigReadsKnownSettingsAndGivesEmptyTextOtherwise) {
    WriteFixture("AutoConfig", "ChannelConfig.data", "ChannelConfig.tsv");
    const auto& config = ChannelConfig::Instance();
    EXPECT_EQ(config.Get(ChannelConfigType::codeId), "reward-7");
    EXPECT_EQ(config.Get(ChannelConfigType::channel), "desktop");
    // The setting has no row in the fixture; Get() gives the empty text and does not throw, so a
    // caller cannot tell a missing setting from an empty one.
    EXPECT_EQ(config.Get(ChannelConfigType::deal_url), "");
    EXPECT_EQ(config.config_content.size(), 2u);
}

TEST_F(TableModels, LoadAllTablesReportsTheFirstMissingTable) {
    // Just the first table exists. The load gets through it and stops at BuildItemData, so this
    // test depends on the order in which LoadAllTables() goes through the tables.
    WriteTable("AutoCreate", "AchievementData.data", Table({"ID"}, {{"0"}}));
    try {
        LoadAllTables();
        FAIL() << "no error";
    } catch (const TableError& e) {
        EXPECT_EQ(e.File(), PathIn("AutoCreate", "BuildItemData.data"));
    }
    // Tables loaded before the failure stay loaded; the error does not undo them.
    EXPECT_TRUE(AchievementDataDBModel::Exists());
}

}  // namespace
