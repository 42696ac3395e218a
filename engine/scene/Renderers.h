#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Material.h"
#include "engine/scene/Math.h"

namespace engine {

// The procedural meshes a renderer can draw.
enum class MeshKind { None, Cube, Sphere, Cylinder, Plane, Quad, Ring, Capsule };
bool ParseMeshKind(const std::string& name, MeshKind& out);

// Draw data of a node: mesh kind and material slots. A renderer that is disabled is not drawn.
class Renderer : public Component {
public:
    MeshKind mesh = MeshKind::Cube;

    // The materials as shared with other renderers.
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> SharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own copy of its first material, made on first use (named "<name> (Instance)").
    std::shared_ptr<Material> GetMaterial();
    // Own copies of every slot, made on first use.
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    int MaterialCount() const { return static_cast<int>(materials_.size()); }

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
};

class MeshRenderer : public ComponentOf<MeshRenderer, Renderer> {};

// A polyline through its points (world space or the node's space), with start and end widths.
class LineRenderer : public ComponentOf<LineRenderer, Renderer> {
public:
    LineRenderer() { mesh = MeshKind::None; }
    bool useWorldSpace = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    // Ignored (with a log line) outside 0..PositionCount-1.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;

private:
    std::vector<Vector3> positions_{Vector3{}, Vector3{0, 0, 1}};
};

// A trail of the node's recent world positions, each kept for `time` seconds of run time.
class TrailRenderer : public ComponentOf<TrailRenderer, Renderer> {
public:
    TrailRenderer() { mesh = MeshKind::None; }
    float time = 1.0f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    bool emitting = true;

    struct Point {
        Vector3 position;
        double stamp;
    };
    const std::vector<Point>& Points() const { return points_; }
    void Clear() { points_.clear(); }

protected:
    void LateUpdate() override;
    void OnDisable() override { points_.clear(); }

private:
    std::vector<Point> points_;
};

// Projects a material onto the scene along the node's forward axis.
class Projector : public ComponentOf<Projector> {
public:
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    bool orthographic = true;
    float orthographicSize = 10.0f;
    float fieldOfView = 60.0f;
    std::shared_ptr<Material> material;
};

// Particle emitter state: playing, emission on or off, looping or stopping after `duration`.
class ParticleSystem : public ComponentOf<ParticleSystem> {
public:
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5.0f;
    bool emissionEnabled = true;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    float PlayTime() const { return playTime_; }

protected:
    void OnEnable() override;
    void OnDisable() override { playing_ = false; }
    void Update() override;

private:
    bool playing_ = false;
    float playTime_ = 0.0f;
};

// A sound player's state; the audio layer plays what it says through the play hook.
class AudioSource : public ComponentOf<AudioSource> {
public:
    std::string clip;
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;

    void Play() {
        playing_ = true;
        Started();
    }
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

    // Called whenever a source starts (Play, or enabled with playOnAwake); set by the audio
    // layer, null for none.
    using PlayHook = std::function<void(const AudioSource&)>;
    static void SetPlayHook(PlayHook hook) { playHook_ = std::move(hook); }

protected:
    void OnEnable() override {
        if (playOnAwake) {
            playing_ = true;
            Started();
        }
    }
    void OnDisable() override { playing_ = false; }

private:
    void Started() const {
        if (playHook_)
            playHook_(*this);
    }

    static inline PlayHook playHook_;
    bool playing_ = false;
};

}  // namespace engine
