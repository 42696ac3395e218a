/*
 * Turns the scene graph into the lists the renderer draws from. BuildDrawList empties the output,
 * works out the camera and its matrices, then has a Builder walk the nodes from the roots down and
 * file each enabled component by its kind. Materials are reduced to plain values on the way, and
 * their blend decides whether a mesh counts as opaque or transparent. Transparent items stay in
 * lists of their own and are ordered through small references, which hold good only while those
 * lists keep their order.
 */
#include "engine/render/SceneDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::render {

namespace {

// The "_intensity" of a glowing material at rest: the colour as it stands.
constexpr float kRestingIntensity = 3.0f;

// Half the largest extent of the unit meshes (the cylinder and capsule are 2 tall).
constexpr float kMeshRadius = 1.0f;

float MaxAbs(const Vector3& s) {
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

class Builder {
public:
    // Takes the forward axis from out.camera once, so the camera must be resolved before a Builder
    // is made.
    explicit Builder(SceneDrawList& out) : out_(out) { forward_ = out.camera.rotation * Vector3::Forward(); }

    // Depth first, handing each node's world matrix down so that it is worked out once per node.
    // With column vectors the parent stands on the left: the node's own transform acts first, then
    // those above it.
    void Walk(const Node& node, const Mat4& parent) {
        // Returning here leaves out the whole subtree under the node as well.
        if (!node.ActiveInHierarchy())
            return;
        const Mat4 world = parent * Mat4::Trs(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
        for (int i = 0; i < node.ComponentCount(); ++i) Visit(node.ComponentAt(i), world);
        for (int i = 0; i < node.ChildCount(); ++i) Walk(*node.Child(i), world);
    }

private:
    // Distance along the camera's forward axis; negative behind it.
    float Depth(const Vector3& p) const { return Dot(p - out_.camera.position, forward_); }

    // A component is filed under the first kind it matches, and other kinds are ignored. AddTrail
    // takes no matrix because it uses the trail's points as they stand.
    void Visit(const Component& c, const Mat4& world) {
        if (!c.Enabled())
            return;
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&c)) {
            AddMesh(*mesh, world);
        } else if (const auto* line = dynamic_cast<const LineRenderer*>(&c)) {
            AddLine(*line, world);
        } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(&c)) {
            AddTrail(*trail);
        } else if (const auto* ps = dynamic_cast<const ParticleSystem*>(&c)) {
            if (ps->IsPlaying())
                AddParticles(*ps, world);
        } else if (const auto* proj = dynamic_cast<const Projector*>(&c)) {
            if (proj->material)
                out_.projectors.push_back({world, proj->orthographicSize, ReadMaterial(*proj->material)});
        }
    }

    // The first slot is read unchecked, so it must exist and not be null; AddMesh and
    // RibbonMaterial test that before calling. It alone sets the colour, blend and texture
    // transform.
    static MaterialValues Combined(const Renderer& r) {
        const auto& slots = r.SharedMaterials();
        MaterialValues values = ReadMaterial(*slots[0]);
        // Further slots drawn as light add to the first slot's emission.
        for (size_t i = 1; i < slots.size(); ++i) {
            if (!slots[i])
                continue;
            const MaterialValues extra = ReadMaterial(*slots[i]);
            if (extra.blend != Blend::Additive)
                continue;
            // Weighted by alpha: red 0.8 at alpha 0.5 adds 0.4. ReadMaterial has already worked
            // reveal and intensity into that alpha, so a slot faded to 0 adds nothing.
            values.emission.r += extra.color.r * extra.color.a;
            values.emission.g += extra.color.g * extra.color.a;
            values.emission.b += extra.color.b * extra.color.a;
        }
        return values;
    }

