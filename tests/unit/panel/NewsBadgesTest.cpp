/*
 * Calls NewsBadges::Refresh with hand-built places and flag lists, without starting a game or
 * panel. Refresh takes the flag list by reference and can clear an entry in it, so the order of
 * calls inside a test matters and later checks see what earlier calls left. The returned badges
 * are optional values, and the checks tell an empty badge from one that is present but false.
 */
#include "ui/NewsBadges.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

namespace {

using NewsBadges::Place;

// Indexes are not range checked, so they must lie between 0 and NewsBadges::Count - 1. Repeating
// an index is harmless.
std::vector<bool> Flags(std::initializer_list<int> set) {
    std::vector<bool> flags(NewsBadges::Count, false);
    for (int i : set) flags[static_cast<std::size_t>(i)] = true;
    return flags;
}

// panelState keeps its default here; the settings test sets 1 and SubPage sets 2.
Place MainPage(int page, int pageCount, int tab = 0) {
    Place p;
    p.page = page;
    p.pageCount = pageCount;
    p.tab = tab;
    return p;
}

Place SubPage(int subPage) {
    Place p;
    p.panelState = 2;
    p.subPage = subPage;
    p.pageCount = 4;
    return p;
}

// Each row sets a single flag, so a lit arrow can be traced to that flag. Collection, for example,
// lights the right arrow on page 1 of 3 but not on page 1 of 2.
TEST(NewsBadges, ArrowBadgesPointAtPagesThatExist) {
    struct Case {
        Place place;
        std::vector<bool> flags;
        std::optional<bool> left, right;
    } cases[] = {
        // With two pages the right badge on page 1 stays hidden, whatever is new beyond.
        {MainPage(1, 2), Flags({NewsBadges::Collection}), false, false},
        {MainPage(1, 3), Flags({NewsBadges::Collection}), false, true},
        {MainPage(1, 3), Flags({NewsBadges::Chat}), true, false},
        {MainPage(0, 3), Flags({NewsBadges::Plans}), false, true},
        {MainPage(0, 2), Flags({NewsBadges::Plans}), false, false},
        // On the build page only the centre page's news count to the right.
        {MainPage(2, 4), Flags({NewsBadges::Upgrades}), false, false},
        {MainPage(2, 4), Flags({NewsBadges::StarMap}), false, true},
        {MainPage(2, 3), Flags({NewsBadges::StarMap}), false, false},
        {MainPage(3, 4), Flags({NewsBadges::Upgrades}), true, false},
        {MainPage(3, 4), Flags({NewsBadges::Logs}), false, false},
        {SubPage(0), Flags({NewsBadges::StarMap}), false, true},
        {SubPage(1), Flags({NewsBadges::Collection}), true, false},
        {SubPage(2), Flags({NewsBadges::Logs}), true, std::nullopt},
    };
    // The rows are taken by non-const reference because Refresh may change the flags it is given.
    for (auto& c : cases) {
        const auto badges = NewsBadges::Refresh(c.place, c.flags);
        EXPECT_EQ(badges.left, c.left) << "state " << c.place.panelState << " page " << c.place.page;
        EXPECT_EQ(badges.right, c.right) << "state " << c.place.panelState << " page " << c.place.page;
    }
}

TEST(NewsBadges, LookingAtAPageOrTabClearsItsFlagOnly) {
    auto flags = Flags({NewsBadges::Chat, NewsBadges::Buildings, NewsBadges::Plans, NewsBadges::Upgrades});
    // Page 2 with tab 1 shows the plans, so that flag is cleared before the badges are worked out:
    // plan reads false at once, while build and upgrade stay true.
    auto badges = NewsBadges::Refresh(MainPage(2, 4, 1), flags);
    EXPECT_EQ(flags, Flags({NewsBadges::Chat, NewsBadges::Buildings, NewsBadges::Upgrades}));
    EXPECT_EQ(badges.plan, false);
    EXPECT_EQ(badges.build, true);
    EXPECT_EQ(badges.upgrade, true);
    EXPECT_EQ(badges.collect, std::nullopt);

    // Page 1 clears nothing; page 0 clears the chat.
    NewsBadges::Refresh(MainPage(1, 4), flags);
    EXPECT_TRUE(flags[NewsBadges::Chat]);
    NewsBadges::Refresh(MainPage(0, 4), flags);
    EXPECT_FALSE(flags[NewsBadges::Chat]);

    // The list is built afresh because the calls above have already changed it.
    flags = Flags({NewsBadges::Collection, NewsBadges::Logs, NewsBadges::StarMap});
    badges = NewsBadges::Refresh(SubPage(1), flags);
    EXPECT_EQ(flags, Flags({NewsBadges::Collection, NewsBadges::StarMap}));
    EXPECT_EQ(badges.logger, false);
    EXPECT_EQ(badges.collect, true);
    EXPECT_EQ(badges.starMap, true);
}

TEST(NewsBadges, SettingsPageChangesNothing) {
    Place settings;
    settings.panelState = 1;
    auto flags = Flags({NewsBadges::Chat, NewsBadges::Plans});
    const auto badges = NewsBadges::Refresh(settings, flags);
    EXPECT_EQ(flags, Flags({NewsBadges::Chat, NewsBadges::Plans}));
    // The operators test whether each optional holds a value, so a badge that is present but false
    // would fail here too. Refresh has to leave them empty on the settings page.
    EXPECT_FALSE(badges.left || badges.right || badges.build || badges.plan || badges.upgrade ||
                 badges.collect || badges.logger || badges.starMap);
}

TEST(NewsBadges, ShortFlagListsReadAsNothingNew) {
    // With one entry, the other flags lie past the end. They must read as false, and the list must
    // not be grown to make room for them.
    std::vector<bool> flags{true};
    const auto badges = NewsBadges::Refresh(MainPage(3, 4), flags);
    EXPECT_EQ(badges.left, true);
    EXPECT_EQ(badges.starMap, false);
    EXPECT_EQ(flags.size(), 1u);
}

}  // namespace
