/*
 * Implements the UI tree node: child ownership, look-ups, layout, gears, scrolling, hit testing
 * and drawing. A parent owns its children, and each child points back at it through a raw pointer
 * set on adding and cleared on removal. A resize travels down, as children follow the size
 * difference, while adding, moving or resizing a child makes a scrolling parent measure its
 * content again. Hit testing and drawing use the same child offset and both skip popups, but walk
 * the children in opposite directions.
 */
#include "engine/ui/Component.h"

#include <algorithm>
#include <deque>

#include "engine/ui/Painter.h"
#include "engine/ui/Root.h"

namespace engine::ui {

Component::Component(ComponentKind kind) : kind_(kind) {}

// Runs while the children and controllers still exist, as members are destroyed after this body.
// Derived parts are already gone, so virtual calls from here reach this class's versions.
Component::~Component() {
    Root::ForgetEverywhere(*this);
}

// ---------------------------------------------------------------- tree

Component& Component::AddChild(std::unique_ptr<Component> child) {
    return AddChildAt(std::move(child), NumChildren());
}

Component& Component::AddChildAt(std::unique_ptr<Component> child, int index) {
    // With three children, index 10 appends and -1 inserts at the back of the drawing order.
    index = std::clamp(index, 0, NumChildren());
    child->parent_ = this;
    // Taken before the move empties `child`. It stays valid when the vector grows, because only
    // the pointers move.
    Component& ref = *child;
    children_.insert(children_.begin() + index, std::move(child));
    if (scroll_)
        UpdateContentSize();
    return ref;
}

std::unique_ptr<Component> Component::RemoveChild(Component& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end())
        return nullptr;
    // Ownership must leave the vector before the erase, which would otherwise destroy the child.
    std::unique_ptr<Component> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

Component* Component::GetChildAt(int index) const {
    return index >= 0 && index < NumChildren() ? children_[static_cast<size_t>(index)].get() : nullptr;
}

int Component::GetChildIndex(const Component& child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child)
            return static_cast<int>(i);
    return -1;
}

Component* Component::GetChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name)
            return c.get();
    return nullptr;
}

// For "a.b" the first round looks up "a" and cuts the path to "b"; the second finds no dot and
// returns its result, found or null. A name that itself contains a dot cannot be reached this way.
Component* Component::GetChildByPath(std::string_view path) const {
    const Component* at = this;
    while (at) {
        size_t dot = path.find('.');
        Component* next = at->GetChild(path.substr(0, dot));
        if (dot == std::string_view::npos)
            return next;
        path.remove_prefix(dot + 1);
        at = next;
    }
    return nullptr;
}

