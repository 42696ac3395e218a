/*
 * Reacts when collection, log and star map entries are shown: it reports each as a task event and
 * unlocks the achievement tied to it. The three kinds share one event, kept apart by adding 100,
 * 300 or 200 to the index. LinkSideContent fills the slots through which tips, cultures, pop-ups
 * and attacks are reached, so it has to run before a script uses them. The handlers expect an
 * index that lies within their table.
 */
#include <string>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"
#include "game/ItemListSync.h"
#include "game/SideCommon.h"

namespace {

constexpr int kCollectShownAchieve = 23;
constexpr std::size_t kCollectsForAchieve = 5;

// Achievement of a collection entry, or -1.
int CollectAchieve(int index) {
    switch (index) {
        case 3:
            return 9;
        case 5:
            return 10;
        case 6:
            return 11;
        case 7:
            return 12;
        default:
            return -1;
    }
}

// Achievement of a star map entry, or -1.
int StarMapAchieve(int index) {
    switch (index) {
        case 5:
            return 3;
        case 13:
            return 4;
        case 17:
            return 6;
        default:
            return -1;
    }
}

}  // namespace

void DataManager::LinkSideContent() {
    // The slots capture `this`, so they are valid only while this object stays at its address.
    ShowAchieve = [this](int index) { UnlockAchieve(index); };
    UpdataCulture = [this] { UpdataCultures(); };
    // The qualified names bind to DataManager's own versions without virtual dispatch, so an
    // override would not be reached through these links.
    Links.ShowTip = [this](int index, bool show) { DataManager::ShowTip(index, show); };
    Links.ShowCulture = [this](int index, bool show) { DataManager::ShowCulture(index, show); };
    Links.ShowPopEvent = [this](int index) { DataManager::ShowPopEvent(index); };
    // The link carries an index while the method wants the culture itself, so the index is checked
    // and resolved here.
    Links.AttackStart = [this](int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= AllCulture.size()) {
            engine::Log::Warning("AttackStart: culture " + std::to_string(index) +
                                 " is not in the culture table");
            return;
        }
        AttackStart(*AllCulture[static_cast<std::size_t>(index)]);
    };
}

void DataManager::CollectShown(int index) {
    // The test is >= 0 because -1 alone means "no achievement". Entry 3, for example, unlocks
    // achievement 9 and is reported as task 103.
    if (const int achieve = CollectAchieve(index); achieve >= 0)
        TryShowAchieve(achieve);
    const auto& entry = AllCollectItemInfo[static_cast<std::size_t>(index)];
    Side::TrackTask(*this, "星之子收集", index + 100, entry->Title);
}

void DataManager::LoggerShown(int index) {
    Side::TrackTask(*this, "航行日志", index + 300, AllLoggerItemInfo[static_cast<std::size_t>(index)]->Title);
}

void DataManager::BeforeCollectAppend() {
    // The hook concerns the first entry only, so a list that already holds something ends the
    // matter.
    if (!CurCollectItemInfo.empty() || !OnFirstCollect)
        return;
    for (const auto& entry : AllCollectItemInfo) {
        // Shown but not yet in the current list means the entry is about to be appended. One such
        // entry is enough, so the hook fires at most once per call.
        if (entry->IsShow && !entry->IsInCur) {
            OnFirstCollect();
            return;
        }
    }
}

void DataManager::AfterCollectAppend() {
    // The comparison is strict: five entries are not enough, the sixth unlocks it.
    if (CurCollectItemInfo.size() > kCollectsForAchieve)
        TryShowAchieve(kCollectShownAchieve);
}

// The date is the live calendar of the record (DataManager keeps only a copy from start-up).
void DataManager::StarMapShown(int index, bool show) {
    const std::size_t i = static_cast<std::size_t>(index);
    // Zero-padded, so 7 March 2045 becomes "2045.03.07".
    const std::string date =
        engine::Format("{0:D4}.{1:D2}.{2:D2}", CurData->CurYear, CurData->CurMonth, CurData->CurDay);
    Item_StarMap& entry = *AllStarMapItemInfo[i];
    entry.CompleteTime = date;
    // The saved list can be shorter than the table; growing it to i + 1 slots makes the write
    // below valid.
    ItemLists::Extend(CurData->ItemStarMapUnlockedTime, i + 1, std::string());
    (*CurData->ItemStarMapUnlockedTime)[i] = date;
    // The date is stored for a hide as well, but only a show goes on to the achievement, the
    // progress count and the event.
    if (!show)
        return;
    if (const int achieve = StarMapAchieve(index); achieve >= 0)
        TryShowAchieve(achieve);
    CurData->CurStarMapProgress += 1;
    Side::TrackTask(*this, "航行星图", index + 200, entry.Title);
}
