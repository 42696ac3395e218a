#pragma once
// Component: the node of the retained UI tree.
//
// Every component has a name, a position and size in its parent's units, the
// visible / alpha / touchable / greyed flags, an int `data` for renderers, an
// optional colour, and owns its children, controllers and transitions.
//
// Finding children (names repeat across owners, so every look-up is scoped):
//   GetChild(name)          the first DIRECT child with that name;
//   GetChildByPath("a.b.c") direct child a, its direct child b, its child c;
//   FindDescendant(name)    breadth-first through the whole subtree (nearest first);
//   GetChildAt(i)           by index in child order (draw order, back to front).
// Each returns null when nothing matches; nothing is created on a miss.
//
// Drawing order is child order; hit testing goes front to back and stops at the
// first touchable hit. A component that is invisible (or has alpha 0) is neither
// drawn nor hit; greyed components draw desaturated and take no clicks.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Controller.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Types.h"

namespace engine::ui {

class Painter;
class Root;

enum class ComponentKind {
    Component,  // plain container (also groups)
    Image,
    Graph,
    Text,
    Input,
    Loader,
    Button,
    Label,
    ProgressBar,
    Slider,
    List,
};

// What a controller page changes in one child: visibility on the listed pages,
// and per page optional alpha, position and colour. The controller is looked up
// by name on the child's parent, then further up.
struct Gear {
    std::string controller;
    std::vector<int> visiblePages;  // empty: visibility does not follow this controller
    struct Page {
        std::optional<float> alpha;
        std::optional<Vec2> position;
        std::optional<Color> color;
        std::optional<std::string> text;  // title of a button or label, text of a text
    };
    std::map<int, Page> pages;
};

class Component {
public:
    using Handler = std::function<void(Component& sender)>;

    explicit Component(ComponentKind kind = ComponentKind::Component);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    ComponentKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The "ui://…" address of the package item this component was made from; empty for parts
    // created inside another component.
    const std::string& ResourceURL() const { return url_; }
    void SetResourceURL(std::string url) { url_ = std::move(url); }

    // ---- tree
    Component* Parent() const { return parent_; }
    Component& AddChild(std::unique_ptr<Component> child);
    Component& AddChildAt(std::unique_ptr<Component> child, int index);
    // Detaches `child` and hands it back; null when it is not a child of this one.
    std::unique_ptr<Component> RemoveChild(Component& child);
    int NumChildren() const { return static_cast<int>(children_.size()); }
    Component* GetChildAt(int index) const;
    int GetChildIndex(const Component& child) const;  // -1 when not a child
    Component* GetChild(std::string_view name) const;
    Component* GetChildByPath(std::string_view dottedPath) const;
    Component* FindDescendant(std::string_view name) const;
    // Direct children whose name contains `part`, in child order.
    std::vector<Component*> GetChildrenWithNameContaining(std::string_view part) const;
    // Typed look-ups: null when missing or of another kind.
    template <class T>
    T* Get(std::string_view name) const {
        return dynamic_cast<T*>(GetChild(name));
    }
    template <class T>
    T* GetByPath(std::string_view dottedPath) const {
        return dynamic_cast<T*>(GetChildByPath(dottedPath));
    }
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }

    // ---- flags
    bool visible() const { return visible_; }
    void SetVisible(bool visible);
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool touchable() const { return touchable_; }
    void SetTouchable(bool touchable) { touchable_ = touchable; }
    bool grayed() const { return grayed_; }
    void SetGrayed(bool grayed) { grayed_ = grayed; }
    int data() const { return data_; }
    void SetData(int data) { data_ = data; }
    // Visible itself and through all its parents up to a root with no parent.
    bool VisibleInTree() const;

    // ---- geometry (parent units)
    float x() const { return rect_.x; }
    float y() const { return rect_.y; }
    float width() const { return rect_.w; }
    float height() const { return rect_.h; }
    Vec2 position() const { return {rect_.x, rect_.y}; }
    void SetX(float x) { SetPosition(x, rect_.y); }
    void SetY(float y) { SetPosition(rect_.x, y); }
    void SetPosition(float x, float y);
    // Resizes and moves the children that have relations to this component.
    void SetSize(float width, float height);
    // Centres the component in its parent.
    void Center();
    // How this component follows its parent's size (Relation flags).
    void SetRelations(uint32_t relations) { relations_ = relations; }
    uint32_t relations() const { return relations_; }
    // A point of this component's space in the space of the topmost ancestor.
    Vec2 LocalToGlobal(Vec2 local) const;
    Vec2 GlobalToLocal(Vec2 global) const;

