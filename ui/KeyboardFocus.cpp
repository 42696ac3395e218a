// Keyboard navigation of the panel's windows: a focus ring over one button of the top window,
// moved with Tab and the arrow keys, pressed with Enter or Space; Escape closes the window.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/UIManager.h"
#include "engine/ui/InputEvent.h"
#include "engine/ui/Package.h"
#include "engine/ui/Root.h"
#include "ui/PanelWidgets.h"
#include "ui/PanelWindows.h"
#include "ui/Panel_GameMain.h"

using namespace panelui;
using engine::ui::Component;
using engine::ui::Key;

namespace {

// Lets the panel be used by keyboard: the root's key handler calls OnKey, which moves the focus,
// clicks the focused button or cancels the top window. Each action asks TopWindow and, for the
// focus, Focusable again, so the list of buttons is never kept between keys. What is kept is
// focused_ with its window focusWindow_; the button may be gone by the next call, so the pointer
// is compared with the fresh list before it is used. Update does this check as well and then lays
// the ring around the button.
constexpr float kRingPad = 6.0f;
// Buttons whose centres lie within one band of this height are one row, read left to right.
constexpr float kRowBand = 48.0f;

// The settings page's own small dialogs: while one is open its two buttons are all there is.
constexpr std::pair<const char*, const char*> kSettingDialogs[] = {
    {"btn_CancelRst", "btn_ConfirmRst"},
    {"btn_CancelRename", "btn_ConfirmRename"},
    {"btn_CancelSave", "btn_ConfirmSave"},
};

// What Escape presses in a window, the first one shown.
constexpr const char* kCancelButtons[] = {"btn_CancelRst", "btn_CancelRename", "btn_CancelSave", "btn_Close",
                                          "btn_Return"};

bool Pressable(const Component& c) {
    return c.Kind() == engine::ui::ComponentKind::Button || c.HasClick();
}

// Walks the tree depth first; a hidden, untouchable or fully transparent component takes its whole
// subtree out. A button that is taken ends the descent, while a grayed or empty one is passed over
// and its children are still searched.
void Collect(Component& c, float width, float height, std::vector<Component*>& out) {
    if (!c.visible() || !c.touchable() || c.alpha() <= 0.0f)
        return;
    if (Pressable(c) && !c.grayed() && c.width() > 0 && c.height() > 0) {
        const engine::ui::Vec2 a = c.LocalToGlobal({0, 0});
        const engine::ui::Vec2 b = c.LocalToGlobal({c.width(), c.height()});
        // Partly visible is enough; only what lies wholly outside the screen is left out.
        if (b.x > 0 && b.y > 0 && a.x < width && a.y < height)
            out.push_back(&c);
        return;
    }
    for (int i = 0; i < c.NumChildren(); ++i) Collect(*c.GetChildAt(i), width, height, out);
}

// Asks for visibility in the whole tree, so a button inside a hidden dialog does not count as
// shown.
Component* ShownButton(const Component* window, const char* name) {
    Component* button = window ? FindAny(window, name) : nullptr;
    return button && button->VisibleInTree() && button->touchable() && !button->grayed() ? button : nullptr;
}

}  // namespace

std::vector<Component*> KeyboardFocus::Focusable(const Component& window) {
    std::vector<Component*> out;
    // Both buttons must be shown for a dialog to take over. Cancel stands first, so the first Tab
    // lands on it.
    for (const auto& [cancel, confirm] : kSettingDialogs) {
        Component* no = ShownButton(&window, cancel);
        Component* yes = ShownButton(&window, confirm);
        if (no && yes)
            return {no, yes};
    }
    // The outermost ancestor gives the screen size against which Collect tests the corners.
    const Component* top = &window;
    while (top->Parent()) top = top->Parent();
    for (int i = 0; i < window.NumChildren(); ++i)
        Collect(*window.GetChildAt(i), top->width(), top->height(), out);
    // Centres at 100 and 140 both fall into band 2 and form one row; 150 falls into band 3.
    // Comparing fixed bands, not distances, keeps the order consistent for the sort, as "close to"
    // would not carry over from one pair to the next.
    const auto row = [](const Component* c) {
        return std::floor(c->LocalToGlobal({c->width() / 2, c->height() / 2}).y / kRowBand);
    };
    std::stable_sort(out.begin(), out.end(), [&row](const Component* a, const Component* b) {
        const float ra = row(a), rb = row(b);
        if (ra != rb)
            return ra < rb;
        return a->LocalToGlobal({0, 0}).x < b->LocalToGlobal({0, 0}).x;
    });
    return out;
}

void KeyboardFocus::Bind() {
    Component* root = panel_.CMP;
    if (!root)
        return;
    engine::ui::Package* package = engine::ui::GetPackage("MainPackage");
    // A ring already on the root is reused, so binding again adds no second one.
    ring_ = root->GetChild("img_FocusRing");
    if (!ring_ && package && package->HasComponent("Img_FocusRing")) {
        std::unique_ptr<Component> ring = package->CreateObject("Img_FocusRing");
        ring->SetName("img_FocusRing");
        // The ring lies over the button, so it must not take the clicks meant for it; this also
        // keeps it out of Collect.
        ring->SetTouchable(false);
        ring_ = &root->AddChild(std::move(ring));
    }
    Show(ring_, false);
    UIManager::Instance().Root().SetKeyHandler([this](const engine::ui::KeyEvent& event) { return OnKey(event); });
}

