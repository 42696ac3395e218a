/*
 * Holds the constant table that gives the steps behind the three buttons of the pop-up events.
 * Small factory functions build the steps, so that a row reads as a list of effects in the order
 * they run. An empty list stands for a button without an action.
 */
#include "game/PopEventButtons.h"

namespace PopButtons {

namespace {

Step Unlock() {
    return {Effect::Unlock};
}
Step Pay(double cost) {
    return {Effect::Pay, cost};
}
Step Gift(double power) {
    return {Effect::Gift, power};
}
Step Times(double multiple, float seconds) {
    return {Effect::Multiply, multiple, seconds};
}
Step Rate(double rate, float seconds) {
    return {Effect::Rate, rate, seconds};
}
// The entry number is stored in the double `value` and cast back to int when the step runs.
Step Collect(int entry) {
    return {Effect::Collect, static_cast<double>(entry)};
}
Step Zero() {
    return {Effect::ZeroPower};
}

}  // namespace

// Built on the first call and alive until the program ends. DataManager's button actions keep
// references into the rows, so the table must stay static and unchanged. Row 13, for example, pays
// 130000 and sets a 0.85 multiplier for 120 seconds on its first button.
const std::vector<EventButtons>& Table() {
    static const std::vector<EventButtons> table = {
        {1, {{{Unlock()}, {Gift(80000)}, {}}}},
        {2, {{{Unlock(), Pay(200000)}, {}, {Unlock(), Pay(300000)}}}},
        {3, {{{Times(1.5, 180)}, {}, {Times(1.5, 120)}}}},
        {4, {{{Unlock()}, {}, {}}}},
        {5, {{{Unlock(), Times(0.8, 180)}, {}, {}}}},
        {6, {{{Gift(40000)}, {}, {}}}},
        {7, {{{Unlock(), Pay(98000)}, {}, {}}}},
        {8, {{{Unlock(), Pay(192000)}, {}, {}}}},
        {9, {{{Times(1.8, 300)}, {}, {}}}},
        {10, {{{Unlock(), Pay(400000)}, {}, {}}}},
        {11, {{{Unlock(), Rate(-900, 300)}, {}, {}}}},
        {12, {{{Collect(2)}, {}, {Collect(2)}}}},
        {13, {{{Pay(130000), Times(0.85, 120)}, {Times(0.85, 180)}, {Times(0.85, 180)}}}},
        {14, {{{Pay(790000), Times(0.9, 180)}, {Times(0.9, 300)}, {Times(0.9, 300)}}}},
        {15, {{{Pay(240000), Rate(1280, 240)}, {}, {}}}},
        {16, {{{Zero()}, {Zero()}, {Zero()}}}},
        {18, {{{Unlock(), Pay(8000)}, {}, {}}}},
        {19, {{{}, {Unlock()}, {}}}},
        {20, {{{Times(1.5, 180)}, {}, {}}}},
        {21, {{{Unlock()}, {}, {Unlock()}}}},
        {22, {{{Unlock()}, {Times(0.8, 180)}, {Unlock()}}}},
        {23, {{{Times(1.35, 240)}, {}, {Times(1.35, 240)}}}},
        {24, {{{Times(0.8, 300)}, {}, {Times(0.9, 300)}}}},
        {25, {{{Pay(1000000)}, {Times(0.8, 300)}, {Times(0.8, 300)}}}},
        {26, {{{Unlock(), Times(0.85, 180)}, {}, {}}}},
    };
    return table;
}

}  // namespace PopButtons