    // ---- colour: the tint of images, graphs and loaders, the text colour of texts, the title
    // colour of buttons and labels. Plain components keep it without showing it.
    virtual Color color() const { return color_; }
    virtual void SetColor(Color color) { color_ = color; }

    // ---- events. Each setter replaces the earlier handler; an empty function removes it.
    void OnClick(Handler handler) { onClick_ = std::move(handler); }
    void ClearClick() { onClick_ = nullptr; }
    bool HasClick() const { return static_cast<bool>(onClick_); }
    void OnTouchBegin(Handler handler) { onTouchBegin_ = std::move(handler); }
    void OnTouchEnd(Handler handler) { onTouchEnd_ = std::move(handler); }

    // ---- controllers, transitions, gears
    Controller& AddController(std::string name, std::vector<std::string> pageNames);
    Controller* GetController(std::string_view name) const;
    int NumControllers() const { return static_cast<int>(controllers_.size()); }
    Controller* GetControllerAt(int index) const;
    Transition& AddTransition(std::string name);
    Transition* GetTransition(std::string_view name) const;
    int NumTransitions() const { return static_cast<int>(transitions_.size()); }
    Transition* GetTransitionAt(int index) const;
    void AddGear(Gear gear) { gears_.push_back(std::move(gear)); }
    const std::vector<Gear>& gears() const { return gears_; }
    // Re-applies the gears that follow `controller` (called by controllers on a page change).
    void ApplyGears(const Controller& controller);

    // ---- scrolling: with a scroll pane the children scroll inside this component's box and are
    // clipped to it. Lists always have one; other components get one from the package
    // ("overflow": "scroll") or from EnableScroll.
    ScrollPane* scrollPane() const { return scroll_.get(); }
    void EnableScroll(ScrollDirection direction);
    // Recomputes the scroll pane's content size from the children's bounds.
    virtual void UpdateContentSize();
    // Offset of the children inside this component (minus the scroll position).
    Vec2 ChildOffset() const;

    // ---- used by the toolkit itself
    // The child under `local` (this component's space) that takes touches, or this component,
    // or null. Children are tested front to back.
    virtual Component* HitTest(Vec2 local);
    // Per-frame step before drawing (scrolling, carets); children are updated by the root.
    virtual void Update(float deltaSeconds) { (void)deltaSeconds; }
    // Draws itself (not its children) at its place in the painter.
    virtual void DrawSelf(Painter& painter) const { (void)painter; }
    // Draws itself and its visible children.
    virtual void Draw(Painter& painter) const;
    // Pointer events delivered to the component that took the touch (and its ancestors,
    // innermost first, for scroll panes). Positions are global units. Return true to capture
    // the drag (the click is then cancelled).
    virtual bool OnDrag(Vec2 start, Vec2 now) {
        (void)start;
        (void)now;
        return false;
    }
    virtual void OnDragEnd(Vec2 velocity) { (void)velocity; }
    // The touch that went down on this component went down (true) or ended (false), at `global`.
    virtual void OnPressed(bool down, Vec2 global) {
        (void)down;
        (void)global;
    }
    void FireClick();
    void FireTouchBegin();
    void FireTouchEnd();
    // Controllers may be copied onto a fresh object of the same item; text gears re-apply through this.
    virtual void SetGearText(const std::string& text) { (void)text; }
    // A popup shown by the root is drawn there instead of in its parent.
    bool IsPopup() const { return popup_; }
    void SetPopup(bool popup) { popup_ = popup; }

protected:
    virtual void OnSizeChanged(float oldWidth, float oldHeight);
    Rect rect_;

private:
    void FollowParent(float dw, float dh);

    ComponentKind kind_;
    std::string name_;
    std::string url_;
    Component* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> children_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    std::vector<Gear> gears_;
    std::unique_ptr<ScrollPane> scroll_;
    Handler onClick_, onTouchBegin_, onTouchEnd_;
    Color color_;
    float alpha_ = 1;
    int data_ = 0;
    uint32_t relations_ = RelNone;
    bool visible_ = true;
    bool touchable_ = true;
    bool grayed_ = false;
    bool popup_ = false;
};

}  // namespace engine::ui
