#pragma once
// The procedural meshes of the scene, built once: unit sizes (cube 1, sphere 1 across,
// cylinder and capsule 1 across and 2 tall, plane 10 x 10 on x-z, quad 1 x 1 on x-y, ring a
// torus 1 across on x-z). Vertices are position, normal, texture coordinate; every triangle
// winds counter-clockwise seen from outside in a right-handed reading of the coordinates.
#include <cstdint>
#include <vector>

#include "engine/scene/Renderers.h"

namespace sdlbackend {

struct MeshData {
    std::vector<float> vertices;  // 8 floats a vertex
    std::vector<uint32_t> indices;
};

MeshData BuildMesh(engine::MeshKind kind);

}  // namespace sdlbackend
