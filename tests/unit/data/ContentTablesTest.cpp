// The shipped content set, as the build packs it into StreamingAssets: every
// table loads, the tables the game walks by position have IDs 0, 1, 2, ...,
// and every text key the rows name has a text in all five languages.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Singleton.h"
#include "data/ChannelConfig.h"
#include "data/CultureTables.h"
#include "data/DataTables.h"
#include "data/LanguageTextDic.h"
#include "data/ProjectTables.h"
#include "data/SensitiveWordDBModel.h"
#include "data/StoryTables.h"
#include "data/TablePaths.h"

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

    void ExpectKey(const TableText& key, const std::string& where) {
        ASSERT_TRUE(key && !key->empty()) << where << ": no text key";
        const auto& dic = LanguageTextDic::Instance();
        for (const auto* map :
             {&dic.CN_content, &dic.TW_content, &dic.EN_content, &dic.JA_content, &dic.KO_content}) {
            const auto it = map->find(*key);
            EXPECT_TRUE(it != map->end() && !it->second.empty())
                << where << ": \"" << *key << "\" lacks a text";
        }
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
    EXPECT_EQ(CultureTagDBModel::Instance().GetList().size(), 5u);
}

TEST_F(ContentTables, EveryTextKeyHasTextsInAllFiveLanguages) {
    for (const auto& r : PlanItemDataDBModel::Instance().GetList()) {
        const std::string at = "plan " + std::to_string(r.ID);
        ExpectKey(r.ProjectName, at);
        ExpectKey(r.ProjectContent, at);
        ExpectKey(r.ProjectText, at);
    }
    for (const auto& r : UpgradeItemDataDBModel::Instance().GetList()) {
        const std::string at = "upgrade " + std::to_string(r.ID);
        for (const auto* key :
             {&r.ProjectName, &r.ProjectContent, &r.Insert_0, &r.Insert_1, &r.ProjectText}) {
            ExpectKey(*key, at);
        }
    }
    for (const auto& r : BuildItemDataDBModel::Instance().GetList()) {
        ExpectKey(r.ProjectName, "building " + std::to_string(r.ID));
        ExpectKey(r.ProjectContent, "building " + std::to_string(r.ID));
        EXPECT_LT(r.CostType, static_cast<int>(kBuildingKindCount));
    }
    for (const auto& r : ChatItemDataDBModel::Instance().GetList())
        ExpectKey(r.CurChatInfo, "chat " + std::to_string(r.ID));
    for (const auto& r : CollectItemDataDBModel::Instance().GetList()) {
        for (const auto* key : {&r.Title, &r.ProjectLabel, &r.ProjectContent}) ExpectKey(*key, "collection");
    }
    for (const auto& r : LogItemDataDBModel::Instance().GetList()) {
        ExpectKey(r.Title, "log");
        ExpectKey(r.ProjectContent, "log");
    }
    for (const auto& r : StarMapDBModel::Instance().GetList()) {
        ExpectKey(r.Title, "star map");
        ExpectKey(r.LogOut, "star map");
    }
    for (const auto& r : StarInfoDBModel::Instance().GetList()) ExpectKey(r.StarInfoString, "star info");
    for (const auto& r : TipInfoDBModel::Instance().GetList()) {
        ExpectKey(r.Info, "tip " + std::to_string(r.ID));
        for (const auto* insert : {&r.Insert_0, &r.Insert_1}) {
            if (insert->has_value() && !(*insert)->empty())
                ExpectKey(*insert, "tip insert");
        }
    }
    for (const auto& r : ChapUnlockDBModel::Instance().GetList()) ExpectKey(r.Title, "chapter");
    for (const auto& r : EndCreditsDBModel::Instance().GetList()) {
        ExpectKey(r.Title, "end credits");
        for (const auto& line : r.Content) ExpectKey(line, "end credits");
    }
    for (const auto& r : AchievementDataDBModel::Instance().GetList()) {
        ExpectKey(r.Title, "achievement " + std::to_string(r.ID));
        if (!r.IsTitle)
            ExpectKey(r.Content, "achievement " + std::to_string(r.ID));
    }
    for (const auto& r : CultureDBModel::Instance().GetList()) {
        ExpectKey(r.Name, "culture");
        ExpectKey(r.Obit, "culture");
    }
    for (const auto& r : CultureTagDBModel::Instance().GetList()) {
        ExpectKey(r.Title, "tag");
        ExpectKey(r.Info, "tag");
    }
    for (const auto& r : PopWinDBModel::Instance().GetList()) {
        for (const auto* key : {&r.Title, &r.Content, &r.Info_Btn1, &r.Info_Btn2}) ExpectKey(*key, "pop-up");
    }
}

TEST_F(ContentTables, ChatRowsUseTheFiveShownKindsAndPointAtRowsThatExist) {
    const std::set<std::string> kinds = {"Item_LineFeed", "Item_TxtContent", "Item_PlayerChoose",
                                         "Item_NpcImport", "Item_PlayerImport"};
    const auto& rows = ChatItemDataDBModel::Instance().GetList();
    for (const auto& r : rows) {
        EXPECT_TRUE(r.CurType && kinds.contains(*r.CurType)) << "chat " << r.ID;
        // No condition table exists for this content, so no row may wait on one.
        EXPECT_TRUE(r.NextID >= -5 && r.NextID != -4) << "chat " << r.ID << " NextID " << r.NextID;
        if (r.NextID >= 0) {
            EXPECT_LT(r.NextID, static_cast<int>(rows.size())) << "chat " << r.ID;
        }
        if (r.IsExpandable) {
            ASSERT_NE(ChatItemDataDBModel::Instance().Get(r.ID + 1), nullptr);
            EXPECT_EQ(ChatItemDataDBModel::Instance().Get(r.ID + 1)->CurType, "Item_TxtContent");
        }
    }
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
