// The player's text size: a factor on every font size of the toolkit, kept in the preferences.
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/ui/List.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/Settings.h"
#include "engine/ui/Text.h"
#include "ui/PanelWindows.h"

namespace textsize {

namespace {

constexpr float kScales[] = {0.85f, 1.0f, 1.25f};

void Relayout(engine::ui::Component& c, std::vector<engine::ui::List*>& rowLists) {
    if (auto* text = dynamic_cast<engine::ui::TextField*>(&c))
        text->Relayout();
    if (auto* list = dynamic_cast<engine::ui::List*>(&c);
        list && list->isVirtual() && list->layout() == engine::ui::ListLayout::Column)
        rowLists.push_back(list);
    for (int i = 0; i < c.NumChildren(); ++i) Relayout(*c.GetChildAt(i), rowLists);
}

// A virtual list keeps the heights it measured for its rows (a chat row fits its text): with the
// text size changed every row is measured again, the list staying at its bottom or at its first
// row in view.
void Remeasure(engine::ui::List& list) {
    const engine::ui::ScrollPane* pane = list.scrollPane();
    const bool atBottom = pane && pane->IsBottomMost();
    const int first = pane ? list.GetFirstChildInView() : -1;
    const int count = list.numItems();
    list.SetNumItems(0);
    list.SetNumItems(count);
    if (!list.scrollPane())
        return;
    if (atBottom)
        list.scrollPane()->ScrollBottom(false);
    else if (first >= 0)
        list.ScrollToView(first, false, true);
}

}  // namespace

float Scale(Size size) {
    const int i = static_cast<int>(size);
    return i >= 0 && i < 3 ? kScales[i] : 1.0f;
}

Size Saved() {
    const int saved = engine::Preferences().GetInt(std::string(kPrefKey), static_cast<int>(Size::Normal));
    return saved >= 0 && saved <= 2 ? static_cast<Size>(saved) : Size::Normal;
}

void Use(Size size, engine::ui::Component* root) {
    const float scale = Scale(size);
    if (engine::ui::Settings().textScale == scale)
        return;
    engine::ui::Settings().textScale = scale;
    if (!root)
        return;
    std::vector<engine::ui::List*> rowLists;
    Relayout(*root, rowLists);
    for (engine::ui::List* list : rowLists) Remeasure(*list);
}

void Apply(Size size, engine::ui::Component* root) {
    engine::Preferences().SetInt(std::string(kPrefKey), static_cast<int>(size));
    std::string error;
    if (!engine::Preferences().Save(&error))
        engine::Log::Warning("settings: the preferences cannot be saved: " + error);
    Use(size, root);
}

}  // namespace textsize
