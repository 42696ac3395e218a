#pragma once
// Whether the window draws the 3D scene this frame and where. The game's panel sets it (the
// scene shows behind its view page only); by default the scene fills the window.
namespace engine::render {

struct SceneViewport {
    bool visible = true;
    // With `fullWindow` the scene covers the drawable; otherwise the rectangle in drawable
    // pixels, origin at the top left.
    bool fullWindow = true;
    int x = 0, y = 0, width = 0, height = 0;
};

// The settings the window reads every frame.
SceneViewport& SceneView();

}  // namespace engine::render
