/*
 * Keeps a plain pointer to the active surface; it owns nothing.
 */
#include "engine/ui/Surface.h"

namespace engine::ui {

namespace {
Surface* g_active = nullptr;
}

void SetActiveSurface(Surface* surface) { g_active = surface; }

Surface* ActiveSurface() { return g_active; }

}  // namespace engine::ui
