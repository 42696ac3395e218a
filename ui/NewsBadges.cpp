/*
 * Clears the flag of the page or tab in view first and then derives the badges from the flags that
 * remain, so what is in view does not count as waiting. Refresh picks the rules by panel state:
 * sub-pages and main pages have a function each, and other states return an empty Badges. The
 * flags vector belongs to the caller and is changed in place.
 */
#include "ui/NewsBadges.h"

#include <initializer_list>

namespace NewsBadges {

namespace {

// The bound is tested before indexing, so a vector shorter than Count is accepted. Indices must
// not be negative.
bool Any(const std::vector<bool>& flags, std::initializer_list<int> which) {
    for (int i : which)
        if (i < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(i)])
            return true;
    return false;
}

// An index past the end is ignored; the vector is not grown.
void Clear(std::vector<bool>& flags, int i) {
    if (i < static_cast<int>(flags.size()))
        flags[static_cast<std::size_t>(i)] = false;
}

Badges SubPage(int subPage, std::vector<bool>& f) {
    Badges b;
    switch (subPage) {
        case 0:
            Clear(f, Collection);
            b.collect = false;
            b.left = false;
            b.right = Any(f, {Logs, StarMap});
            b.logger = Any(f, {Logs});
            b.starMap = Any(f, {StarMap});
            break;
        case 1:
            Clear(f, Logs);
            b.logger = false;
            b.left = Any(f, {Collection});
            b.right = Any(f, {StarMap});
            b.collect = Any(f, {Collection});
            b.starMap = Any(f, {StarMap});
            break;
        case 2:
            Clear(f, StarMap);
            b.starMap = false;
            b.left = Any(f, {Collection, Logs});
            b.collect = Any(f, {Collection});
            b.logger = Any(f, {Logs});
            break;
        default:
            break;
    }
    return b;
}

Badges MainPage(const Place& p, std::vector<bool>& f) {
    Badges b;
    // Flags 1 to 6 belong to pages 2 and 3, so they count only once a third page exists: with
    // pageCount 2, a set Plans flag gives no right badge.
    const bool beyondChat = p.pageCount >= 3 && Any(f, {1, 2, 3, 4, 5, 6});
    switch (p.page) {
        case 0:
            Clear(f, Chat);
            b.left = false;
            b.right = beyondChat;
            break;
        case 1:
            b.left = Any(f, {Chat});
            b.right = beyondChat;
            break;
        case 2: {
            const int tabFlag = p.tab == 0 ? Buildings : p.tab == 1 ? Plans : Upgrades;
            Clear(f, tabFlag);
            b.left = Any(f, {Chat});
            b.right = p.pageCount >= 4 && Any(f, {Collection, Logs, StarMap});
            b.build = tabFlag != Buildings && Any(f, {Buildings});
            b.plan = tabFlag != Plans && Any(f, {Plans});
            b.upgrade = tabFlag != Upgrades && Any(f, {Upgrades});
            break;
        }
        case 3:
            // Nothing is cleared on this page: the flags behind its three buttons go when SubPage
            // shows the matching sub-page.
            b.left = Any(f, {Chat, Buildings, Plans, Upgrades});
            b.right = false;
            b.collect = Any(f, {Collection});
            b.logger = Any(f, {Logs});
            b.starMap = Any(f, {StarMap});
            break;
        default:
            break;
    }
    return b;
}

}  // namespace

Badges Refresh(const Place& place, std::vector<bool>& flags) {
    if (place.panelState == 2)
        return SubPage(place.subPage, flags);
    if (place.panelState == 0)
        return MainPage(place, flags);
    return {};
}

}  // namespace NewsBadges
