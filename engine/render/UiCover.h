#pragma once
// Whether the UI hides the 3D scene completely: its first shape is an opaque, untextured
// rectangle over the whole root (a full-screen panel background), so the scene need not be drawn.
#include "engine/ui/DrawList.h"

namespace engine::render {

bool UiCoversScene(const ui::DrawList& list, float rootWidth, float rootHeight);

}  // namespace engine::render
