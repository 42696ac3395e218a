/*
 * Copies the animated values into the target group's member weights, pairing them by index. The
 * group is looked up on each update, so a missing node or component just skips the copy.
 */
#include "scene/LookAtCtrl.h"

#include <algorithm>

#include "engine/scene/Node.h"

float& LookAtCtrl::Value(int index) {
    float* values[kValues] = {&Value_01, &Value_02, &Value_03, &Value_04,
                              &Value_05, &Value_06, &Value_07, &Value_08};
    // Out-of-range indexes are clamped: -1 gives Value_01 and 8 gives Value_08.
    return *values[std::clamp(index, 0, kValues - 1)];
}

engine::TargetGroup* LookAtCtrl::Group() const {
    engine::Node* node = CineTarget.Get();
    return node ? node->GetComponent<engine::TargetGroup>() : nullptr;
}

void LookAtCtrl::Update() {
    engine::TargetGroup* group = Group();
    if (!group)
        return;
    // Only pairs that exist on both sides are written: a group of five members takes the first
    // five values, and members past the eighth keep their weight.
    const int n = std::min(kValues, static_cast<int>(group->members.size()));
    for (int i = 0; i < n; ++i) group->members[static_cast<size_t>(i)].weight = Value(i);
}
