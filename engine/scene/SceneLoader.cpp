/*
 * Turns JSON text into node trees and, for a scene, puts them into the live scene. The parsers
 * read the text, build nodes recursively with components made by registered factories, and only
 * then resolve references between nodes, because a path may name a node that is built later. One
 * LoadContext goes through the whole load, carrying the current place for messages, the shared
 * materials and the pending references. Errors travel as exceptions inside and come out of the
 * parse functions as a failed result with an optional message.
 */
#include "engine/scene/SceneLoader.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace engine {

namespace {

using nlohmann::json;

// Thrown by Fail and the document checks, and caught in ParseTemplate and ParseScene, which turn
// it into the caller's error text.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::map<std::string, ComponentRegistry::Factory>& Factories() {
    // Being local to the function, the map is constructed on first use, so a Register call made
    // during static initialization finds it ready.
    static std::map<std::string, ComponentRegistry::Factory> factories;
    return factories;
}

}  // namespace

void RegisterEngineComponents();

void ComponentRegistry::Register(const std::string& type, Factory factory) {
    // Registering a type again replaces its earlier factory.
    Factories()[type] = std::move(factory);
}

const ComponentRegistry::Factory* ComponentRegistry::Find(const std::string& type) {
    // The comma expression runs RegisterEngineComponents once, on the first lookup, and `builtins`
    // exists just to hold its result. The pointer returned below stays valid when more types are
    // registered, since map entries don't move.
    static bool builtins = (RegisterEngineComponents(), true);
    (void)builtins;
    auto it = Factories().find(type);
    return it == Factories().end() ? nullptr : &it->second;
}

// The material table is kept as a pointer, so the JSON document it points into must outlive this
// context.
LoadContext::LoadContext(std::string source, const nlohmann::json* materials)
    : source_(std::move(source)), materialDescs_(materials) {}

// Builds the start of a message from the parts that are set, such as "level.json: node 'A/B',
// component 0 (AudioSource)".
std::string LoadContext::Where() const {
    std::string w = source_;
    if (!nodePath_.empty())
        w += ": node '" + nodePath_ + "'";
    if (!component_.empty())
        w += ", component " + component_;
    return w;
}

void LoadContext::Fail(const std::string& what) const {
    // Leaves by exception, so the readers below can use a value right after their check without an
    // else branch.
    throw LoadError(Where() + ": " + what);
}

void LoadContext::SetPlace(std::string nodePath, std::string component) {
    nodePath_ = std::move(nodePath);
    component_ = std::move(component);
}

// As in the other readers here, a missing key gives the fallback, while a key that is present with
// the wrong type, null included, fails the load.
float LoadContext::Float(const json& j, const char* key, float fallback) const {
    auto it = j.find(key);
    if (it == j.end())
        return fallback;
    if (!it->is_number())
        Fail(std::string("'") + key + "' must be a number");
    return it->get<float>();
}

int LoadContext::Int(const json& j, const char* key, int fallback) const {
    auto it = j.find(key);
    if (it == j.end())
        return fallback;
    // A number written with a fraction, such as 2.0, is refused even when its value is whole.
    if (!it->is_number_integer())
        Fail(std::string("'") + key + "' must be an integer");
    return it->get<int>();
}

bool LoadContext::Bool(const json& j, const char* key, bool fallback) const {
    auto it = j.find(key);
    if (it == j.end())
        return fallback;
    if (!it->is_boolean())
        Fail(std::string("'") + key + "' must be true or false");
    return it->get<bool>();
}

std::string LoadContext::String(const json& j, const char* key, const std::string& fallback) const {
    auto it = j.find(key);
    if (it == j.end())
        return fallback;
    if (!it->is_string())
        Fail(std::string("'") + key + "' must be a text");
    return it->get<std::string>();
}

namespace {

// Reads an array of `n` numbers (or `min` to `n` with the rest from `fill`).
bool Numbers(const json& v, size_t min, size_t n, float* out) {
    // The length is checked before anything is written, so `out` needs room for `n` floats.
    // Entries past the end of a shorter array aren't touched, and the caller has to fill them
    // beforehand.
    if (!v.is_array() || v.size() < min || v.size() > n)
        return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number())
            return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

}  // namespace

