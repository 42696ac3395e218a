/*
 * Loads the tables one after another by touching each singleton, whose constructor reads its file.
 * A throw leaves the function at once, so the tables after the failing one are not tried.
 */
#include "data/DataTables.h"

#include "data/ChannelConfig.h"
#include "data/CultureTables.h"
#include "data/LanguageTextDic.h"
#include "data/ProjectTables.h"
#include "data/SensitiveWordDBModel.h"
#include "data/StoryTables.h"

void LoadAllTables() {
    // The returned references are dropped on purpose: the calls matter only for the construction
    // they trigger.
    AchievementDataDBModel::Instance();
    BuildItemDataDBModel::Instance();
    BuildItemCostDataDBModel::Instance();
    BuildItemMaxNumDataDBModel::Instance();
    ChapUnlockDBModel::Instance();
    ChatItemDataDBModel::Instance();
    CollectItemDataDBModel::Instance();
    CultureDBModel::Instance();
    CultureTagDBModel::Instance();
    EndCreditsDBModel::Instance();
    LogItemDataDBModel::Instance();
    PlanItemDataDBModel::Instance();
    PopWinDBModel::Instance();
    SensitiveWordDBModel::Instance();
    StarInfoDBModel::Instance();
    StarMapDBModel::Instance();
    TipInfoDBModel::Instance();
    UpgradeItemDataDBModel::Instance();
    ChannelConfig::Instance();
    LanguageTextDic::Instance();
}
