#pragma once
#include "engine/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"

// Writes the animated weights Value_01..Value_08 into members 0..7 of the camera target
// group every frame.
class LookAtCtrl : public engine::ComponentOf<LookAtCtrl> {
public:
    static constexpr int kValues = 8;

    // The node holding the camera target group.
    engine::NodeRef CineTarget;
    float Value_01 = 0, Value_02 = 0, Value_03 = 0, Value_04 = 0;
    float Value_05 = 0, Value_06 = 0, Value_07 = 0, Value_08 = 0;

    // Value_01..Value_08 by index 0..7.
    float& Value(int index);
    engine::TargetGroup* Group() const;
    void RemapNodes(const engine::NodeRemap& remap) override { CineTarget = remap(CineTarget); }

protected:
    void Update() override;
};