Vector2 LoadContext::Vec2(const json& j, const char* key, Vector2 fallback) const {
    auto it = j.find(key);
    if (it == j.end())
        return fallback;
    float v[2];
    if (!Numbers(*it, 2, 2, v))
        Fail(std::string("'") + key + "' must be an array of 2 numbers");
    return {v[0], v[1]};
}

Vector3 LoadContext::Vec3(const json& j, const char* key, Vector3 fallback) const {
    auto it = j.find(key);
    if (it == j.end())
        return fallback;
    float v[3];
    if (!Numbers(*it, 3, 3, v))
        Fail(std::string("'") + key + "' must be an array of 3 numbers");
    return {v[0], v[1], v[2]};
}

Vector4 LoadContext::Vec4(const json& j, const char* key, Vector4 fallback) const {
    auto it = j.find(key);
    if (it == j.end())
        return fallback;
    float v[4];
    if (!Numbers(*it, 4, 4, v))
        Fail(std::string("'") + key + "' must be an array of 4 numbers");
    return {v[0], v[1], v[2], v[3]};
}

Color LoadContext::Col(const json& j, const char* key, Color fallback) const {
    auto it = j.find(key);
    if (it == j.end())
        return fallback;
    // The prefilled values supply a missing alpha: [1, 0.5, 0] is read as (1, 0.5, 0, 1).
    float v[4] = {0, 0, 0, 1};
    if (!Numbers(*it, 3, 4, v))
        Fail(std::string("'") + key + "' must be an array of 3 or 4 numbers");
    return {v[0], v[1], v[2], v[3]};
}

namespace {

// Calls `fn` with the name and value of each entry in the object under `key`. A missing group is
// fine and leaves the material as it is.
template <class Fn>
void ForEachProperty(const LoadContext& ctx, const json& desc, const char* key, Fn fn) {
    auto it = desc.find(key);
    if (it == desc.end())
        return;
    if (!it->is_object())
        ctx.Fail(std::string("material '") + key + "' must be an object");
    for (auto p = it->begin(); p != it->end(); ++p) fn(p.key(), p.value());
}

std::shared_ptr<Material> BuildMaterial(const LoadContext& ctx, const std::string& name, const json& desc) {
    if (!desc.is_object())
        ctx.Fail("material '" + name + "' must be an object");
    auto m = std::make_shared<Material>(name, ctx.String(desc, "shader", "Standard"));
    json holder;
    ForEachProperty(ctx, desc, "floats", [&](const std::string& p, const json& v) {
        if (!v.is_number())
            ctx.Fail("material '" + name + "' float '" + p + "' must be a number");
        m->SetFloat(p, v.get<float>());
    });
    ForEachProperty(ctx, desc, "colors", [&](const std::string& p, const json& v) {
        // Col and the vector readers look a value up by key in an object, so the bare value is
        // wrapped under "v" to pass through the same checks. The groups below do likewise.
        holder = json{{"v", v}};
        m->SetColor(p, ctx.Col(holder, "v", {}));
    });
    ForEachProperty(ctx, desc, "vectors", [&](const std::string& p, const json& v) {
        holder = json{{"v", v}};
        m->SetVector(p, ctx.Vec4(holder, "v", {}));
    });
    ForEachProperty(ctx, desc, "textureOffsets", [&](const std::string& p, const json& v) {
        holder = json{{"v", v}};
        m->SetTextureOffset(p, ctx.Vec2(holder, "v", {}));
    });
    ForEachProperty(ctx, desc, "textureScales", [&](const std::string& p, const json& v) {
        holder = json{{"v", v}};
        m->SetTextureScale(p, ctx.Vec2(holder, "v", {}));
    });
    return m;
}

}  // namespace

std::shared_ptr<Material> LoadContext::MaterialOf(const json& desc) {
    // A material written in place is built anew on each call and isn't stored, so it is never
    // shared, even if its name equals one in the table.
    if (desc.is_object())
        return BuildMaterial(*this, String(desc, "name", "Material"), desc);
    if (!desc.is_string())
        Fail("a material must be a name or an object");
    std::string name = desc.get<std::string>();
    // Named materials are built on first use and then handed out again, so renderers in one load
    // that name the same material hold the same object. Table entries that nobody names are never
    // built or checked.
    auto found = shared_.find(name);
    if (found != shared_.end())
        return found->second;
    if (!materialDescs_ || !materialDescs_->contains(name))
        Fail("unknown material '" + name + "'");
    auto m = BuildMaterial(*this, name, (*materialDescs_)[name]);
    shared_[name] = m;
    return m;
}

