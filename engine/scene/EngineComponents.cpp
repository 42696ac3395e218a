/*
 * Registers one factory per component type name, each of which turns a JSON description into a
 * configured component. Add wraps a fill function in a factory that creates the object, lets the
 * function set its fields and hands over ownership. Fields missing from the JSON get the defaults
 * written here, and malformed ones are reported through the LoadContext. References to other nodes
 * are not read directly but passed to ResolveNode with a callback that stores the result in the
 * component.
 */
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/SceneLoader.h"

// Factories of the engine's own components for scene and template descriptions.

namespace engine {

namespace {

using nlohmann::json;

// Shared by the mesh, line and trail factories. A missing or empty 'mesh' leaves the renderer's
// own mesh kind in place.
void ReadRenderer(const json& j, LoadContext& ctx, Renderer& r) {
    std::string mesh = ctx.String(j, "mesh", "");
    if (!mesh.empty() && !ParseMeshKind(mesh, r.mesh))
        ctx.Fail("unknown mesh '" + mesh + "'");
    // Without the key the renderer keeps the materials it was built with, whereas an empty array
    // replaces them with an empty list.
    if (auto it = j.find("materials"); it != j.end()) {
        if (!it->is_array())
            ctx.Fail("'materials' must be an array");
        std::vector<std::shared_ptr<Material>> mats;
        for (const json& m : *it) mats.push_back(ctx.MaterialOf(m));
        r.SetSharedMaterials(std::move(mats));
    }
}

// Fill is deduced, so each registration can pass its own lambda; T must derive from Component and
// be default constructible.
template <class T, class Fill>
void Add(const char* type, Fill fill) {
    // The fill function is captured by value because the factory outlives this call.
    ComponentRegistry::Register(type, [fill](const json& j, LoadContext& ctx) -> std::unique_ptr<Component> {
        auto c = std::make_unique<T>();
        // The component has no node yet at this point, so a fill function may set data but must
        // not call GetNode().
        fill(j, ctx, *c);
        return c;
    });
}

void ReadCollider(const json& j, LoadContext& ctx, Collider& c) {
    c.isTrigger = ctx.Bool(j, "isTrigger", false);
    c.center = ctx.Vec3(j, "center", {});
}

}  // namespace

// The strings are the type names under which the factories are registered, so renaming one breaks
// the descriptions that use it.
void RegisterEngineComponents() {
    Add<MeshRenderer>("MeshRenderer",
                      [](const json& j, LoadContext& ctx, MeshRenderer& r) { ReadRenderer(j, ctx, r); });
    Add<LineRenderer>("LineRenderer", [](const json& j, LoadContext& ctx, LineRenderer& r) {
        ReadRenderer(j, ctx, r);
        r.useWorldSpace = ctx.Bool(j, "useWorldSpace", false);
        r.startWidth = ctx.Float(j, "startWidth", 1.0f);
        r.endWidth = ctx.Float(j, "endWidth", 1.0f);
        r.widthMultiplier = ctx.Float(j, "widthMultiplier", 1.0f);
        if (auto it = j.find("positions"); it != j.end()) {
            if (!it->is_array())
                ctx.Fail("'positions' must be an array");
            // Sized before the loop, so that the indices 0 to size - 1 passed to SetPosition are
            // already covered by the count.
            r.SetPositionCount(static_cast<int>(it->size()));
            for (size_t i = 0; i < it->size(); ++i) {
                // Vec3 looks a value up by key, so the bare array element is wrapped in a
                // temporary object: an element v becomes {"p": v}.
                json holder{{"p", (*it)[i]}};
                r.SetPosition(static_cast<int>(i), ctx.Vec3(holder, "p", {}));
            }
        }
    });
    Add<TrailRenderer>("TrailRenderer", [](const json& j, LoadContext& ctx, TrailRenderer& r) {
        ReadRenderer(j, ctx, r);
        r.time = ctx.Float(j, "time", 1.0f);
        r.startWidth = ctx.Float(j, "startWidth", 1.0f);
        // A trail tapers to zero width by default, unlike a line, whose end width defaults to 1.
        r.endWidth = ctx.Float(j, "endWidth", 0.0f);
        r.widthMultiplier = ctx.Float(j, "widthMultiplier", 1.0f);
        r.emitting = ctx.Bool(j, "emitting", true);
    });
    Add<Projector>("Projector", [](const json& j, LoadContext& ctx, Projector& p) {
        p.nearClipPlane = ctx.Float(j, "nearClipPlane", 0.1f);
        p.farClipPlane = ctx.Float(j, "farClipPlane", 100.0f);
        p.orthographic = ctx.Bool(j, "orthographic", true);
        // Both the orthographic size and the field of view are read whatever 'orthographic' says,
        // so the projector holds usable values for either mode.
        p.orthographicSize = ctx.Float(j, "orthographicSize", 10.0f);
        p.fieldOfView = ctx.Float(j, "fieldOfView", 60.0f);
        if (auto it = j.find("material"); it != j.end())
            p.material = ctx.MaterialOf(*it);
    });
    Add<ParticleSystem>("ParticleSystem", [](const json& j, LoadContext& ctx, ParticleSystem& p) {
        p.playOnAwake = ctx.Bool(j, "playOnAwake", true);
        p.loop = ctx.Bool(j, "loop", true);
        p.duration = ctx.Float(j, "duration", 5.0f);
        p.emissionEnabled = ctx.Bool(j, "emissionEnabled", true);
    });
    Add<AudioSource>("AudioSource", [](const json& j, LoadContext& ctx, AudioSource& a) {
        a.clip = ctx.String(j, "clip", "");
        a.volume = ctx.Float(j, "volume", 1.0f);
        a.mute = ctx.Bool(j, "mute", false);
        a.loop = ctx.Bool(j, "loop", false);
        a.playOnAwake = ctx.Bool(j, "playOnAwake", false);
    });
    Add<Animator>("Animator", [](const json& j, LoadContext& ctx, Animator& a) {
        auto it = j.find("parameters");
        // A component without parameters is valid; it just declares none.
        if (it == j.end())
            return;
        if (!it->is_object())
            ctx.Fail("'parameters' must be an object of name: kind");
        for (auto p = it->begin(); p != it->end(); ++p) {
            Animator::ParamType type;
            // The string test must come first, because get<std::string>() throws its own error on
            // another JSON type. ParseParamType then fills in the type that Declare needs.
            if (!p.value().is_string() || !ParseParamType(p.value().get<std::string>(), type))
                ctx.Fail("parameter '" + p.key() + "' must be \"bool\", \"float\", \"int\" or \"trigger\"");
            a.Declare(p.key(), type);
        }
    });
    Add<SphereCollider>("SphereCollider", [](const json& j, LoadContext& ctx, SphereCollider& c) {
        ReadCollider(j, ctx, c);
        c.radius = ctx.Float(j, "radius", 0.5f);
    });
    Add<BoxCollider>("BoxCollider", [](const json& j, LoadContext& ctx, BoxCollider& c) {
        ReadCollider(j, ctx, c);
        c.size = ctx.Vec3(j, "size", Vector3::One());
    });
    Add<Rigidbody>("Rigidbody", [](const json& j, LoadContext& ctx, Rigidbody& b) {
        b.velocity = ctx.Vec3(j, "velocity", {});
        b.isKinematic = ctx.Bool(j, "isKinematic", false);
        b.useGravity = ctx.Bool(j, "useGravity", false);
    });
    Add<Camera>("Camera", [](const json& j, LoadContext& ctx, Camera& c) {
        c.isMain = ctx.Bool(j, "isMain", false);
        c.fieldOfView = ctx.Float(j, "fieldOfView", 60.0f);
        c.nearClipPlane = ctx.Float(j, "nearClipPlane", 0.3f);
        c.farClipPlane = ctx.Float(j, "farClipPlane", 1000.0f);
    });
    Add<ScreenEffect>("ScreenEffect", [](const json& j, LoadContext& ctx, ScreenEffect& e) {
        e.kind = ctx.String(j, "kind", "");
        // There is no sensible default kind, so a missing key and an empty string are both
        // refused.
        if (e.kind.empty())
            ctx.Fail("a screen effect needs a 'kind'");
    });
    Add<DollyPath>("DollyPath", [](const json& j, LoadContext& ctx, DollyPath& p) {
        p.looped = ctx.Bool(j, "looped", false);
        if (auto it = j.find("waypoints"); it != j.end()) {
            if (!it->is_array())
                ctx.Fail("'waypoints' must be an array");
            for (const json& w : *it) {
                // Wrapped under a key for Vec3, as for the line positions above. Waypoints are
                // appended in the order of the array.
                json holder{{"w", w}};
                p.waypoints.push_back(ctx.Vec3(holder, "w", {}));
            }
        }
    });
    Add<VirtualCamera>("VirtualCamera", [](const json& j, LoadContext& ctx, VirtualCamera& v) {
        v.priority = ctx.Int(j, "priority", 10);
        v.fieldOfView = ctx.Float(j, "fieldOfView", 40.0f);
        v.pathPosition = ctx.Float(j, "pathPosition", 0.0f);
        v.pathOffset = ctx.Vec3(j, "pathOffset", {});
        v.aimOffset = ctx.Vec3(j, "aimOffset", {});
        // The callbacks keep this raw pointer, so the component must stay alive at the same
        // address until they have run. Handing over the unique_ptr is fine, since that does not
        // move the object itself.
        VirtualCamera* cam = &v;
        ctx.ResolveNode(j, "follow", [cam](NodeRef r) { cam->follow = r; });
        ctx.ResolveNode(j, "lookAt", [cam](NodeRef r) { cam->lookAt = r; });
        ctx.ResolveNode(j, "path", [cam](NodeRef r) { cam->path = r; });
    });
    Add<MixingCamera>("MixingCamera", [](const json& j, LoadContext& ctx, MixingCamera& m) {
        if (auto it = j.find("weights"); it != j.end()) {
            // The size is checked before the loop because it indexes the weights directly. A
            // shorter array is allowed and leaves the remaining weights at their initial values.
            if (!it->is_array() || it->size() > MixingCamera::kMaxChildren)
                ctx.Fail("'weights' must be up to 8 numbers");
            for (size_t i = 0; i < it->size(); ++i) {
                if (!(*it)[i].is_number())
                    ctx.Fail("'weights' must be up to 8 numbers");
                m.weights[i] = (*it)[i].get<float>();
            }
        }
    });
    Add<TargetGroup>("TargetGroup", [](const json& j, LoadContext& ctx, TargetGroup& g) {
        auto it = j.find("members");
        if (it == j.end())
            return;
        if (!it->is_array())
            ctx.Fail("'members' must be an array");
        // All members are created up front, so a callback finds its slot whenever it runs.
        g.members.resize(it->size());
        TargetGroup* group = &g;
        for (size_t i = 0; i < it->size(); ++i) {
            const json& m = (*it)[i];
            if (!m.is_object())
                ctx.Fail("a member must be an object with 'target', 'weight', 'radius'");
            g.members[i].weight = ctx.Float(m, "weight", 1.0f);
            g.members[i].radius = ctx.Float(m, "radius", 1.0f);
            // Captures the group and an index rather than the address of the member, which would
            // dangle if the vector reallocated. The members must not be removed or reordered
            // before the callback has run.
            ctx.ResolveNode(m, "target", [group, i](NodeRef r) { group->members[i].target = r; });
        }
    });
}

}  // namespace engine
