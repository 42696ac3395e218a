#pragma once
#include <cstdint>
#include <string>

// Kinds of list records; the integer values are stored in the save.
enum class ItemType : int32_t {
    None = 0,
    Item_Title = 1,
    Item_Project = 2,
    Item_LineFeed = 3,
    Item_NewMassage = 4,
    Item_SystemImport = 5,
    Item_NpcImport = 6,
    Item_TxtContent = 7,
    Item_PlayerImport = 8,
    Item_PlayerChoose = 9,
    Item_Collect = 10,
    Item_Logger = 11,
    Item_StarMap = 12,
};

// Base of all list records. ID is the table row ID (its index in the full list).
class ItemInfoBase {
public:
    virtual ~ItemInfoBase() = default;

    int32_t ID = 0;
    int32_t NextID = 0;
    ItemType CurType = ItemType::None;
    std::string ResUrl;
    bool IsShow = false;
    bool IsInCur = false;
};

// A system line of the chat, added at run time (offline earnings, culture news).
class Item_SystemImport : public ItemInfoBase {
public:
    Item_SystemImport() { CurType = ItemType::Item_SystemImport; }

    std::string CurChatInfo;
    int64_t Earing = 0;
    std::string Culture;
    std::string Tag;
    std::string TagInfo;
    std::string Obit;
};

// A player line of the chat, added at run time.
class Item_PlayerImport : public ItemInfoBase {
public:
    Item_PlayerImport() { CurType = ItemType::Item_PlayerImport; }

    std::string IconURL;
    std::string BarURL;
    std::string CurChatInfo;
    bool IsFirst = false;
};