    void AddMesh(const MeshRenderer& r, const Mat4& world) {
        if (r.mesh == MeshKind::None || r.SharedMaterials().empty() || !r.SharedMaterials()[0])
            return;
        // The first three columns are the node's axes in the world, so their lengths are its scale
        // with the parents' included. A scale of (1, 4, 1) under unscaled parents gives a radius
        // of 4.
        const float radius = kMeshRadius * MaxAbs({std::hypot(world.m[0], world.m[1], world.m[2]),
                                                   std::hypot(world.m[4], world.m[5], world.m[6]),
                                                   std::hypot(world.m[8], world.m[9], world.m[10])});
        // A mesh scaled down to nothing is left out.
        if (radius <= 1e-6f)
            return;
        const Vector3 centre = world.Translation();
        // Drops only what lies wholly behind the camera's plane; the sides of the view are not
        // tested. With radius 2, a centre 1.5 behind stays and one 2.5 behind goes.
        if (Depth(centre) < -radius)
            return;
        const Model model = ModelFor(r.GetNode().Name(), r.SharedMaterials()[0]->Name(), r.mesh);
        MeshDraw draw{r.mesh, model, world, Combined(r), Distance(centre, out_.camera.position)};
        // Has to run before the draw is copied into a list, since it changes the draw's matrix and
        // alpha.
        if (draw.material.blend == Blend::Additive)
            FlashOfBurst(r.GetNode(), draw);
        if (draw.material.blend == Blend::Opaque) {
            out_.opaque.push_back(draw);
        } else {
            // The index is the list's size before the push below, so the two pushes must keep this
            // order.
            out_.blended.push_back(
                {BlendedRef::Kind::Mesh, static_cast<uint32_t>(out_.blendedMeshes.size())});
            out_.blendedMeshes.push_back(draw);
        }
    }

    // The glowing ball of an explosion swells and fades with its burst of sparks (the particle
    // system on the same node): full and small at the blast, all but gone after a second.
    static void FlashOfBurst(const Node& node, MeshDraw& draw) {
        const auto* ps = node.GetComponent<ParticleSystem>();
        if (!ps || !ps->IsPlaying() || ParticleStyleFor(node.Name()) != ParticleStyle::Burst)
            return;
        const float t = ps->PlayTime();
        // At t = 0 the fade is 1 and the size factor 0.55; at t = 1 they are about 0.05 and 1.45,
        // where the growth levels off.
        const float fade = std::exp(-3.0f * t);
        const float grow = 0.55f + 0.9f * (1.0f - std::exp(-6.0f * t));
        // Scales the three axis columns but not the fourth, the position, so the ball swells about
        // its own centre.
        for (int column = 0; column < 3; ++column) {
            for (int row = 0; row < 3; ++row) draw.world.m[column * 4 + row] *= grow;
        }
        Color& c = draw.material.color;
        c = {c.r, c.g, c.b, c.a * fade};
    }

    void AddRibbon(RibbonDraw ribbon) {
        // A single point makes no strip. A trail with no recorded points ends here, as it brings
        // only its node's position.
        if (ribbon.points.size() < 2)
            return;
        Vector3 centre;
        for (const Vector3& p : ribbon.points) centre += p;
        // The mean of the points stands for the whole ribbon in the back-to-front order; the test
        // above keeps the divisor from being zero.
        ribbon.distance = Distance(centre / static_cast<float>(ribbon.points.size()), out_.camera.position);
        out_.blended.push_back({BlendedRef::Kind::Ribbon, static_cast<uint32_t>(out_.ribbons.size())});
        out_.ribbons.push_back(std::move(ribbon));
    }

    static MaterialValues RibbonMaterial(const Renderer& r) {
        MaterialValues m =
            r.SharedMaterials().empty() || !r.SharedMaterials()[0] ? MaterialValues{} : Combined(r);
        // Ribbons are filed with the transparent items, so an opaque material, or the default one
        // used when the first slot is missing, becomes an alpha blend.
        if (m.blend == Blend::Opaque)
            m.blend = Blend::Alpha;
        return m;
    }