Component* KeyboardFocus::TopWindow() const {
    Component* root = panel_.CMP;
    if (!root)
        return nullptr;
    // Pop-ups are drawn above everything; then the windows on the root, the last one on top.
    for (int i = root->NumChildren() - 1; i >= 0; --i)
        if (Component* c = root->GetChildAt(i); c->IsPopup() && c->visible())
            return c;
    // Goes backwards because later children are drawn over earlier ones.
    for (int i = root->NumChildren() - 1; i >= 0; --i) {
        Component* c = root->GetChildAt(i);
        const std::string_view name = c->Name();
        if (c->visible() && c->alpha() > 0.0f && (name.starts_with("win_") || name.starts_with("Win_")))
            return c;
    }
    // The settings page is reached through the panel's state, not by a window name, so it is tried
    // after the windows and before the root itself.
    if (panel_.Page_Setting && Selected(panel_.Ctr_PanelState) == 1)
        return panel_.Page_Setting;
    return root;
}

void KeyboardFocus::Move(int step) {
    Component* window = TopWindow();
    if (!window)
        return;
    const std::vector<Component*> buttons = Focusable(*window);
    if (buttons.empty()) {
        focused_ = nullptr;
        return;
    }
    const auto at = std::find(buttons.begin(), buttons.end(), focused_);
    const int n = static_cast<int>(buttons.size());
    int index;
    // With no valid focus in this window, forward starts at the first button and backward at the
    // last. Otherwise the step wraps around: from 0 by -1 among 4 buttons, the remainder is -1,
    // and adding 4 before the second remainder gives 3.
    if (at == buttons.end() || window != focusWindow_)
        index = step > 0 ? 0 : n - 1;
    else
        index = ((static_cast<int>(at - buttons.begin()) + step) % n + n) % n;
    focused_ = buttons[static_cast<std::size_t>(index)];
    focusWindow_ = window;
    Update();
}

bool KeyboardFocus::Cancel(Component& window) {
    // The panel itself is not a window to close, so Escape is left unhandled there.
    if (&window == panel_.CMP)
        return false;
    // The small dialogs' cancel buttons come before the close and return buttons, so Escape leaves
    // an open dialog before the page around it.
    for (const char* name : kCancelButtons)
        if (Component* button = ShownButton(&window, name))
            return UIManager::Instance().Root().Click(*button);
    return false;
}

bool KeyboardFocus::OnKey(const engine::ui::KeyEvent& event) {
    if (!event.down || !panel_.Windows)
        return false;
    switch (event.key) {
        case Key::Tab: Move(event.shift ? -1 : 1); return true;
        case Key::Right:
        case Key::Down: Move(1); return true;
        case Key::Left:
        case Key::Up: Move(-1); return true;
        case Key::Enter:
        case Key::Space: {
            Component* window = TopWindow();
            if (!window || !focused_ || window != focusWindow_)
                return false;
            // The button may have been hidden or grayed since the focus was set, so it has to be
            // in the list still before it is clicked.
            const std::vector<Component*> buttons = Focusable(*window);
            if (std::find(buttons.begin(), buttons.end(), focused_) == buttons.end())
                return false;
            Component* pressed = focused_;
            UIManager::Instance().Root().Click(*pressed);
            return true;
        }
        case Key::Escape: {
            Component* window = TopWindow();
            return window && Cancel(*window);
        }
        default: return false;
    }
}

void KeyboardFocus::Update() {
    if (!focused_) {
        Show(ring_, false);
        return;
    }
    // The focused button is only touched again once it is found among the live ones.
    Component* window = TopWindow();
    // Another window on top gives an empty list, so the focus is dropped below and does not come
    // back when that window closes.
    const std::vector<Component*> buttons = window == focusWindow_ && window ? Focusable(*window)
                                                                            : std::vector<Component*>{};
    if (std::find(buttons.begin(), buttons.end(), focused_) == buttons.end()) {
        focused_ = nullptr;
        focusWindow_ = nullptr;
        Show(ring_, false);
        return;
    }
    if (!ring_)
        return;
    // Both corners are converted, so a scaled button gets a ring of its size on screen. One from
    // 100,50 to 300,110 gives a ring at 94,44 that is 212 wide and 72 high.
    const engine::ui::Vec2 a = focused_->LocalToGlobal({0, 0});
    const engine::ui::Vec2 b = focused_->LocalToGlobal({focused_->width(), focused_->height()});
    ring_->SetPosition(a.x - kRingPad, a.y - kRingPad);
    ring_->SetSize(b.x - a.x + 2 * kRingPad, b.y - a.y + 2 * kRingPad);
    Show(ring_, true);
    if (ring_->Parent() && ring_->Parent()->GetChildIndex(*ring_) != ring_->Parent()->NumChildren() - 1) {
        // Windows mounted later would cover the ring: it goes back on top.
        Component* parent = ring_->Parent();
        // Removing hands over ownership and adding appends the same object, so ring_ stays valid.
        // The test above avoids this reordering on every frame.
        parent->AddChild(parent->RemoveChild(*ring_));
    }
}
