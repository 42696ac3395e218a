// The shipped content set, as the build packs it into StreamingAssets: every
// table loads, the tables the game walks by position have IDs 0, 1, 2, ...,
// and the content checker finds nothing in the content marked complete.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/base/Singleton.h"
#include "data/ChannelConfig.h"
#include "data/CultureTables.h"
#include "data/DataTables.h"
#include "data/ProjectTables.h"
#include "data/SensitiveWordDBModel.h"
#include "data/StoryTables.h"
#include "data/TablePaths.h"
#include "data/content/ContentCheck.h"
#include "game/GameFacts.h"

namespace {

class ContentTables : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        TablePaths::SetStreamingAssets(std::string(STARFOLD_BUILD_DIR) + "/StreamingAssets");
        LoadAllTables();
    }
    void TearDown() override {
        SingletonRegistry::ResetAll();
        TablePaths::ResetStreamingAssets();
    }

    template <class Model>
    void ExpectIdsInOrder(const char* table) {
        const auto& rows = Model::Instance().GetList();
        EXPECT_FALSE(rows.empty()) << table;
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].ID, static_cast<int>(i)) << table;
    }
};

TEST_F(ContentTables, WalkedTablesRunFromIdZeroInFileOrder) {
    ExpectIdsInOrder<AchievementDataDBModel>("AchievementData");
    ExpectIdsInOrder<BuildItemDataDBModel>("BuildItemData");
    ExpectIdsInOrder<BuildItemCostDataDBModel>("BuildItemCostData");
    ExpectIdsInOrder<BuildItemMaxNumDataDBModel>("BuildItemMaxNumData");
    ExpectIdsInOrder<ChapUnlockDBModel>("ChapUnlock");
    ExpectIdsInOrder<ChatItemDataDBModel>("ChatItemData");
    ExpectIdsInOrder<CollectItemDataDBModel>("CollectItemData");
    ExpectIdsInOrder<CultureDBModel>("Culture");
    ExpectIdsInOrder<CultureTagDBModel>("CultureTag");
    ExpectIdsInOrder<EndCreditsDBModel>("EndCredits");
    ExpectIdsInOrder<LogItemDataDBModel>("LogItemData");
    ExpectIdsInOrder<PlanItemDataDBModel>("PlanItemData");
    ExpectIdsInOrder<PopWinDBModel>("PopWin");
    ExpectIdsInOrder<StarInfoDBModel>("StarInfo");
    ExpectIdsInOrder<StarMapDBModel>("StarMap");
    ExpectIdsInOrder<TipInfoDBModel>("TipInfo");
    ExpectIdsInOrder<UpgradeItemDataDBModel>("UpgradeItemData");
    EXPECT_GE(ChatItemDataDBModel::Instance().GetList().size(), 13u);
    EXPECT_EQ(CultureTagDBModel::Instance().GetList().size(), 83u) << "the tags the culture sequences name";
}

// The rest of the shipped content is proved by the content checker against the
// game's scripts: every row, plan and tip they name, the chat flow, and every
// text in the languages written so far, for the content marked complete in
// content/Completion.txt.
TEST_F(ContentTables, TheCheckerFindsNothingInTheCompleteContent) {
    std::ifstream in(std::string(STARFOLD_SOURCE_DIR) + "/content/Completion.txt");
    ASSERT_TRUE(in) << "content/Completion.txt";
    const std::string scopeText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const ContentScope scope = ParseScope(scopeText, "Completion.txt");
    const CheckReport report =
        CheckContent(LoadContent(std::string(STARFOLD_BUILD_DIR) + "/StreamingAssets"), GameFacts(), scope);
    EXPECT_TRUE(report.referencesChecked);
    EXPECT_TRUE(report.Passed()) << FormatReport(report, false);
    // The texts the code names are complete in all five languages.
    for (const LanguageSummary& l : report.languages) EXPECT_EQ(l.missingComplete, 0) << l.language;
}

TEST_F(ContentTables, SettingsAndWordFilterAreFilled) {
    EXPECT_FALSE(ChannelConfig::Instance().Get(ChannelConfigType::codeId).empty());
    EXPECT_FALSE(ChannelConfig::Instance().Get(ChannelConfigType::channel).empty());
    auto& words = SensitiveWordDBModel::Instance();
    words.Init();
    EXPECT_FALSE(words.CheckWordlegal("GM"));
    EXPECT_TRUE(words.CheckWordlegal("ARK_MKIII"));
    EXPECT_TRUE(words.CheckWordlegal("空想级MKIII"));
}

}  // namespace
