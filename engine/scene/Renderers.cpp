/*
 * Holds the material slots of renderers and the small per-frame state of lines, trails and
 * particle systems. A renderer keeps one flag per slot that tells whether the slot holds its own
 * copy or a material shared with others; the setters clear the flag and the getters copy on first
 * need. Trails and particles advance in the frame calls, using the engine clock.
 */
#include "engine/scene/Renderers.h"

#include <iterator>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

struct MeshRow {
    MeshKind kind;
    const char* name;
};
constexpr MeshRow kMeshes[] = {{MeshKind::None, "none"},     {MeshKind::Cube, "cube"},
                               {MeshKind::Sphere, "sphere"}, {MeshKind::Cylinder, "cylinder"},
                               {MeshKind::Plane, "plane"},   {MeshKind::Quad, "quad"},
                               {MeshKind::Ring, "ring"},     {MeshKind::Capsule, "capsule"}};

}  // namespace

// Matches the whole name, case included; when nothing matches, `out` keeps its old value.
bool ParseMeshKind(const std::string& name, MeshKind& out) {
    for (const MeshRow& row : kMeshes) {
        if (name == row.name) {
            out = row.kind;
            return true;
        }
    }
    return false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // The flags must stay as long as `materials_`, since GetMaterials indexes both with the same
    // `i`.
    instanced_.assign(materials_.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        instanced_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        instanced_[0] = false;
    }
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (materials_.empty())
        return nullptr;
    // A null slot is skipped without setting its flag. Once the flag is set, later calls return
    // the same copy, so changes made through it add up and don't reach other renderers.
    if (!instanced_[0] && materials_[0]) {
        materials_[0] = materials_[0]->Copy(materials_[0]->Name() + " (Instance)");
        instanced_[0] = true;
    }
    return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (!instanced_[i] && materials_[i]) {
            materials_[i] = materials_[i]->Copy(materials_[i]->Name() + " (Instance)");
            instanced_[i] = true;
        }
    }
    return materials_;
}

void LineRenderer::SetPositionCount(int count) {
    // Points that remain keep their values, and added ones are default Vector3 values.
    positions_.resize(static_cast<size_t>(count < 0 ? 0 : count));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("LineRenderer on '" + GetNode().Name() + "': position index " + std::to_string(index) +
                     " outside 0.." + std::to_string(PositionCount() - 1));
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount())
        return {};
    return positions_[static_cast<size_t>(index)];
}

void TrailRenderer::LateUpdate() {
    double now = Time().RunTime();
    // Points are appended with the current run time, so the oldest stand first and the scan can
    // stop at the first one still young enough. With `time` 1 and stamps 2.0, 2.8 and 3.5, a frame
    // at 3.2 would drop just the first.
    size_t drop = 0;
    while (drop < points_.size() && now - points_[drop].stamp > time) ++drop;
    points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(drop));
    if (emitting && time > 0.0f)
        points_.push_back({GetNode().Position(), now});
}

void ParticleSystem::Play() {
    playing_ = true;
    // Starting from zero gives a non-looping system its full `duration` again, even when it was
    // already playing.
    playTime_ = 0.0f;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake)
        Play();
}

void ParticleSystem::Update() {
    if (!playing_)
        return;
    playTime_ += Time().DeltaTime();
    if (!loop && playTime_ >= duration)
        playing_ = false;
}

}  // namespace engine
