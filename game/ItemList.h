#pragma once
#include <functional>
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
    // Builds the kind's full list from its table; true reuses the records.
    using Init = std::function<void(bool isRst)>;

    ItemList(ItemLists::Order order, Redraw redraw, Init init)
        : order_(order), redraw_(redraw), init_(std::move(init)) {}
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
    // After the record was reset: the visible list empties, the kind's init
    // builds the list again reusing the records, and the panel redraws.
    void Reset(ListPanel* panel) {
        Cur.clear();
        init_(true);
        RedrawOn(panel);
    }
    // After a revert: both lists empty and the kind's init builds them anew.
    void Reload() {
        Cur.clear();
        All.clear();
        init_(false);
    }
    // Record `index` of All; null (and a debug line naming `what`) when there
    // is no such record.
    Record* At(int index, const char* what) { return ItemLists::At(All, index, what); }

private:
    ItemLists::Order order_;
    Redraw redraw_;
    Init init_;
};
