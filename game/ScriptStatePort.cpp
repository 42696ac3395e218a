/*
 * Answers the questions script conditions ask about the game, reading DataManager, the save data,
 * the content tables and the clock. Item queries go through Entry, which turns a bad index into
 * null, so a missing item reads as false, zero or empty text. HasRef tells whether an entry
 * exists, using the loaded lists for items and the database models for the other kinds looked up
 * by id.
 */
#include "game/ScriptPorts.h"

#include "core/GameManager.h"
#include "data/CultureTables.h"
#include "data/StoryTables.h"
#include "data/TableError.h"
#include "engine/base/Clock.h"
#include "game/DataManager.h"

namespace {

// Bounds-checked lookup that returns a borrowed pointer; the list keeps ownership. In a list of 5,
// index 4 gives the last entry, while 5 and -1 give null. An empty slot gives null too, so callers
// need only one test.
template <class List>
auto* Entry(const List& list, int index) {
    using Ptr = decltype(list.front().get());
    // The explicit Ptr type keeps both returns identical, as the deduced return type requires. The
    // front() call above is never run, so an empty list is fine.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return static_cast<Ptr>(nullptr);
    return list[static_cast<std::size_t>(index)].get();
}

template <class Model>
bool HasRow(int id) {
    // A table that throws TableError counts as lacking the row, and the reason goes to the debug
    // log. Other exceptions pass through to the caller.
    try {
        return Model::Instance().Get(id) != nullptr;
    } catch (const TableError& e) {
        engine::Log::Debug(std::string("script reference check: ") + e.what());
        return false;
    }
}

// Linear search that skips empty slots and returns the first match. Null covers both an absent
// culture list and an unknown id.
const Info_Culture* FindCulture(const PlayerData& d, int id) {
    if (!d.CurCultureInfos)
        return nullptr;
    for (const auto& c : *d.CurCultureInfos) {
        if (c && c->ID == id)
            return c.get();
    }
    return nullptr;
}

}  // namespace

// Returns a reference to the game's own data, so changes made through it take effect directly.
// CurData must be set before this is called.
PlayerData& GameScriptState::Data() {
    return *dm_.CurData;
}

bool GameScriptState::HasRef(RefKind kind, int id) const {
    switch (kind) {
        case RefKind::ChatRow: {
            const ItemInfoBase* row = Entry(dm_.AllChatItemInfo, id);
            // Chat rows have a stricter test than the other lists: a record of type None fills its
            // slot but counts as absent.
            return row && row->CurType != ItemType::None;
        }
        case RefKind::Plan:
            return Entry(dm_.AllPlanItemInfo, id) != nullptr;
        case RefKind::Upgrade:
            return Entry(dm_.AllUpgradeItemInfo, id) != nullptr;
        case RefKind::Building:
            return Entry(dm_.AllBuildItemInfo, id) != nullptr;
        case RefKind::Collect:
            return Entry(dm_.AllCollectItemInfo, id) != nullptr;
        case RefKind::Log:
            return Entry(dm_.AllLoggerItemInfo, id) != nullptr;
        case RefKind::Map:
            return Entry(dm_.AllStarMapItemInfo, id) != nullptr;
        case RefKind::Tip:
            return HasRow<TipInfoDBModel>(id);
        case RefKind::StarInfo:
            return HasRow<StarInfoDBModel>(id);
        case RefKind::Achievement:
            return HasRow<AchievementDataDBModel>(id);
        case RefKind::PopUp:
            return HasRow<PopWinDBModel>(id);
        case RefKind::Culture:
            return HasRow<CultureDBModel>(id);
        case RefKind::Tag:
            return HasRow<CultureTagDBModel>(id);
        // These kinds have no id to look up, so true here does not show that a named asset or text
        // exists.
        case RefKind::None:
        case RefKind::Asset:
        case RefKind::Text:
            return true;
    }
    return true;
}

