/*
 * Supplies a ShowEffect that does nothing and a recycle that rests the effect through the virtual
 * ShowEffect before hiding its node.
 */
#include "scene/FX_Base.h"

#include "engine/scene/Node.h"

void FX_Base::ShowEffect(bool, Action) {}

void FX_Base::recycle() {
    ShowEffect(false, nullptr);
    GetNode().SetActive(false);
}
