#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/NodeRef.h"

// Spins its node about its own axes every frame and, with a Center, revolves it around
// that node's position as well. Used for the rings, the ark's engines and the star frames.
class Rota : public engine::ComponentOf<Rota> {
public:
    // Degrees per second of the spin, per axis of Rot; 0 stops it.
    float RoteSpeed = 10.0f;
    engine::Vector3 Rot{0.0f, -1.0f, 0.0f};
    // Degrees per second of the revolution around Center.
    float RoteAroundSpeed = 10.0f;
    engine::NodeRef Center;

    void RemapNodes(const engine::NodeRemap& remap) override { Center = remap(Center); }

protected:
    void Update() override;
};
