/*
 * Decides which tag a culture gains next and applies it. Sequences holds, per culture ID, one slot
 * for each number of tags already taken; ShowTagEvent picks the first choice in that slot whose
 * condition holds and passes it to ShowTag, which appends the tag. The list grown by ShowTag is
 * what moves the culture to its next slot. InitTag has to have filled AllTags first, or ShowTag
 * logs and skips the tag.
 */
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "data/CultureTables.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/DataManager.h"
#include "game/ItemListSync.h"

namespace {

// When a tag choice applies.
struct Cond {
    enum Kind { Always, PlanOwned, ChatShown, KillNumIn } kind = Always;
    int a = -1;  // plan, first chat row, or KillNum lower bound (exclusive)
    int b = -1;  // second chat row, or KillNum upper bound (inclusive)
};

// What else happens when the tag is gained.
enum class Extra { None, StopAttacking, Achieve14, Dies };

struct Choice {
    Cond cond;
    int tag;
    Extra extra = Extra::None;
};

// The tag a culture gains for n tags taken so far: the first choice that applies.
using Slot = std::vector<Choice>;

Choice Tag(int tag, Extra extra = Extra::None) {
    return {Cond{}, tag, extra};
}
Choice IfPlan(int plan, int tag) {
    return {Cond{Cond::PlanOwned, plan}, tag};
}
Choice IfChat(int row, int orRow, int tag) {
    return {Cond{Cond::ChatShown, row, orRow}, tag};
}
// lo < KillNum <= hi.
Choice IfKills(int lo, int hi, int tag, Extra extra = Extra::None) {
    return {Cond{Cond::KillNumIn, lo, hi}, tag, extra};
}

// Run(9, 3) gives three slots with the single unconditional tags 9, 10 and 11.
std::vector<Slot> Run(int first, int count) {
    std::vector<Slot> slots;
    for (int i = 0; i < count; ++i) slots.push_back({Tag(first + i)});
    return slots;
}

template <class... Slots>
std::vector<Slot> Then(std::vector<Slot> slots, Slots... more) {
    (slots.push_back(more), ...);
    return slots;
}

std::vector<Slot> Join(std::vector<Slot> a, const std::vector<Slot>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The tag sequences by culture ID.
const std::vector<std::vector<Slot>>& Sequences() {
    // Slots count from 0, and there are eight per culture, except for culture 8, which dies at
    // slot 3. If no choice of a slot applies, as for culture 1 at slot 3 while chat rows 2950,
    // 2960 and 2974 are all hidden, nothing is gained and the same slot is tried again next time.
    // In the last slot of culture 7, KillNum 4 gives tag 69, 5 to 7 give 68 and 8 gives 67.
    static const std::vector<std::vector<Slot>> table = {
        // 0
        Then(Run(0, 7), Slot{IfPlan(7, 7), IfPlan(8, 8)}),
        // 1
        Join(Then(Run(9, 3), Slot{IfChat(2960, -1, 12), IfChat(2950, 2974, 13)}), Run(14, 4)),
        // 2, 3
        Run(18, 8),
        Run(26, 8),
        // 4
        Then(Run(34, 7), Slot{Tag(41, Extra::StopAttacking)}),
        // 5
        Run(42, 8),
        // 6
        Join(Then(Run(50, 4), Slot{IfKills(5, INT_MAX, 54), Tag(55)}), Run(56, 3)),
        // 7
        Then(Join(Then(Run(59, 2), Slot{IfKills(INT_MIN, 2, 61), Tag(62)}), Run(63, 4)),
             Slot{IfKills(4, 7, 68), IfKills(INT_MIN, 4, 69), IfKills(7, INT_MAX, 67, Extra::Achieve14)}),
        // 8
        Then(Run(70, 3), Slot{Tag(73, Extra::Dies)}),
        // 9
        Then(Run(74, 7), Slot{IfKills(INT_MIN, 4, 81), Tag(82)}),
    };
    return table;
}

bool Applies(const DataManager& dm, const Cond& cond) {
    switch (cond.kind) {
        case Cond::Always:
            return true;
        case Cond::PlanOwned: {
            const auto& plans = dm.AllPlanItemInfo;
            return cond.a >= 0 && static_cast<std::size_t>(cond.a) < plans.size() &&
                   plans[static_cast<std::size_t>(cond.a)]->IsOwn;
        }
        case Cond::ChatShown: {
            const auto& rows = dm.AllChatItemInfo;
            auto shown = [&](int row) {
                return row >= 0 && static_cast<std::size_t>(row) < rows.size() &&
                       rows[static_cast<std::size_t>(row)] && rows[static_cast<std::size_t>(row)]->IsShow;
            };
            // An unused second row is -1, which shown() turns into false.
            return shown(cond.a) || shown(cond.b);
        }
        case Cond::KillNumIn:
            return dm.KillNum > cond.a && dm.KillNum <= cond.b;
    }
    return false;
}

}  // namespace

void DataManager::InitTag() {
    // Cultures hold copies of these tags, so rebuilding the map leaves tags already gained as they
    // were.
    AllTags.clear();
    for (const CultureTag& row : CultureTagDBModel::Instance().GetList()) {
        AllTags[row.ID] = Info_Tag{row.ID, ItemLists::Text(row.Title), row.ThreatIndex, row.AttackIndex,
                                   ItemLists::Text(row.Info)};
    }
}

void DataManager::ShowTagEvent(int CultureID, int CurTagCount) {
    const auto& table = Sequences();
    if (CultureID < 0 || static_cast<std::size_t>(CultureID) >= table.size())
        return;
    const auto& slots = table[static_cast<std::size_t>(CultureID)];
    if (CurTagCount < 0 || static_cast<std::size_t>(CurTagCount) >= slots.size())
        return;
    for (const Choice& choice : slots[static_cast<std::size_t>(CurTagCount)]) {
        if (!Applies(*this, choice.cond))
            continue;
        ShowTag(CultureID, choice.tag);
        Info_Culture& c = *AllCulture[static_cast<std::size_t>(CultureID)];
        switch (choice.extra) {
            case Extra::None:
                break;
            case Extra::StopAttacking:
                // Comes after ShowTag because that call may just have started an attack, which
                // this cancels; the panel is then refreshed again to match.
                c.IsAttacking = false;
                if (CurPanel())
                    CurPanel()->RefreshCulture();
                break;
            case Extra::Achieve14:
                TryShowAchieve(14);
                break;
            case Extra::Dies:
                // IsDead stops further tags in UpdataCultures, and clearing both flight flags
                // keeps a flight under way from arriving.
                c.IsDead = true;
                c.IsAttacking = false;
                c.IsUnderAttack = false;
                break;
        }
        return;
    }
}

void DataManager::ShowTag(int CultureIndex, int TagIndex) {
    if (CultureIndex < 0 || static_cast<std::size_t>(CultureIndex) >= AllCulture.size()) {
        engine::Log::Warning("ShowTag: culture " + std::to_string(CultureIndex) +
                             " is not in the culture table");
        return;
    }
    const auto tag = AllTags.find(TagIndex);
    if (tag == AllTags.end()) {
        engine::Log::Warning("ShowTag: tag " + std::to_string(TagIndex) + " of culture " +
                             std::to_string(CultureIndex) + " is not in the tag table; skipped");
        return;
    }
    Info_Culture& c = *AllCulture[static_cast<std::size_t>(CultureIndex)];
    const bool owned =
        std::any_of(c.CurTags.begin(), c.CurTags.end(), [&](const Info_Tag& t) { return t.ID == TagIndex; });
    // A tag already held changes no index, but the menu state, the panel refresh and the message
    // below still happen.
    if (!owned) {
        c.CurTags.push_back(tag->second);
        c.CurThreatIndex += tag->second.ThreatIndex;
        if (!c.IsAttacking) {
            c.CurAttackIndex += tag->second.AttackIndex;
            // The draw is compared with the summed index, so 0 never starts an attack and a higher
            // index makes one likelier.
            if (engine::Random::Range(0, 100) < c.CurAttackIndex) {
                AttackStart(c);
                c.CurAttackIndex = std::max(c.CurAttackIndex, 100);
            }
        }
    }
    // AttackStart above sets this to 2 only after a short delay, so the tag state 1 comes first
    // and doesn't overwrite the attack state.
    CurData->DeterMenuState = 1;
    CurData->ShowDeterTip = true;
    if (CurPanel())
        CurPanel()->RefreshCulture();
    AddChatImport("tx_SystemInput_2", ItemType::Item_SystemImport, 0, c.Name, tag->second.Title,
                  tag->second.Info);
}