    // Points kept in the node's own space are taken to the world here, because a RibbonDraw holds
    // world points.
    void AddLine(const LineRenderer& line, const Mat4& world) {
        RibbonDraw ribbon;
        ribbon.points.reserve(static_cast<size_t>(line.PositionCount()));
        for (int i = 0; i < line.PositionCount(); ++i) {
            const Vector3 p = line.GetPosition(i);
            ribbon.points.push_back(line.useWorldSpace ? p : world.TransformPoint(p));
        }
        ribbon.startWidth = line.startWidth * line.widthMultiplier;
        ribbon.endWidth = line.endWidth * line.widthMultiplier;
        ribbon.material = RibbonMaterial(line);
        ribbon.beam = true;
        AddRibbon(std::move(ribbon));
    }

    void AddTrail(const TrailRenderer& trail) {
        RibbonDraw ribbon;
        // Newest point first, so the start width is at the head of the trail.
        const auto& points = trail.Points();
        ribbon.points.reserve(points.size() + 1);
        // The node's present place leads the ribbon, so that it reaches the mover and not just the
        // last recorded point.
        ribbon.points.push_back(trail.GetNode().Position());
        for (auto it = points.rbegin(); it != points.rend(); ++it) ribbon.points.push_back(it->position);
        ribbon.startWidth = trail.startWidth * trail.widthMultiplier;
        ribbon.endWidth = trail.endWidth * trail.widthMultiplier;
        ribbon.material = RibbonMaterial(trail);
        AddRibbon(std::move(ribbon));
    }

    void AddParticles(const ParticleSystem& ps, const Mat4& world) {
        const Vector3 centre = world.Translation();
        const Vector3 scale{std::hypot(world.m[0], world.m[1], world.m[2]),
                            std::hypot(world.m[4], world.m[5], world.m[6]),
                            std::hypot(world.m[8], world.m[9], world.m[10])};
        // Emitters differ by their place in the list, the same from run to run.
        const auto seed = static_cast<uint32_t>(out_.particles.size() + 1) * 2654435761u;
        // Counting from 1 keeps the first seed from being 0, and the product wraps at 32 bits:
        // 2654435761 for the first emitter, 1013904226 for the second. The index here must be
        // taken before the emitter is pushed.
        out_.blended.push_back({BlendedRef::Kind::Particles, static_cast<uint32_t>(out_.particles.size())});
        // Filled by position, so the values must follow the field order of ParticleDraw; the style
        // and the up axis are set afterwards.
        ParticleDraw draw{centre, scale, ps.PlayTime(), ps.emissionEnabled, seed, Distance(centre, out_.camera.position)};
        draw.style = ParticleStyleFor(ps.GetNode().Name());
        draw.up = world.TransformDirection({0, 1, 0}).Normalized();
        out_.particles.push_back(draw);
    }

    SceneDrawList& out_;
    Vector3 forward_;
};

// Finds the distance behind a reference; the index must belong to the list its kind names.
float DistanceOf(const SceneDrawList& list, const BlendedRef& ref) {
    switch (ref.kind) {
        case BlendedRef::Kind::Mesh:
            return list.blendedMeshes[ref.index].distance;
        case BlendedRef::Kind::Ribbon:
            return list.ribbons[ref.index].distance;
        case BlendedRef::Kind::Particles:
            return list.particles[ref.index].distance;
    }
    return 0;
}

}  // namespace

// Names must match exactly, and one not listed here counts as opaque.
Blend BlendOfShader(const std::string& shader) {
    if (shader == "Additive" || shader == "Reveal" || shader == "Projector")
        return Blend::Additive;
    if (shader == "Transparent" || shader == "Stealth")
        return Blend::Alpha;
    return Blend::Opaque;
}

