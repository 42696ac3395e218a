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

// ---- List records of the item lists (plans, upgrades, buildings, chat,
// collections, logs, star map, pop-up events). Display texts are already
// localised unless the field says "text key".

// A section title row of the building list.
class Item_Title : public ItemInfoBase {
public:
    Item_Title() { CurType = ItemType::Item_Title; }

    std::string TitleText;
    bool IsAlpha = false;
    bool IsActive = false;
};

// A plan, an upgrade or a building.
class Item_Project : public ItemInfoBase {
public:
    Item_Project() { CurType = ItemType::Item_Project; }

    std::string IconURL;
    std::string ProjectName;
    std::string ProjectContent;
    std::string ProjectText;  // text key of the chat line posted on purchase
    int64_t Cost = 0;
    std::string ClipName_PurchaseFailed;
    std::string ClipName_PurchaseSucceeded;
    bool IsActive = false;
    bool IsOwn = false;
    bool IsCannotBuy = false;
    bool IsUnfold = false;
    bool IsAlpha = false;
    int32_t CurCount = 0;
    int32_t CurMaxNum = 0;
    bool IsMax = false;
    int32_t NeedValue = 0;
};

// A blank spacer row of the chat.
class Item_LineFeed : public ItemInfoBase {
public:
    Item_LineFeed() { CurType = ItemType::Item_LineFeed; }
};

class Item_NewMassage : public ItemInfoBase {
public:
    Item_NewMassage() { CurType = ItemType::Item_NewMassage; }
};

// A message from a story character.
class Item_NpcImport : public ItemInfoBase {
public:
    Item_NpcImport() { CurType = ItemType::Item_NpcImport; }

    std::string IconURL;  // portrait, only on the first message of a run
    std::string BarURL;
    std::string CurChatInfo;  // text key
    bool IsFirst = false;
    bool IsExpandable = false;
};

// The expandable text block under a character message.
class Item_TxtContent : public ItemInfoBase {
public:
    Item_TxtContent() { CurType = ItemType::Item_TxtContent; }

    std::string CurChatInfo;
};

// One selectable answer of a choice.
class Item_PlayerChoose : public ItemInfoBase {
public:
    Item_PlayerChoose() { CurType = ItemType::Item_PlayerChoose; }

    std::string CurChatInfo;  // text key
};

class Item_Collect : public ItemInfoBase {
public:
    Item_Collect() { CurType = ItemType::Item_Collect; }

    std::string IconURL;
    std::string Title;
    std::string ProjectLabel;
    std::string ProjectContent;
    bool IsActive = false;
};

class Item_Logger : public ItemInfoBase {
public:
    Item_Logger() { CurType = ItemType::Item_Logger; }

    std::string Title;
    std::string ProjectContent;
    bool IsActive = false;
    bool IsUnlock = false;
};

class Item_StarMap : public ItemInfoBase {
public:
    Item_StarMap() { CurType = ItemType::Item_StarMap; }

    std::string Title;         // text key
    std::string LogOut;        // text key
    std::string CompleteTime;  // in-game date text
};
