/*
 * Logs a skipped scene step once per step name and NoSceneLink object.
 */
#include "game/SceneLink.h"

#include "engine/base/Log.h"

void NoSceneLink::Missing(const char* step) {
    if (missing_.insert(step).second)
        engine::Log::Debug(std::string("script step skipped: the scene is not available (") + step + ")");
}
