#pragma once
// List: items laid out in a column, a row, or horizontal pages, inside a scroll pane.
//
// Plain lists own their items as children (from the package, or AddItemFromPool).
// Virtual lists create only the items in view (plus one spare line each side): the
// item provider gives each index's item address (the default item when there is no
// provider or it returns ""), the item renderer fills an item object for an index,
// and items that leave the view go back to a pool kept per address, to be re-rendered
// for another index. Recycled items keep whatever the renderer set last (alpha,
// controllers, handlers), so a renderer sets everything it relies on.
//
// Item sizes: each item keeps the size of its package component; a virtual list
// measures an index whenever it renders it and keeps that size for the index, so
// rows may differ in height (the renderer may resize the item, e.g. to fit a text).
// Rows never rendered count with the first measured size.
//
// Children of a virtual list are its live items, in index order; GetChildAt walks them
// and ChildIndexToItemIndex gives an item's index.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Component.h"

namespace engine::ui {

enum class ListLayout { Column, Row, Pages };

class List : public Component {
public:
    using ItemRenderer = std::function<void(int index, Component& item)>;
    using ItemProvider = std::function<std::string(int index)>;

    List();
    ~List() override;

    ListLayout layout() const { return layout_; }
    void SetLayout(ListLayout layout);
    float lineGap() const { return lineGap_; }
    void SetLineGap(float gap);
    // The item address used when there is no provider (a "ui://…" address).
    const std::string& defaultItem() const { return defaultItem_; }
    void SetDefaultItem(std::string url) { defaultItem_ = std::move(url); }

    // ---- plain lists
    // An item of that address (the default one when empty): from the pool, or new.
    Component* AddItemFromPool(const std::string& url = "");
    void RemoveChildrenToPool();

    // ---- virtual mode
    // Switches to virtual mode; the current children go into the pool of their address.
    void SetVirtual();
    bool isVirtual() const { return virtual_; }
    // Never used by the game; kept as a switch that must stay off.
    void SetLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    void SetItemRenderer(ItemRenderer renderer) { renderer_ = std::move(renderer); }
    void SetItemProvider(ItemProvider provider) { provider_ = std::move(provider); }
    bool HasItemRenderer() const { return static_cast<bool>(renderer_); }
    int numItems() const;
    // Sets the item count (virtual lists) and re-renders the items in view.
    void SetNumItems(int count);
    // Re-renders every item in view. Sizes of rows out of view stay as last measured; each row
    // is measured again whenever it is rendered.
    void RefreshVirtualList();

    int ChildIndexToItemIndex(int childIndex) const;
    int ItemIndexToChildIndex(int itemIndex) const;  // -1 when the item is not live
    // The first item (index) whose box is at least partly in view; -1 when the list is empty.
    int GetFirstChildInView() const;
    // Scrolls the item `index` into view; `setFirst` puts it at the top (left) edge.
    void ScrollToView(int index, bool animated = false, bool setFirst = false);
    // Items in the pools, live items: what the list has created in total.
    int PooledCount() const;
    int CreatedCount() const { return created_; }

    void UpdateContentSize() override;
    void Update(float deltaSeconds) override;

protected:
    void OnSizeChanged(float oldWidth, float oldHeight) override;

private:
    struct Slot {
        Component* item = nullptr;
        std::string url;
    };
    std::unique_ptr<Component> TakeFromPool(const std::string& url);
    void ReturnToPool(std::unique_ptr<Component> item);
    std::string AddressOf(int index) const;
    // The address in its "ui://<package id><item id>" form, as items carry it.
    const std::string& Canonical(const std::string& url) const;
    float Extent(int index) const;  // height of a column row, width of a row item / page
    void PlaceFlat();
    void SyncVirtual(bool forceRender);
    Rect ItemRect(int index) const;
    void RebuildOffsets() const;

    ListLayout layout_ = ListLayout::Column;
    float lineGap_ = 0;
    std::string defaultItem_;
    bool virtual_ = false;
    bool loop_ = false;
    int numItems_ = 0;
    int created_ = 0;
    ItemRenderer renderer_;
    ItemProvider provider_;
    std::unordered_map<std::string, std::vector<std::unique_ptr<Component>>> pools_;
    // Virtual mode: measured extent per index (-1 unknown), prefix offsets, live items.
    std::vector<float> extents_;
    mutable std::vector<float> offsets_;
    mutable bool offsetsDirty_ = true;
    int firstLive_ = 0;
    std::vector<Slot> live_;
    float defaultExtent_ = -1;
    bool syncing_ = false;
    mutable std::unordered_map<std::string, std::string> canonical_;
};

}  // namespace engine::ui
