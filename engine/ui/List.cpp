/*
 * Lays out children in a column, a row or pages, either as plain children or as a virtual list
 * that keeps just the items near the view. In virtual mode SyncVirtual does the work: it finds the
 * index range from the scroll position and the item offsets, swaps items through pools keyed by
 * URL, runs the renderer and measures the results, which in turn correct the offsets. Changes that
 * move items set offsetsDirty_, and RebuildOffsets recomputes when the offsets are next needed.
 * Plain mode works on the child list directly.
 */
#include "engine/ui/List.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/ui/Package.h"

namespace engine::ui {

namespace {

// Extent of an index that was never measured, before any item was.
constexpr float kUnmeasuredExtent = 100;

}  // namespace

// Scrolling is enabled from the start because the other methods use scrollPane() without checking
// it.
List::List() : Component(ComponentKind::List) {
    EnableScroll(ScrollDirection::Vertical);
}

List::~List() = default;

void List::SetLayout(ListLayout layout) {
    layout_ = layout;
    EnableScroll(layout == ListLayout::Column ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
    scrollPane()->SetPageMode(layout == ListLayout::Pages);
    offsetsDirty_ = true;
    // The forced pass renders and measures the live items again, since the extent may now be the
    // width instead of the height.
    if (virtual_)
        SyncVirtual(true);
    else
        PlaceFlat();
}

void List::SetLineGap(float gap) {
    lineGap_ = gap;
    offsetsDirty_ = true;
    // A virtual list takes the new gap into account at its next sync, for instance from Update.
    if (!virtual_)
        PlaceFlat();
}

// ---------------------------------------------------------------- pools

std::unique_ptr<Component> List::TakeFromPool(const std::string& url) {
    auto it = pools_.find(url);
    if (it != pools_.end() && !it->second.empty()) {
        // The item returned last is reused first. It still carries its earlier content, so the
        // renderer has to set everything that differs between items.
        std::unique_ptr<Component> item = std::move(it->second.back());
        it->second.pop_back();
        return item;
    }
    std::unique_ptr<Component> item = CreateObjectFromURL(url);
    if (!item) {
        engine::Log::Debug("list " + Name() + ": no item at \"" + url + "\"");
        return nullptr;
    }
    // Counts items that were built, not those reused from a pool.
    ++created_;
    return item;
}

void List::ReturnToPool(std::unique_ptr<Component> item) {
    if (!item)
        return;
    // The key is copied out before the item is moved. An item is found again only under this same
    // spelling, which is why requested URLs pass through Canonical first.
    std::string url = item->ResourceURL();
    pools_[url].push_back(std::move(item));
}

int List::PooledCount() const {
    int n = 0;
    for (const auto& [url, items] : pools_) n += static_cast<int>(items.size());
    return n;
}

Component* List::AddItemFromPool(const std::string& url) {
    std::unique_ptr<Component> item = TakeFromPool(Canonical(url.empty() ? defaultItem_ : url));
    if (!item)
        return nullptr;
    Component& added = AddChild(std::move(item));
    PlaceFlat();
    return &added;
}

void List::RemoveChildrenToPool() {
    while (NumChildren() > 0) ReturnToPool(RemoveChild(*GetChildAt(NumChildren() - 1)));
    // The slots hold plain pointers to children that have just gone to the pool. A virtual list
    // keeps its item count, so the next sync fills the view again.
    live_.clear();
    UpdateContentSize();
}

// ---------------------------------------------------------------- plain layout

void List::PlaceFlat() {
    float at = 0;
    for (int i = 0; i < NumChildren(); ++i) {
        Component* c = GetChildAt(i);
        // A hidden child takes neither space nor gap. In a column with gap 5 and heights 20, 30
        // (hidden) and 40, the third child lands at 25.
        if (!c->visible())
            continue;
        switch (layout_) {
        case ListLayout::Column:
            c->SetPosition(c->x(), at);
            at += c->height() + lineGap_;
            break;
        case ListLayout::Row:
            c->SetPosition(at, c->y());
            at += c->width() + lineGap_;
            break;
        case ListLayout::Pages:
            c->SetPosition(at, c->y());
            // A page is as wide as the list whatever the child's width, and the line gap does not
            // apply.
            at += width();
            break;
        }
    }
    UpdateContentSize();
}

// ---------------------------------------------------------------- virtual mode

void List::SetVirtual() {
    if (virtual_)
        return;
    virtual_ = true;
    while (NumChildren() > 0) ReturnToPool(RemoveChild(*GetChildAt(NumChildren() - 1)));
    // The former children wait in the pool and can serve as the first virtual items once
    // SetNumItems gives a count.
    offsetsDirty_ = true;
    UpdateContentSize();
}

int List::numItems() const {
    return virtual_ ? numItems_ : NumChildren();
}

void List::SetNumItems(int count) {
    count = std::max(0, count);
    if (!virtual_) {
        // A plain list gets or loses default items.
        while (NumChildren() > count) ReturnToPool(RemoveChild(*GetChildAt(NumChildren() - 1)));
        // Stops when no item can be made; otherwise the child count would never reach the target
        // and the loop would not end.
        while (NumChildren() < count)
            if (!AddItemFromPool())
                break;
        if (renderer_)
            for (int i = 0; i < NumChildren(); ++i) renderer_(i, *GetChildAt(i));
        PlaceFlat();
        return;
    }
    numItems_ = count;
    // Indexes that remain keep their measured extent; new ones get -1, which means not measured
    // yet.
    extents_.resize(static_cast<size_t>(count), -1.0f);
    offsetsDirty_ = true;
    SyncVirtual(true);
}

void List::RefreshVirtualList() {
    if (!virtual_) {
        // Setting the unchanged count adds and removes nothing, but runs the renderer over the
        // children and places them again.
        SetNumItems(NumChildren());
        return;
    }
    SyncVirtual(true);
}

const std::string& List::Canonical(const std::string& url) const {
    auto it = canonical_.find(url);
    if (it == canonical_.end()) {
        const Package* package = PackageOfURL(url);
        std::string full = package ? package->CanonicalURL(url) : url;
        // The result is cached, also when no package was found and the URL stands for itself.
        it = canonical_.emplace(url, full.empty() ? url : full).first;
    }
    return it->second;
}

std::string List::AddressOf(int index) const {
    // The provider is asked again for live items in range on each sync pass, so it should be cheap
    // and give the same answer for unchanged data. An empty answer selects the default item.
    if (provider_) {
        std::string url = provider_(index);
        if (!url.empty())
            return Canonical(url);
    }
    return Canonical(defaultItem_);
}

float List::Extent(int index) const {
    if (layout_ == ListLayout::Pages)
        return width();
    const float e = extents_[static_cast<size_t>(index)];
    if (e >= 0)
        return e;
    // Unmeasured items borrow the first extent ever measured. Before that they count as 100; once
    // an item of 40 has been measured, the others are taken as 40.
    return defaultExtent_ >= 0 ? defaultExtent_ : kUnmeasuredExtent;
}

void List::RebuildOffsets() const {
    if (!offsetsDirty_ && offsets_.size() == static_cast<size_t>(numItems_) + 1)
        return;
    // There is one entry more than items: the last is the total length, without a gap after the
    // last item. Extents 40, 40 and 60 with gap 10 give 0, 50, 100 and 160.
    offsets_.resize(static_cast<size_t>(numItems_) + 1);
    const float gap = layout_ == ListLayout::Pages ? 0 : lineGap_;
    float at = 0;
    for (int i = 0; i < numItems_; ++i) {
        offsets_[static_cast<size_t>(i)] = at;
        at += Extent(i) + (i + 1 < numItems_ ? gap : 0);
    }
    offsets_[static_cast<size_t>(numItems_)] = at;
    offsetsDirty_ = false;
}

// Reads the offsets as they are, so RebuildOffsets has to run before it.
Rect List::ItemRect(int index) const {
    const float at = offsets_[static_cast<size_t>(index)];
    const float e = Extent(index);
    if (layout_ == ListLayout::Column)
        return {0, at, width(), e};
    return {at, 0, e, height()};
}

void List::UpdateContentSize() {
    if (!virtual_) {
        Component::UpdateContentSize();
        return;
    }
    // The children cover just the part near the view, so the size of the whole content comes from
    // the offsets.
    RebuildOffsets();
    const float total = offsets_.empty() ? 0 : offsets_.back();
    if (layout_ == ListLayout::Column)
        scrollPane()->SetContentSize(width(), total);
    else
        scrollPane()->SetContentSize(total, height());
}

void List::SyncVirtual(bool forceRender) {
    // Code run during a sync can lead back here, such as a renderer that calls RefreshVirtualList;
    // that inner call returns at once.
    if (!virtual_ || syncing_)
        return;
    syncing_ = true;
    const bool column = layout_ == ListLayout::Column;
    // Items measured during a pass move the ones after them; a second pass places those.
    for (int pass = 0; pass < 3; ++pass) {
        RebuildOffsets();
        UpdateContentSize();
        const float pos = column ? scrollPane()->posY() : scrollPane()->posX();
        const float view = column ? height() : width();
        // This empty range stays when there are no items, and the live ones then go back to the
        // pool.
        int first = 0, last = -1;
        if (numItems_ > 0) {
            // With offsets 0, 50, 100, 150 and 200, position 60 and view 80, upper_bound stops at
            // index 2, so first is 1, and lower_bound of 140 stops at index 3. The spare items
            // below widen 1-3 to 0-4. The search leaves out the final entry, which is the total
            // and not an item.
            auto lo = std::upper_bound(offsets_.begin(), offsets_.end() - 1, pos);
            first = std::max(0, static_cast<int>(lo - offsets_.begin()) - 1);
            auto hi = std::lower_bound(offsets_.begin(), offsets_.end() - 1, pos + view);
            last = std::min(numItems_ - 1, static_cast<int>(hi - offsets_.begin()));
            // One spare item on each side, so a drag shows no gap before the next sync.
            first = std::max(0, first - 1);
            last = std::min(numItems_ - 1, last + 1);
        }
        std::vector<Slot> keep;
        std::vector<Slot> next(static_cast<size_t>(std::max(0, last - first + 1)));
        // Items that left the range or whose URL changed are returned before new ones are fetched,
        // so this same pass can reuse them.
        for (size_t s = 0; s < live_.size(); ++s) {
            const int index = firstLive_ + static_cast<int>(s);
            Slot& slot = live_[s];
            if (!slot.item)
                continue;
            const bool inRange = index >= first && index <= last && index < numItems_;
            if (inRange && slot.url == AddressOf(index)) {
                next[static_cast<size_t>(index - first)] = slot;
            } else {
                ReturnToPool(RemoveChild(*slot.item));
            }
        }
        bool measuredChange = false;
        for (int index = first; index <= last; ++index) {
            Slot& slot = next[static_cast<size_t>(index - first)];
            const bool fresh = slot.item == nullptr;
            if (fresh) {
                slot.url = AddressOf(index);
                std::unique_ptr<Component> item = TakeFromPool(slot.url);
                // The slot stays empty and is tried again at the next pass or sync.
                if (!item)
                    continue;
                slot.item = &AddChild(std::move(item));
            }
            if (fresh || forceRender) {
                if (renderer_)
                    renderer_(index, *slot.item);
                // Measured after the renderer has run, because filling an item can change its
                // size.
                const float e = column ? slot.item->height() : slot.item->width();
                if (layout_ != ListLayout::Pages && extents_[static_cast<size_t>(index)] != e) {
                    extents_[static_cast<size_t>(index)] = e;
                    if (defaultExtent_ < 0)
                        defaultExtent_ = e;
                    measuredChange = true;
                }
            }
        }
        live_ = std::move(next);
        // Set together with live_: slot s belongs to item firstLive_ + s.
        firstLive_ = first;
        if (measuredChange) {
            offsetsDirty_ = true;
            // ItemRect below needs the corrected offsets to place the items of this pass.
            RebuildOffsets();
        }
        for (int index = first; index <= last; ++index) {
            Component* item = live_[static_cast<size_t>(index - first)].item;
            if (!item)
                continue;
            const Rect r = ItemRect(index);
            if (column)
                item->SetPosition(item->x(), r.y);
            else
                item->SetPosition(r.x, item->y());
        }
        // Later passes render just the items that newly came into range; the others are already up
        // to date.
        forceRender = false;
        if (!measuredChange)
            break;
    }
    // Children in index order, so GetChildAt walks the live items from the first.
    int at = 0;
    for (const Slot& slot : live_) {
        if (!slot.item)
            continue;
        // The children before this position are already in order, so one move puts the right item
        // here. A freshly taken item can otherwise sit behind items with higher indexes.
        if (GetChildAt(at) != slot.item)
            AddChildAt(RemoveChild(*slot.item), at);
        ++at;
    }
    UpdateContentSize();
    syncing_ = false;
}

int List::ChildIndexToItemIndex(int childIndex) const {
    if (!virtual_)
        return childIndex;
    const Component* child = GetChildAt(childIndex);
    // Searched instead of computed, because a slot without an item has no child and shifts the
    // numbering.
    for (size_t s = 0; s < live_.size(); ++s)
        if (live_[s].item == child && child)
            return firstLive_ + static_cast<int>(s);
    return -1;
}

int List::ItemIndexToChildIndex(int itemIndex) const {
    if (!virtual_)
        return itemIndex >= 0 && itemIndex < NumChildren() ? itemIndex : -1;
    const int s = itemIndex - firstLive_;
    // An item outside the live range, or one that could not be created, has no child.
    if (s < 0 || s >= static_cast<int>(live_.size()) || !live_[static_cast<size_t>(s)].item)
        return -1;
    return GetChildIndex(*live_[static_cast<size_t>(s)].item);
}

int List::GetFirstChildInView() const {
    const bool column = layout_ == ListLayout::Column;
    const ScrollPane& pane = *scrollPane();
    if (layout_ == ListLayout::Pages)
        return numItems() > 0 ? std::clamp(pane.currentPageX(), 0, numItems() - 1) : -1;
    const float pos = column ? pane.posY() : pane.posX();
    if (!virtual_) {
        for (int i = 0; i < NumChildren(); ++i) {
            const Component* c = GetChildAt(i);
            const float end = column ? c->y() + c->height() : c->x() + c->width();
            // An item with half a pixel or less still showing counts as scrolled past: one ending
            // at 100 is skipped at position 99.6.
            if (c->visible() && end > pos + 0.5f)
                return i;
        }
        return -1;
    }
    if (numItems_ == 0)
        return -1;
    RebuildOffsets();
    // In virtual mode the result is an item index, not a child index. The binary search finds the
    // last item starting at or before the position; the walk moves on if the position is already
    // in the gap after it.
    for (int i = std::max(0, static_cast<int>(std::upper_bound(offsets_.begin(), offsets_.end() - 1, pos) -
                                              offsets_.begin()) -
                                     1);
         i < numItems_; ++i)
        if (offsets_[static_cast<size_t>(i)] + Extent(i) > pos + 0.5f)
            return i;
    return numItems_ - 1;
}

void List::ScrollToView(int index, bool animated, bool setFirst) {
    if (index < 0 || index >= numItems())
        return;
    if (layout_ == ListLayout::Pages) {
        scrollPane()->SetCurrentPageX(index, animated);
    } else if (virtual_) {
        // Rows measured on the way change the offsets; a jump is corrected until the row sits still.
        for (int pass = 0; pass < 3; ++pass) {
            RebuildOffsets();
            const Rect before = ItemRect(index);
            scrollPane()->ScrollToView(before, animated, setFirst);
            // An animated scroll is not corrected here; the items on its way are synced by Update
            // as the position moves.
            if (animated)
                break;
            // This renders and measures the rows around the target. If row 10 was expected at 400
            // with rows of 40 and the row before it turns out 60 high, it now sits at 420, and the
            // next pass scrolls there.
            SyncVirtual(false);
            RebuildOffsets();
            const Rect after = ItemRect(index);
            if (after.x == before.x && after.y == before.y && after.w == before.w && after.h == before.h)
                break;
        }
    } else {
        const Component* c = GetChildAt(index);
        scrollPane()->ScrollToView({c->x(), c->y(), c->width(), c->height()}, animated, setFirst);
    }
    if (virtual_)
        SyncVirtual(false);
}

void List::OnSizeChanged(float oldWidth, float oldHeight) {
    Component::OnSizeChanged(oldWidth, oldHeight);
    // A page's extent is the list's width, so a resize moves the pages.
    offsetsDirty_ = true;
    if (virtual_)
        SyncVirtual(false);
    else
        PlaceFlat();
}

void List::Update(float deltaSeconds) {
    (void)deltaSeconds;
    // Follows the scroll position by polling. Without forcing, items that stay in range are placed
    // but not rendered again.
    if (virtual_)
        SyncVirtual(false);
}

}  // namespace engine::ui