void LoadContext::ResolveNode(const json& j, const char* key, std::function<void(NodeRef)> assign) {
    auto it = j.find(key);
    // With a missing or null key `assign` is never called, so the target keeps its initial value.
    if (it == j.end() || it->is_null())
        return;
    if (!it->is_string())
        Fail(std::string("'") + key + "' must be a node path");
    // The place is turned into text now, because by the time ResolveAll runs the context has moved
    // on to other nodes.
    fixups_.push_back({it->get<std::string>(), Where() + ", '" + key + "'", std::move(assign)});
}

// Must run after the whole tree is built. The first path that finds no node ends the load, though
// assignments before it have been made by then; the parsers discard the built nodes in that case.
void LoadContext::ResolveAll(const std::function<Node*(const std::string&)>& lookup) {
    for (Fixup& f : fixups_) {
        Node* n = lookup(f.path);
        if (!n)
            throw LoadError(f.where + ": no node at path '" + f.path + "'");
        f.assign(n->Ref());
    }
    fixups_.clear();
}

namespace {

std::unique_ptr<Node> BuildNode(const json& j, const std::string& parentPath, LoadContext& ctx) {
    // Until the name is known, "?" stands in for it, so a broken child of "A" is reported as node
    // 'A/?'.
    ctx.SetPlace(parentPath.empty() ? "?" : parentPath + "/?", "");
    if (!j.is_object())
        ctx.Fail("a node must be an object");
    auto nameIt = j.find("name");
    if (nameIt == j.end() || !nameIt->is_string())
        ctx.Fail("a node needs a text 'name'");
    std::string name = nameIt->get<std::string>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    ctx.SetPlace(path, "");
    auto node = std::make_unique<Node>(name);
    node->SetActive(ctx.Bool(j, "active", true));
    int layer = ctx.Int(j, "layer", 0);
    // SetLayer would just log and refuse such a value; checking here makes it a load error that
    // names the node.
    if (layer < 0 || layer > 31)
        ctx.Fail("'layer' must be 0 to 31");
    node->SetLayer(layer);
    node->SetLocalPosition(ctx.Vec3(j, "position", {}));
    node->SetLocalEulerAngles(ctx.Vec3(j, "rotation", {}));
    node->SetLocalScale(ctx.Vec3(j, "scale", Vector3::One()));
    if (auto comps = j.find("components"); comps != j.end()) {
        if (!comps->is_array())
            ctx.Fail("'components' must be an array");
        for (size_t i = 0; i < comps->size(); ++i) {
            const json& c = (*comps)[i];
            // The place is set twice: first with the index alone, for an entry without a usable
            // type, then with the type added, as in "2 (AudioSource)", for errors raised by its
            // factory.
            ctx.SetPlace(path, std::to_string(i));
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                ctx.Fail("a component needs a text 'type'");
            std::string type = c["type"].get<std::string>();
            ctx.SetPlace(path, std::to_string(i) + " (" + type + ")");
            const ComponentRegistry::Factory* factory = ComponentRegistry::Find(type);
            if (!factory)
                ctx.Fail("unknown component type '" + type + "'");
            std::unique_ptr<Component> comp = (*factory)(c, ctx);
            // Set before the component is attached, so it joins the node with its final enabled
            // state.
            comp->SetEnabled(ctx.Bool(c, "enabled", true));
            node->AddComponent(std::move(comp));
        }
    }
    if (auto kids = j.find("children"); kids != j.end()) {
        if (!kids->is_array())
            ctx.Fail("'children' must be an array");
        // Passing `path` down gives each descendant its full path in messages. Children are added
        // in file order.
        for (const json& k : *kids) node->AddChild(BuildNode(k, path, ctx));
    }
    return node;
}

// Catches syntax errors only and reports the byte position; `error` may be null. On failure `out`
// keeps its old value, because parse throws before the assignment.
bool ParseJson(std::string_view text, const std::string& source, json& out, std::string* error) {
    try {
        out = json::parse(text);
        return true;
    } catch (const json::parse_error& e) {
        if (error)
            *error = source + ": not valid JSON at byte " + std::to_string(e.byte) + ": " + e.what();
        return false;
    }
}

const json* MaterialTable(const json& doc, const std::string& source) {
    auto it = doc.find("materials");
    if (it == doc.end())
        return nullptr;
    if (!it->is_object())
        throw LoadError(source + ": 'materials' must be an object");
    // Points into `doc`, which the callers keep alive as long as their LoadContext.
    return &*it;
}

}  // namespace

