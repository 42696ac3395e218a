#pragma once
#include "engine/scene/Component.h"

// A target building of the story's nuclear missiles: it takes `Blood` missile hits (other
// contacts do not count); when they are used
// up the next building is shown and this one is hidden, leaving its explosions in the scene.
class Build : public engine::ComponentOf<Build> {
public:
    int Blood = 1;
    int CurBlood = 1;

protected:
    void OnEnable() override { CurBlood = Blood; }
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