// The queue makes the search go level by level. This component's own name is not tested.
Component* Component::FindDescendant(std::string_view name) const {
    std::deque<const Component*> queue{this};
    while (!queue.empty()) {
        const Component* c = queue.front();
        queue.pop_front();
        for (const auto& child : c->children_) {
            if (child->name_ == name)
                return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::vector<Component*> Component::GetChildrenWithNameContaining(std::string_view part) const {
    std::vector<Component*> out;
    for (const auto& c : children_)
        if (c->name_.find(part) != std::string::npos)
            out.push_back(c.get());
    return out;
}

// ---------------------------------------------------------------- flags and geometry

void Component::SetVisible(bool visible) {
    visible_ = visible;
}

void Component::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

bool Component::VisibleInTree() const {
    for (const Component* c = this; c; c = c->parent_)
        if (!c->visible_)
            return false;
    return true;
}

void Component::SetPosition(float x, float y) {
    rect_.x = x;
    rect_.y = y;
    if (parent_ && parent_->scroll_)
        parent_->UpdateContentSize();
}

void Component::SetSize(float width, float height) {
    width = std::max(0.0f, width);
    height = std::max(0.0f, height);
    if (width == rect_.w && height == rect_.h)
        return;
    const float oldW = rect_.w, oldH = rect_.h;
    rect_.w = width;
    rect_.h = height;
    // The new size must already be in rect_, because OnSizeChanged works out the difference from
    // it. The early return above spares the subtree when nothing changed.
    OnSizeChanged(oldW, oldH);
    if (parent_ && parent_->scroll_)
        parent_->UpdateContentSize();
}

void Component::OnSizeChanged(float oldWidth, float oldHeight) {
    const float dw = rect_.w - oldWidth, dh = rect_.h - oldHeight;
    for (const auto& c : children_) c->FollowParent(dw, dh);
    if (scroll_)
        UpdateContentSize();
}

// On each axis the first matching flag wins: size, then far edge, then centre. When the parent
// grows from 100 to 140 wide, a RelWidth child gets 40 wider, a RelRight child moves by 40 and a
// RelCenterX child by 20.
void Component::FollowParent(float dw, float dh) {
    float x = rect_.x, y = rect_.y, w = rect_.w, h = rect_.h;
    if (relations_ & RelWidth)
        w += dw;
    else if (relations_ & RelRight)
        x += dw;
    else if (relations_ & RelCenterX)
        x += dw / 2;
    if (relations_ & RelHeight)
        h += dh;
    else if (relations_ & RelBottom)
        y += dh;
    else if (relations_ & RelCenterY)
        y += dh / 2;
    // Written directly instead of through SetPosition, so a mere move does not make the parent
    // measure its content for each child; OnSizeChanged does that once after its loop.
    rect_.x = x;
    rect_.y = y;
    SetSize(w, h);
}

void Component::Center() {
    if (!parent_)
        return;
    SetPosition((parent_->width() - rect_.w) / 2, (parent_->height() - rect_.h) / 2);
}

Vec2 Component::ChildOffset() const {
    if (!scroll_)
        return {0, 0};
    return {-scroll_->posX(), -scroll_->posY()};
}

// Adds up positions and scroll offsets on the way to the top. Local x 5 in a child at 10, inside a
// topmost parent at 100 scrolled by 30, gives 5 + 10 - 30 + 100 = 85.
Vec2 Component::LocalToGlobal(Vec2 p) const {
    for (const Component* c = this; c; c = c->parent_) {
        p.x += c->rect_.x;
        p.y += c->rect_.y;
        if (c->parent_) {
            Vec2 o = c->parent_->ChildOffset();
            p.x += o.x;
            p.y += o.y;
        }
    }
    return p;
}

Vec2 Component::GlobalToLocal(Vec2 p) const {
    // The mapping only shifts points, so subtracting the global place of the local origin undoes
    // it.
    Vec2 origin = LocalToGlobal({0, 0});
    return {p.x - origin.x, p.y - origin.y};
}

// ---------------------------------------------------------------- events

void Component::FireClick() {
    if (onClick_) {
        // Calls a copy, so that a handler may replace or clear onClick_ without destroying the
        // function that is running.
        Handler h = onClick_;
        h(*this);
    }
}

void Component::FireTouchBegin() {
    if (onTouchBegin_) {
        Handler h = onTouchBegin_;
        h(*this);
    }
}

void Component::FireTouchEnd() {
    if (onTouchEnd_) {
        Handler h = onTouchEnd_;
        h(*this);
    }
}

// ---------------------------------------------------------------- controllers, transitions, gears

Controller& Component::AddController(std::string name, std::vector<std::string> pageNames) {
    // Names are not checked for duplicates; GetController returns the first match, so a later one
    // is reachable only by index.
    controllers_.push_back(std::make_unique<Controller>(*this, std::move(name), std::move(pageNames)));
    return *controllers_.back();
}

Controller* Component::GetController(std::string_view name) const {
    for (const auto& c : controllers_)
        if (c->Name() == name)
            return c.get();
    return nullptr;
}

Controller* Component::GetControllerAt(int index) const {
    return index >= 0 && index < NumControllers() ? controllers_[static_cast<size_t>(index)].get() : nullptr;
}

Transition& Component::AddTransition(std::string name) {
    transitions_.push_back(std::make_unique<Transition>(*this, std::move(name)));
    return *transitions_.back();
}

Transition* Component::GetTransition(std::string_view name) const {
    for (const auto& t : transitions_)
        if (t->Name() == name)
            return t.get();
    return nullptr;
}

Transition* Component::GetTransitionAt(int index) const {
    return index >= 0 && index < NumTransitions() ? transitions_[static_cast<size_t>(index)].get() : nullptr;
}

namespace {

// The controller of that name nearest above `c`.
const Controller* Resolve(const Component& c, const std::string& name) {
    // Starts at the parent, so a component's gears never follow its own controllers.
    for (const Component* p = c.Parent(); p; p = p->Parent())
        if (const Controller* ctrl = p->GetController(name))
            return ctrl;
    return nullptr;
}

}  // namespace

// Walks the whole subtree below this component with an explicit stack, since gears on deeper
// descendants may follow the controller too.
void Component::ApplyGears(const Controller& controller) {
    std::vector<Component*> stack;
    for (const auto& c : children_) stack.push_back(c.get());
    while (!stack.empty()) {
        Component* c = stack.back();
        stack.pop_back();
        for (const Gear& g : c->gears_) {
            // An equal name is not enough: a nested component may have its own controller of that
            // name, and the gears below it belong to that nearer one.
            if (g.controller != controller.Name() || Resolve(*c, g.controller) != &controller)
                continue;
            const int page = controller.selectedIndex();
            // With visiblePages {0, 2}, page 1 hides the component. This applies even when the
            // page has no entry in `pages`.
            if (!g.visiblePages.empty())
                c->SetVisible(std::count(g.visiblePages.begin(), g.visiblePages.end(), page) > 0);
            // A page without an entry, or an entry with an unset field, leaves the current value
            // in place; nothing returns to a default.
            auto it = g.pages.find(page);
            if (it == g.pages.end())
                continue;
            const Gear::Page& p = it->second;
            if (p.alpha)
                c->SetAlpha(*p.alpha);
            if (p.position)
                c->SetPosition(p.position->x, p.position->y);
            if (p.color)
                c->SetColor(*p.color);
            if (p.text)
                c->SetGearText(*p.text);
        }
        for (const auto& child : c->children_) stack.push_back(child.get());
    }
}

// ---------------------------------------------------------------- scrolling

void Component::EnableScroll(ScrollDirection direction) {
    // Calling this again replaces the pane with a new one.
    scroll_ = std::make_unique<ScrollPane>(*this, direction);
    UpdateContentSize();
}

void Component::UpdateContentSize() {
    if (!scroll_)
        return;
    // The extent is measured from 0, so children at negative positions do not enlarge it. Visible
    // children spanning 0 to 50 and 80 to 120 give 120.
    float w = 0, h = 0;
    for (const auto& c : children_) {
        if (!c->visible_)
            continue;
        w = std::max(w, c->rect_.x + c->rect_.w);
        h = std::max(h, c->rect_.y + c->rect_.h);
    }
    scroll_->SetContentSize(w, h);
}

// ---------------------------------------------------------------- hit testing and drawing

Component* Component::HitTest(Vec2 local) {
    if (!visible_ || alpha_ <= 0)
        return nullptr;
    // The far edges are excluded, so two boxes that touch never both claim a point.
    const bool inside = local.x >= 0 && local.y >= 0 && local.x < rect_.w && local.y < rect_.h;
    // Children scrolled out of the box must not be hit. Without a scroll pane, children that stick
    // out of the box can still be hit.
    if (scroll_ && !inside)
        return nullptr;
    // Turning touchable off shuts out the whole subtree, not just this component.
    if (touchable_) {
        const Vec2 o = ChildOffset();
        // The index is compared before it is decremented, so the unsigned counter runs 2, 1, 0 for
        // three children and stops.
        for (size_t i = children_.size(); i-- > 0;) {
            Component* c = children_[i].get();
            if (c->popup_)
                continue;
            // Undoes the shifts Draw makes: at y 20 with a scroll of 30, a child placed at 40 is
            // tested at 20 + 30 - 40 = 10.
            if (Component* hit = c->HitTest({local.x - o.x - c->rect_.x, local.y - o.y - c->rect_.y}))
                return hit;
        }
    }
    // A plain container without a handler of its own lets touches through to what is below,
    // unless it scrolls; everything else takes touches inside its box.
    if (!touchable_ || !inside)
        return nullptr;
    const bool takes = kind_ != ComponentKind::Component || onClick_ || onTouchBegin_ || scroll_;
    return takes ? this : nullptr;
}

void Component::Draw(Painter& painter) const {
    if (!visible_ || alpha_ <= 0)
        return;
    // Translation, alpha, greying and clipping carry over to the children, so the state is saved
    // here and restored at the end to keep them from the siblings drawn next.
    const Painter::State saved = painter.Save();
    painter.Translate({rect_.x, rect_.y});
    painter.MultiplyAlpha(alpha_);
    if (grayed_)
        painter.SetGrayed();
    // Drawn before the clip and the scroll offset, so the component's own picture neither scrolls
    // nor gets cut by its own box.
    DrawSelf(painter);
    if (scroll_)
        painter.Clip({0, 0, rect_.w, rect_.h});
    const Vec2 o = ChildOffset();
    painter.Translate(o);
    for (const auto& c : children_) {
        if (c->popup_)
            continue;
        // Tested after the offset is applied, because the child's rect is in that shifted space. A
        // culled child takes its whole subtree with it.
        if (scroll_ && painter.Culled({c->rect_.x, c->rect_.y, c->rect_.w, c->rect_.h}))
            continue;
        c->Draw(painter);
    }
    painter.Restore(saved);
}

}  // namespace engine::ui
