#pragma once
#include <memory>
#include <vector>

#include "game/ItemListSync.h"
#include "game/ListPanel.h"

// One list kind of DataManager (plans, upgrades, buildings, chat, collections,
// logs): the full list built from the table (All), the visible list the panel
// shows (Cur), and the flag that asks the next list update to bring Cur in
// line with the records' IsShow (NeedRefresh). What a kind builds from its
// table and what showing one of its rows does stay with the kind; the list
// mechanics are here once.
template <class Record, class Visible = Record>
class ItemList {
public:
    using Redraw = void (ListPanel::*)();

    ItemList(ItemLists::Order order, Redraw redraw) : order_(order), redraw_(redraw) {}
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;

    std::vector<std::shared_ptr<Record>> All;
    std::vector<std::shared_ptr<Visible>> Cur;
    bool NeedRefresh = true;

    // Moves records between All and Cur so that Cur holds exactly the shown
    // records, in the kind's order; asks `panel` to redraw when anything moved.
    bool Sync(ListPanel* panel) {
        const bool moved = ItemLists::Sync(All, Cur, order_);
        if (moved)
            RedrawOn(panel);
        return moved;
    }
    // Sync, and the flag is cleared.
    void Refresh(ListPanel* panel) {
        Sync(panel);
        NeedRefresh = false;
    }
    // Asks `panel` (none: nothing) to redraw this list.
    void RedrawOn(ListPanel* panel) const {
        if (panel)
            (panel->*redraw_)();
    }
    // After the record was reset: the visible list empties, `init(true)` builds
    // the list again reusing the records, and the panel redraws.
    template <class Init>
    void Reset(ListPanel* panel, Init init) {
        Cur.clear();
        init(true);
        RedrawOn(panel);
    }
    // After a revert: both lists empty and `init(false)` builds them anew.
    template <class Init>
    void Reload(Init init) {
        Cur.clear();
        All.clear();
        init(false);
    }
    // Record `index` of All; null (and a debug line naming `what`) when there
    // is no such record.
    Record* At(int index, const char* what) { return ItemLists::At(All, index, what); }

private:
    ItemLists::Order order_;
    Redraw redraw_;
};