bool GameScriptState::PlanOwned(int plan) const {
    const Item_Project* p = Entry(dm_.AllPlanItemInfo, plan);
    return p && p->IsOwn;
}

bool GameScriptState::UpgradeOwned(int upgrade) const {
    const Item_Project* p = Entry(dm_.AllUpgradeItemInfo, upgrade);
    return p && p->IsOwn;
}

bool GameScriptState::UpgradeActive(int upgrade) const {
    const Item_Project* p = Entry(dm_.AllUpgradeItemInfo, upgrade);
    return p && p->IsActive;
}

bool GameScriptState::BuildActive(int building) const {
    const ItemInfoBase* r = Entry(dm_.AllBuildItemInfo, building);
    // The building list mixes record types, and projects and titles each have their own IsActive.
    // A cast from null gives null, so a bad index falls through to false, as does a record of
    // another type.
    if (const auto* p = dynamic_cast<const Item_Project*>(r))
        return p->IsActive;
    if (const auto* t = dynamic_cast<const Item_Title*>(r))
        return t->IsActive;
    return false;
}

int GameScriptState::BuildCount(int building) const {
    const Item_Project* p = dm_.BuildProject(building);
    // Zero also stands for a building without a project record, so callers cannot tell that case
    // from a count of zero.
    return p ? p->CurCount : 0;
}

int GameScriptState::BuildNeedValue(int building) const {
    const Item_Project* p = dm_.BuildProject(building);
    return p ? p->NeedValue : 0;
}

bool GameScriptState::ChatShown(int row) const {
    const ItemInfoBase* r = Entry(dm_.AllChatItemInfo, row);
    return r && r->IsShow;
}

bool GameScriptState::MapShown(int entry) const {
    const Item_StarMap* m = Entry(dm_.AllStarMapItemInfo, entry);
    return m && m->IsShow;
}

bool GameScriptState::AchieveUnlocked(int achievement) const {
    return dm_.IsAchieveUnlocked(achievement);
}

CultureView GameScriptState::Culture(int culture) const {
    const Info_Culture* c = FindCulture(*dm_.CurData, culture);
    // An unknown culture yields a default view; a found one passes true first, followed by its
    // three state flags in the order CultureView declares them.
    if (!c)
        return {};
    return {true, c->IsDead, c->IsAttacking, c->IsUnderAttack};
}

bool GameScriptState::IsOpenAdv() const {
    // Without a running game manager the switch has its shipped value: on.
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->IsOpenAdv : true;
}

int GameScriptState::StarIndex() const {
    return dm_.CurStarIndex;
}

double GameScriptState::Power() const {
    return dm_.CurPower;
}

float GameScriptState::ValuePower() const {
    return dm_.Value_Power;
}

int GameScriptState::KillNum() const {
    return dm_.KillNum;
}

double GameScriptState::SecondsSince(const std::string& since) const {
    const auto t = engine::DateTime::Parse(since);
    // Text that does not parse gives 0.0, as if no time had passed. Both this and NowText read the
    // local clock, so their times are on the same basis.
    return t ? engine::Time().LocalNow().SecondsSince(*t) : 0.0;
}

std::string GameScriptState::NowText() const {
    return engine::Time().LocalNow().ToText();
}

std::string GameScriptState::ChatTextKey(int row) const {
    const ItemInfoBase* r = Entry(dm_.AllChatItemInfo, row);
    // Three record types carry a text key, each in its own CurChatInfo, so each is tried in turn.
    // A bad index or a row of another type returns an empty string.
    if (const auto* c = dynamic_cast<const Item_PlayerChoose*>(r))
        return c->CurChatInfo;
    if (const auto* n = dynamic_cast<const Item_NpcImport*>(r))
        return n->CurChatInfo;
    if (const auto* p = dynamic_cast<const Item_PlayerImport*>(r))
        return p->CurChatInfo;
    return {};
}
