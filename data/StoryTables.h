#pragma once
#include <array>
#include <string_view>

#include "data/AbstractDBModel.h"

// The story and side-content tables: chat rows, collections, logs, the star
// map, star infos, tips, chapter unlocks, end credits and achievements.

struct ChatItemData : AbstractEntity {
    TableText CurType;  // ItemType name
    TableText ResURL;
    TableText IconURL;
    TableText BarURL;
    TableText CurChatInfo;  // language key
    bool IsShow = false;
    bool IsFirst = false;
    bool IsExpandable = false;
    int NextID = 0;
};

struct CollectItemData : AbstractEntity {
    TableText CurType;
    TableText ResURL;
    TableText IconURL;
    TableText Title;           // language key
    TableText ProjectLabel;    // language key
    TableText ProjectContent;  // language key
    bool IsShow = false;
    bool IsActive = false;
};

struct LogItemData : AbstractEntity {
    TableText CurType;
    TableText ResURL;
    TableText Title;           // language key
    TableText ProjectContent;  // language key
    bool IsShow = false;
    bool IsActive = false;
    bool IsUnlock = false;
};

struct StarMap : AbstractEntity {
    TableText IconURL;
    TableText Title;
    TableText LogOut;
    bool IsShow = false;
};

struct StarInfo : AbstractEntity {
    TableText StarInfoString;
};

struct TipInfo : AbstractEntity {
    TableText Info;
    TableText Insert_0;
    TableText Insert_1;
};

struct ChapUnlock : AbstractEntity {
    TableText Title;
    int UnlockValue = 0;
};

// Content[i] comes from the column "Content_i"; a missing column leaves its
// entry absent, and the list always has five entries.
struct EndCredits : AbstractEntity {
    TableText Title;
    std::array<TableText, 5> Content;
};

struct AchievementData : AbstractEntity {
    TableText ResURL;
    TableText IconURL;
    TableText Title;    // language key
    TableText Content;  // language key
    bool IsTitle = false;
};

STARFOLD_ROW_TABLE(ChatItemDataDBModel, ChatItemData, "ChatItemData.data");
STARFOLD_ROW_TABLE(CollectItemDataDBModel, CollectItemData, "CollectItemData.data");
STARFOLD_ROW_TABLE(LogItemDataDBModel, LogItemData, "LogItemData.data");
STARFOLD_ROW_TABLE(StarMapDBModel, StarMap, "StarMap.data");
STARFOLD_ROW_TABLE(StarInfoDBModel, StarInfo, "StarInfo.data");
STARFOLD_ROW_TABLE(TipInfoDBModel, TipInfo, "TipInfo.data");
STARFOLD_ROW_TABLE(ChapUnlockDBModel, ChapUnlock, "ChapUnlock.data");
STARFOLD_ROW_TABLE(EndCreditsDBModel, EndCredits, "EndCredits.data");
STARFOLD_ROW_TABLE(AchievementDataDBModel, AchievementData, "AchievementData.data");
