#pragma once
// The geometry of the dedicated scene models (engine/render/SceneModels.h): low-polygon,
// faceted forms built once, each inside the unit bounds of the mesh kind it stands in for.
#include "backends/sdl/scene/SceneMeshes.h"
#include "engine/render/SceneModels.h"

namespace sdlbackend {

// Empty for Model::Basic.
MeshData BuildModel(engine::render::Model model);

}  // namespace sdlbackend
