#pragma once
// Which "new" badges the main panel shows, and which new-content flags a visit clears.
//
// The flags are PlayerData::ListNews: 0 chat, 1 buildings tab, 2 plans tab,
// 3 collection, 4 logs, 5 upgrades tab, 6 star map. Looking at a page or tab
// clears its flag; the badges at the page arrows and on the tabs and centre
// buttons show what is waiting elsewhere. A missing flag reads as false.
#include <optional>
#include <vector>

namespace NewsBadges {

enum Flag {
    Chat = 0,
    Buildings = 1,
    Plans = 2,
    Collection = 3,
    Logs = 4,
    Upgrades = 5,
    StarMap = 6,
    Count = 7
};

// Where the player is: panel state (0 main pages, 1 settings, 2 sub-pages), the page or
// sub-page in view, the project tab (0 buildings, 1 plans, 2 upgrades) and the page count.
struct Place {
    int panelState = 0;
    int page = 0;
    int subPage = 0;
    int tab = 0;
    int pageCount = 1;
};

// A badge's new visibility; none leaves it as it is.
struct Badges {
    std::optional<bool> left, right;
    std::optional<bool> build, plan, upgrade;
    std::optional<bool> collect, logger, starMap;
};

// Clears the flags of what is in view and says what every badge shows.
Badges Refresh(const Place& place, std::vector<bool>& flags);

}  // namespace NewsBadges
