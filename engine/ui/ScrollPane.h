#pragma once
// ScrollPane: scrolling of a component's children inside its own box.
//
// The owner's children are the content; the view is the owner's box. Positions
// are in units of the owner: posY 0 shows the top of the content, posY =
// contentHeight - viewHeight shows its bottom. Dragging moves the content (when
// touchEffect is on), releasing keeps the drag velocity and slows down (inertia);
// in page mode the content settles on whole pages instead. Animated scrolls ease
// out over `Settings().scrollSeconds`.
//
// One scroll step (ScrollDown(1)) is `scrollStep` units, Settings().scrollStep
// by default. A pane is bottom-most when less than one unit of content is below
// the view. ScrollBottom keeps to the bottom while the content changes size (a
// virtual list measuring its last rows) for the rest of the scroll and the next
// frame, unless another scroll comes first; content added later is not followed.
#include "engine/ui/Types.h"

namespace engine::ui {

class Component;

enum class ScrollDirection { Vertical, Horizontal, Both };

class ScrollPane {
public:
    ScrollPane(Component& owner, ScrollDirection direction);

    ScrollDirection direction() const { return direction_; }
    Component& owner() const { return owner_; }

    float posX() const { return pos_.x; }
    float posY() const { return pos_.y; }
    void SetPosX(float x, bool animated = false);
    void SetPosY(float y, bool animated = false);
    // Fractions 0..1 of the scrollable range.
    float percX() const;
    float percY() const;
    void SetPercX(float value, bool animated = false);
    void SetPercY(float value, bool animated = false);

    float contentWidth() const { return content_.x; }
    float contentHeight() const { return content_.y; }
    float viewWidth() const;
    float viewHeight() const;
    // Set by the owner whenever its content changes size.
    void SetContentSize(float width, float height);

    void ScrollTop(bool animated = false);
    void ScrollBottom(bool animated = false);
    void ScrollLeft(float ratio = 1, bool animated = false);
    void ScrollRight(float ratio = 1, bool animated = false);
    void ScrollUp(float ratio = 1, bool animated = false);
    void ScrollDown(float ratio = 1, bool animated = false);
    // The whole of `rect` (owner content units) into view; with `setFirst` it goes to the top
    // (or left) edge of the view.
    void ScrollToView(Rect rect, bool animated = false, bool setFirst = false);
    bool IsBottomMost() const;
    bool IsRightMost() const;

    float scrollStep() const { return scrollStep_; }
    void SetScrollStep(float step) { scrollStep_ = step; }
    bool touchEffect() const { return touchEffect_; }
    void SetTouchEffect(bool on) { touchEffect_ = on; }
    bool pageMode() const { return pageMode_; }
    void SetPageMode(bool on) { pageMode_ = on; }
    // Page size: the view size.
    int currentPageX() const;
    int currentPageY() const;
    void SetCurrentPageX(int page, bool animated = false);
    void SetCurrentPageY(int page, bool animated = false);
    bool isDragging() const { return dragging_; }
    // True while an animated scroll or inertia moves the content.
    bool isMoving() const { return moving_; }

    // Driven by the owner.
    bool OnDrag(Vec2 start, Vec2 now);
    void OnDragEnd(Vec2 velocity);
    void OnWheel(float notches);
    void Update(float deltaSeconds);

private:
    Vec2 MaxPos() const;
    Vec2 Clamp(Vec2 p) const;
    void MoveTo(Vec2 target, bool animated);
    void Apply(Vec2 p);
    Vec2 PageTarget(Vec2 from, Vec2 velocity) const;

    Component& owner_;
    ScrollDirection direction_;
    Vec2 pos_;
    Vec2 content_;
    float scrollStep_;
    bool touchEffect_ = true;
    bool pageMode_ = false;
    bool dragging_ = false;
    bool moving_ = false;
    Vec2 dragStartPos_;
    Vec2 tweenFrom_, tweenTo_;
    float tweenTime_ = 0, tweenLength_ = 0;
    Vec2 velocity_;
    bool inertia_ = false;
    bool stickBottom_ = false;
    int stickFrames_ = 0;
};

}  // namespace engine::ui