std::unique_ptr<Node> ParseTemplate(std::string_view text, const std::string& source, std::string* error) {
    json doc;
    if (!ParseJson(text, source, doc, error))
        return nullptr;
    try {
        if (!doc.is_object() || !doc.contains("node"))
            throw LoadError(source + ": a template needs a 'node'");
        LoadContext ctx(source, MaterialTable(doc, source));
        std::unique_ptr<Node> root = BuildNode(doc["node"], "", ctx);
        Node* r = root.get();
        // Reference paths start with the root's own name. With a root "Car", "Car/Wheel" is looked
        // up as "Wheel" below it and "Car" is the root itself, while a plain "Wheel" finds nothing
        // and fails the load.
        ctx.ResolveAll([r](const std::string& path) -> Node* {
            if (path == r->Name())
                return r;
            std::string prefix = r->Name() + "/";
            return path.rfind(prefix, 0) == 0 ? r->Find(path.substr(prefix.size())) : nullptr;
        });
        return root;
    } catch (const LoadError& e) {
        if (error)
            *error = e.what();
        return nullptr;
    } catch (const json::exception& e) {
        // Errors thrown by the JSON library itself, for instance by a factory reading a value of
        // the wrong type, carry no node path, so only the source is put in front.
        if (error)
            *error = source + ": " + e.what();
        return nullptr;
    }
}

bool ParseScene(std::string_view text, const std::string& source, std::vector<std::unique_ptr<Node>>& roots,
                std::string* error) {
    json doc;
    if (!ParseJson(text, source, doc, error))
        return false;
    try {
        if (!doc.is_object() || !doc.contains("nodes") || !doc["nodes"].is_array())
            throw LoadError(source + ": a scene needs an array 'nodes'");
        LoadContext ctx(source, MaterialTable(doc, source));
        // Trees are collected in a local list and moved to `roots` at the end, so a failed load
        // leaves the caller's list as it was.
        std::vector<std::unique_ptr<Node>> built;
        for (const json& n : doc["nodes"]) built.push_back(BuildNode(n, "", ctx));
        // Runs once every root exists, so a node can refer to one in another tree, even one that
        // comes later in the file.
        ctx.ResolveAll([&built](const std::string& path) -> Node* {
            size_t slash = path.find('/');
            std::string first = path.substr(0, slash);
            for (const auto& r : built) {
                // As in Scene::Find, a root with the right name but without the rest of the path
                // doesn't end the search, since a later root may have the same name.
                if (r->Name() != first)
                    continue;
                if (slash == std::string::npos)
                    return r.get();
                if (Node* n = r->Find(path.substr(slash + 1)))
                    return n;
            }
            return nullptr;
        });
        roots = std::move(built);
        return true;
    } catch (const LoadError& e) {
        if (error)
            *error = e.what();
        return false;
    } catch (const json::exception& e) {
        if (error)
            *error = source + ": " + e.what();
        return false;
    }
}

bool LoadScene(Scene& scene, std::string_view text, const std::string& source, std::string* error) {
    std::vector<std::unique_ptr<Node>> roots;
    // Parsing comes before unloading, so text that fails to load leaves the current scene
    // untouched.
    if (!ParseScene(text, source, roots, error))
        return false;
    scene.UnloadContent();
    // Each Adopt activates its tree before the next one is added, so hooks of an earlier root
    // can't find later roots in the scene yet. References made in the file are already resolved by
    // then.
    for (auto& r : roots) scene.Adopt(std::move(r));
    return true;
}

}  // namespace engine
