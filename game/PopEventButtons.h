#pragma once
#include <array>
#include <vector>

// What the buttons of the pop-up events do, as data.
namespace PopButtons {

enum class Effect {
    Unlock,     // the next event of the chain may be raised
    Pay,        // pay `value` power (down to 0)
    Gift,       // CurPower += value (AllPower unchanged)
    Multiply,   // ExtraMultiple := value for `seconds`
    Rate,       // ExtraRate := value for `seconds`
    Collect,    // collection entry `value` found
    ZeroPower,  // CurPower := 0
};

struct Step {
    Effect effect;
    double value = 0.0;
    float seconds = 0.0f;
};

using Button = std::vector<Step>;

struct EventButtons {
    int event;
    std::array<Button, 3> buttons;
};

// Every event with at least one button effect; an event not listed only closes its window.
const std::vector<EventButtons>& Table();

}  // namespace PopButtons