MaterialValues ReadMaterial(const Material& material) {
    MaterialValues v;
    v.blend = BlendOfShader(material.Shader());
    // An additive material without a tint falls through to "_Color"; with neither, the colour
    // stays white. Other blends do not read the tint.
    if (v.blend == Blend::Additive && material.HasProperty("_TintColor")) {
        v.color = material.GetColor("_TintColor");
    } else if (material.HasProperty("_Color")) {
        v.color = material.GetColor("_Color");
    }
    if (material.HasProperty("_EmissionColor")) {
        v.emission = material.GetColor("_EmissionColor");
    } else if (material.HasProperty("_EmissiveColor")) {
        v.emission = material.GetColor("_EmissiveColor");
    }
    if (material.HasProperty("_PBREmissiveIntensity")) {
        const float k = material.GetFloat("_PBREmissiveIntensity");
        v.emission = {v.emission.r * k, v.emission.g * k, v.emission.b * k, v.emission.a};
    }
    // A revealing shape shows as much of itself as its reveal has reached; a cover's glow
    // flares with its intensity (3 at rest).
    if (material.Shader() == "Reveal" && material.HasProperty("_ShapeEnd"))
        v.color.a *= std::clamp(material.GetFloat("_ShapeEnd"), 0.0f, 1.0f);
    // Comes on top of the reveal above, as "Reveal" is additive too: alpha 1 with "_ShapeEnd" 0.5
    // and "_intensity" 6 gives 0.5 * 2 = 1. Negative intensities count as 0, and there is no upper
    // limit.
    if (v.blend == Blend::Additive && material.HasProperty("_intensity"))
        v.color.a *= std::max(0.0f, material.GetFloat("_intensity")) / kRestingIntensity;
    v.texOffset = material.GetTextureOffset("_MainTex");
    v.texScale = material.GetTextureScale("_MainTex");
    return v;
}

// Empties the lists together, since `blended` holds indices into the others; the vectors keep
// their capacity for the next frame. The flags must go back to false because BuildDrawList only
// turns them on, while it overwrites the camera, matrices and time itself.
void SceneDrawList::Clear() {
    opaque.clear();
    blendedMeshes.clear();
    ribbons.clear();
    particles.clear();
    projectors.clear();
    blended.clear();
    glow = colorGrade = false;
}

void BuildDrawList(const Scene& scene, float aspect, SceneDrawList& out) {
    out.Clear();
    out.camera = ResolveCamera(scene);
    out.view = Mat4::View(out.camera.position, out.camera.rotation);
    // An aspect of zero or less falls back to a square view.
    out.projection = Mat4::Perspective(out.camera.fieldOfView, aspect > 0 ? aspect : 1.0f,
                                       out.camera.nearClip, out.camera.farClip);
    out.viewProjection = out.projection * out.view;
    // Wrapped as a double and only then narrowed: 1250.5 seconds become 50.5.
    out.time = static_cast<float>(std::fmod(Time().RunTime(), SceneDrawList::kTimeWrap));
    // Without a main camera both effects stay off.
    if (const Camera* main = Camera::Main(scene)) {
        for (const char* kind : {"Glow", "PostStack"}) {
            if (const ScreenEffect* e = main->FindEffect(kind); e && e->Enabled())
                out.glow = true;
        }
        if (const ScreenEffect* e = main->FindEffect("ColorPost"); e && e->Enabled())
            out.colorGrade = true;
    }
    Builder builder(out);
    for (int i = 0; i < scene.RootCount(); ++i) builder.Walk(*scene.Root(i), Mat4::Identity());
    std::sort(out.opaque.begin(), out.opaque.end(),
              [](const MeshDraw& a, const MeshDraw& b) { return a.distance < b.distance; });
    // Only the references move, so their indices stay right. A stable sort keeps items at equal
    // distance in the order of the walk, so they do not swap places between frames of an unchanged
    // scene.
    std::stable_sort(
        out.blended.begin(), out.blended.end(),
        [&out](const BlendedRef& a, const BlendedRef& b) { return DistanceOf(out, a) > DistanceOf(out, b); });
}

}  // namespace engine::render
