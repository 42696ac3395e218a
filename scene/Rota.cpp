/*
 * Turns a node by elapsed time, spinning first, so the revolution uses the up axis the spin left.
 */
#include "scene/Rota.h"

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"

void Rota::Update() {
    const float dt = engine::Time().DeltaTime();
    engine::Node& node = GetNode();
    node.Rotate(Rot * (dt * RoteSpeed));
    if (engine::Node* center = Center.Get())
        node.RotateAround(center->Position(), node.Up(), RoteAroundSpeed * dt);
}
