/*
 * Connects a screen's button to its state controller and fills its list with numbered sample
 * lines. Parts are looked up by name, and a missing one leaves its share of the binding out. The
 * click handler keeps the controller pointer and a reference to the screen, so both must live as
 * long as the button can be clicked.
 */
#include "core/TestScreen.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/List.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kLines[] = {
    "Signal received from the outer ring.",
    "来自外环的信号已经收到，正在解码……",
    "遠い星からの便り：私たちはまだここにいる。",
    "[color=#FFC24B]Power +2,048[/color] · 能量增长",
    "우리는 어둠 속에서 메시지를 읽는다.",
    "The ark turns slowly; the seams glow a little brighter each day, and the crew counts the stars that remain.",
};

}  // namespace

void BindTestScreen(engine::ui::Component& screen, int rows) {
    using namespace engine::ui;
    auto* button = screen.Get<Button>("btn_Toggle");
    Controller* state = screen.GetController("ctr_State");
    if (button && state) {
        button->OnClick([state, &screen](Component& sender) {
            const int next = 1 - state->selectedIndex();
            state->setSelectedIndex(next);
            if (auto* b = sender.As<Button>())
                b->SetTitle(next ? "Pressed · 已按下" : "Tap me · 点我");
            if (Transition* pulse = screen.GetTransition("trs_Pulse"))
                pulse->Play();
        });
    }
    if (auto* list = screen.Get<List>("list_Rows")) {
        list->SetVirtual();
        // The text and height are set anew for each index. Index 7 shows "#8" with entry 7 % 6 =
        // 1, the second line.
        list->SetItemRenderer([](int index, Component& item) {
            item.SetData(index);
            if (auto* text = item.Get<TextField>("txt_Content")) {
                text->SetText("#" + std::to_string(index + 1) + " " +
                              kLines[static_cast<size_t>(index) % std::size(kLines)]);
                // Measured after SetText, because the row's height follows the text field's, plus
                // 16 below it.
                item.SetSize(item.width(), text->y() + text->height() + 16);
            }
        });
        list->SetNumItems(rows);
    }
}
