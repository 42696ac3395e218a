#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/ItemInfoBase.h"

// A pop-up event: its texts (language keys, localised by the view), its
// chance and chain flag, and what each of its three buttons does (unset: the
// button only closes the window).
class Item_PopEvent : public ItemInfoBase {
public:
    std::string Title;
    std::string Content;
    std::string BtnTitle_1;
    std::string BtnTitle_2;
    std::string BtnTitle_3;
    float Odds = 0.0f;
    bool IsCont = false;
    std::function<void()> ClickEvent_1;
    std::function<void()> ClickEvent_2;
    std::function<void()> ClickEvent_3;
};

// One row of the achievement table; IsActive once unlocked.
struct Item_Achievement {
    int32_t ID = 0;
    std::string ResURL;
    std::string IconURL;
    std::string Title;    // language key
    std::string Content;  // language key
    bool IsTitle = false;
    bool IsActive = false;
};

// A planet unlock: the unlock points it costs.
struct Info_Unlock {
    int32_t ID = 0;
    std::string Title;  // language key
    int32_t UnlockValue = 0;
};

// The credits of one ending.
struct Info_EndCredits {
    int32_t ID = 0;
    std::string Title;
    std::vector<std::string> Content;
};

struct Bonuses {
    std::string id;
    int32_t count = 0;

    bool operator==(const Bonuses&) const = default;
};

// A bulletin as received.
struct BulletinData {
    int32_t id = 0;
    std::string title;
    std::string content;
    std::vector<Bonuses> bonuses;
    uint64_t start_time = 0;
    uint64_t end_time = 0;
    bool is_ack = false;
    bool is_forever = false;

    bool operator==(const BulletinData&) const = default;
};

// The received text {"package": [bulletins]}.
struct BulletinPackage {
    std::vector<BulletinData> package;
};

// A bulletin as the news window shows it.
struct BulletinInfo {
    int32_t ID = 0;
    std::string Title;
    std::string Content;
    uint64_t StartTime = 0;
    uint64_t EndTime = 0;
    bool IsReaded = false;
};
