/*
 * Keeps the one settings object that callers share by reference.
 */
#include "engine/render/SceneViewport.h"

namespace engine::render {

SceneViewport& SceneView() {
    static SceneViewport view;
    return view;
}

}  // namespace engine::render
