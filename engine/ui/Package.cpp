/*
 * Turns a set of JSON files into a package whose items can be looked up by name or address and
 * built into component trees. Load parses the files into component and image items, rejects
 * duplicate ids and names, then builds each component once as a check; faults travel as exceptions
 * and end as one message and a null result. Afterwards a reference is split by KeyOf, matched
 * against the items, and the kept JSON is built anew for each object. A process-wide list of
 * packages lets the free functions resolve an address without knowing its package.
 */
#include "engine/ui/Package.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/FileIO.h"
#include "engine/base/Log.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/Resource.h"
#include "engine/ui/PackageLoader.h"
#include "engine/ui/Raster.h"
#include "engine/ui/Textures.h"

namespace engine::ui {

using nlohmann::json;

namespace {

// Images are rasterised at this many pixels per unit, so they stay sharp up to that content scale.
constexpr float kImagePixelsPerUnit = 2;

// Being noreturn, it can end a branch of a function that must return a value. Load turns the
// exception into its error text, and CreateObjectFromURL logs it.
[[noreturn]] void Fail(const std::string& file, const std::string& what) {
    throw PackageError{file + ": " + what};
}

json Parse(const std::string& file, const std::string& text) {
    try {
        // parse_error derives from json::exception, so its handler has to come first, or the byte
        // position would be lost to the general message.
        return json::parse(text);
    } catch (const json::parse_error& e) {
        Fail(file, "not valid JSON at byte " + std::to_string(e.byte));
    } catch (const json::exception& e) {
        Fail(file, std::string("not readable JSON: ") + e.what());
    }
}

// `where` is put straight in front of the message, so it is either empty or ends with a space. An
// empty text value is accepted.
std::string Text(const json& doc, const char* key, const std::string& file, const std::string& where) {
    if (!doc.contains(key) || !doc[key].is_string())
        Fail(file, where + "needs a text \"" + key + "\"");
    return doc[key].get<std::string>();
}

Color ColorField(const json& v, const std::string& file, const std::string& where) {
    if (!v.is_string())
        Fail(file, where + "a colour must be a text \"#rrggbb\"");
    auto c = ParseColor(v.get<std::string>());
    if (!c)
        Fail(file, where + "\"" + v.get<std::string>() + "\" is not a colour \"#rrggbb\" or \"#rrggbbaa\"");
    return *c;
}

// Fields read with value() throw a json exception when they hold the wrong kind; Load catches that
// around Images and adds the file name.
ShapeSpec ImageShape(const json& img, const std::string& file, const std::string& where) {
    ShapeSpec s;
    if (!img.contains("size") || !img["size"].is_array() || img["size"].size() != 2 || !img["size"][0].is_number() ||
        !img["size"][1].is_number())
        Fail(file, where + "needs \"size\": [width, height]");
    s.width = img["size"][0].get<float>();
    s.height = img["size"][1].get<float>();
    if (s.width <= 0 || s.height <= 0 || s.width > 2048 || s.height > 2048)
        Fail(file, where + "size must be 1..2048");
    const std::string shape = img.value("shape", "rect");
    if (shape == "rect")
        s.kind = ShapeSpec::Kind::Rect;
    else if (shape == "roundrect")
        s.kind = ShapeSpec::Kind::RoundRect;
    else if (shape == "circle")
        s.kind = ShapeSpec::Kind::Circle;
    else if (shape == "path")
        s.kind = ShapeSpec::Kind::Path;
    else
        Fail(file, where + "unknown shape \"" + shape + "\"");
    s.radius = img.value("radius", 0.0f);
    s.fill = img.contains("fill") ? ColorField(img["fill"], file, where) : Color{};
    if (img.contains("line")) {
        const json& l = img["line"];
        if (!l.is_array() || l.size() != 2 || !l[0].is_number())
            Fail(file, where + "\"line\" must be [width, \"#colour\"]");
        s.lineWidth = l[0].get<float>();
        s.lineColor = ColorField(l[1], file, where);
    }
    if (s.kind == ShapeSpec::Kind::Path) {
        s.lineWidth = img.value("stroke", 2.0f);
        if (!img.contains("paths") || !img["paths"].is_array())
            Fail(file, where + "a path image needs \"paths\"");
        for (const json& p : img["paths"]) {
            std::string error;
            auto parsed = p.is_string() ? ParsePath(p.get<std::string>(), &error) : std::nullopt;
            if (!parsed)
                Fail(file, where + "path: " + (p.is_string() ? error : "must be a text"));
            // One path text can yield several entries, and those of all the texts end up in a
            // single list, in file order.
            s.paths.insert(s.paths.end(), parsed->begin(), parsed->end());
        }
    }
    return s;
}

}  // namespace

// ---------------------------------------------------------------- loading

struct PackageLoader {
    static void Images(Package& pkg, const std::string& file, const std::string& text) {
        json doc = Parse(file, text);
        if (!doc.is_object() || !doc.contains("images") || !doc["images"].is_array())
            Fail(file, "needs an array \"images\"");
        for (const json& img : doc["images"]) {
            if (!img.is_object())
                Fail(file, "every image must be an object");
            ImageItem item;
            item.id = Text(img, "id", file, "an image ");
            item.name = Text(img, "name", file, "image " + item.id + " ");
            const std::string where = "image \"" + item.name + "\": ";
            item.shape = ImageShape(img, file, where);
            item.pixelsPerUnit = kImagePixelsPerUnit;
            // Pixel sizes are rounded and kept at 1 or more: a width of 24.3 units gives 48.6, so
            // 49 pixels, and 0.2 gives 1 instead of 0. The design size below keeps the exact
            // units.
            item.width = std::max(1, static_cast<int>(std::lround(item.shape.width * kImagePixelsPerUnit)));
            item.height = std::max(1, static_cast<int>(std::lround(item.shape.height * kImagePixelsPerUnit)));
            item.designWidth = item.shape.width;
            item.designHeight = item.shape.height;
            if (img.contains("scale9")) {
                const json& b = img["scale9"];
                if (!b.is_array() || b.size() != 4)
                    Fail(file, where + "\"scale9\" must be [left, top, right, bottom]");
                // The file gives the borders in units while `border` is in texture pixels, so a
                // border of 8 is stored as 16.
                for (int i = 0; i < 4; ++i) item.border[i] = b[static_cast<size_t>(i)].get<float>() * kImagePixelsPerUnit;
                item.nineSlice = true;
            }
            pkg.images_.push_back(std::move(item));
        }
    }

    // The parsed document stays in the item, because objects are built from it later. Items are
    // held by pointer, so their addresses hold while the vector grows.
    static void Component(Package& pkg, const std::string& file, const std::string& text) {
        auto item = std::make_unique<Package::ComponentItem>();
        item->file = file;
        item->doc = Parse(file, text);
        if (!item->doc.is_object())
            Fail(file, "must be an object");
        item->id = Text(item->doc, "id", file, "");
        item->name = Text(item->doc, "name", file, "");
        pkg.components_.push_back(std::move(item));
    }

    // Components and images share one set of ids and one of names, since an address does not say
    // which kind it means. The two sets are separate: a name may equal another item's id. emplace
    // leaves an existing entry alone, so the message names the file that came first.
    static void Unique(const Package& pkg) {
        std::map<std::string, std::string> ids, names;
        auto add = [&](const std::string& id, const std::string& name, const std::string& file) {
            if (auto [it, fresh] = ids.emplace(id, file); !fresh)
                Fail(file, "item id \"" + id + "\" is used by " + it->second + " too");
            if (auto [it, fresh] = names.emplace(name, file); !fresh)
                Fail(file, "item name \"" + name + "\" is used by " + it->second + " too");
        };
        for (const auto& c : pkg.components_) add(c->id, c->name, c->file);
        for (const auto& i : pkg.images_) add(i.id, i.name, "images.json");
    }
};

Package::~Package() {
    // Textures are released here and not by ImageItem, which can therefore be moved into the
    // vector freely. An id of 0 means the image was never rasterised.
    for (const ImageItem& img : images_)
        if (img.texture)
            UiTextures().Remove(img.texture);
}

// Fills the mutable `texture` on a const item without a lock, so calls have to stay on one thread.
// Later calls return the stored id until the package is destroyed.
uint32_t ImageItem::Texture() const {
    if (!texture) {
        engine::ui::Texture tex;
        tex.pixels = RasterizeShape(shape, pixelsPerUnit, &tex.width, &tex.height);
        texture = UiTextures().Add(std::move(tex));
    }
    return texture;
}

std::shared_ptr<Package> Package::Load(const std::map<std::string, std::string>& files, std::string* error) {
    // make_shared cannot reach the private constructor, hence the plain new.
    std::shared_ptr<Package> pkg(new Package());
    try {
        auto manifest = files.find("package.json");
        if (manifest == files.end())
            throw PackageError{"package.json: missing"};
        json doc = Parse("package.json", manifest->second);
        if (!doc.is_object())
            Fail("package.json", "must be an object");
        pkg->name_ = Text(doc, "name", "package.json", "");
        pkg->id_ = Text(doc, "id", "package.json", "");
        // The map is sorted by path, so components are stored in path order. Files matching
        // neither pattern are ignored.
        for (const auto& [path, bytes] : files) {
            if (path.starts_with("components/") && path.ends_with(".json"))
                PackageLoader::Component(*pkg, path, bytes);
            else if (path == "images.json")
                try {
                    PackageLoader::Images(*pkg, path, bytes);
                } catch (const json::exception& e) {
                    Fail(path, std::string("a value of the wrong kind: ") + e.what());
                }
        }
        // Has to come before the builds, so that each reference they resolve can mean one item
        // only.
        PackageLoader::Unique(*pkg);
        // Building every component once checks kinds, fields and every reference they make.
        for (const auto& item : pkg->components_) {
            // This waits until all files are read, because a component may refer to an item from a
            // later file. The built tree is dropped at once; only the exceptions matter.
            ObjectBuilder builder{*pkg};
            try {
                builder.Build(*item);
            } catch (const json::exception& e) {
                Fail(item->file, std::string("a value of the wrong kind: ") + e.what());
            }
        }
    } catch (const PackageError& e) {
        // Returning null also drops the half-filled package, which nothing else holds yet.
        if (error)
            *error = "UI package: " + e.message;
        return nullptr;
    } catch (const json::exception& e) {
        if (error)
            *error = std::string("UI package: ") + e.what();
        return nullptr;
    }
    return pkg;
}

std::shared_ptr<Package> Package::LoadFromBundle(AssetBundle& bundle, std::string* error) {
    std::map<std::string, std::string> files;
    for (const std::string& name : bundle.AssetNames()) {
        // Assets that do not load as text are skipped. The asset names become the file keys, so
        // they must have the form Load looks for, such as "components/x.json".
        if (auto text = bundle.LoadAsset<TextAsset>(name))
            files[name] = text->Text();
    }
    return Load(files, error);
}

std::shared_ptr<Package> Package::LoadFromFolder(const std::string& folder, std::string* error) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        if (error)
            *error = "UI package: " + folder + " is not a folder";
        return nullptr;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        if (!entry.is_regular_file())
            continue;
        auto bytes = engine::ReadFile(entry.path().string());
        // One unreadable file fails the whole load, even a file that Load would have ignored.
        if (!bytes) {
            if (error)
                *error = "UI package: " + entry.path().string() + " cannot be read";
            return nullptr;
        }
        // Load matches on "components/" with a forward slash, so the path is made relative to the
        // folder and written in generic form on every platform.
        files[fs::relative(entry.path(), folder).generic_string()] = std::move(*bytes);
    }
    return Load(files, error);
}

// ---------------------------------------------------------------- items

std::optional<Package::ItemKey> Package::KeyOf(std::string_view ref) const {
    if (!ref.starts_with("ui://"))
        return ItemKey{ref, true};
    ref.remove_prefix(5);
    if (ref.starts_with(id_)) {
        ref.remove_prefix(id_.size());
        return ItemKey{ref, false};
    }
    if (ref.starts_with(name_ + "/")) {
        ref.remove_prefix(name_.size() + 1);
        return ItemKey{ref, true};
    }
    return std::nullopt;
}

// A match in KeyOf only means that the prefix fits; the item itself may still be absent, which
// gives null as well.
const Package::ComponentItem* Package::FindComponent(std::string_view ref) const {
    const auto item = KeyOf(ref);
    if (!item)
        return nullptr;
    for (const auto& c : components_)
        if ((item->byName ? c->name : c->id) == item->key)
            return c.get();
    return nullptr;
}

const ImageItem* Package::FindImage(std::string_view ref) const {
    const auto item = KeyOf(ref);
    if (!item)
        return nullptr;
    for (const ImageItem& i : images_)
        if ((item->byName ? i.name : i.id) == item->key)
            return &i;
    return nullptr;
}

// A bare name is a valid reference for KeyOf, so names and addresses share one route.
std::unique_ptr<Component> Package::CreateObject(std::string_view name) const {
    return CreateObjectFromURL(name);
}

std::unique_ptr<Component> Package::CreateObjectFromURL(std::string_view url) const {
    const ComponentItem* item = FindComponent(url);
    if (!item) {
        engine::Log::Debug("UI package " + name_ + ": no component " + std::string(url));
        return nullptr;
    }
    // Load has already built this component once, but a fault here is still logged and turned into
    // null, so callers must check the result.
    try {
        ObjectBuilder builder{*this};
        return builder.Build(*item);
    } catch (const PackageError& e) {
        engine::Log::Error("UI package: " + e.message);
        return nullptr;
    } catch (const json::exception& e) {
        engine::Log::Error("UI package: " + item->file + ": " + e.what());
        return nullptr;
    }
}

bool Package::HasComponent(std::string_view name) const {
    return FindComponent(name) != nullptr;
}

bool Package::HasURL(std::string_view url) const {
    return FindComponent(url) || FindImage(url);
}

// Compares names only, so passing an address finds nothing; CanonicalURL takes both forms.
std::string Package::ItemURL(std::string_view name) const {
    for (const auto& c : components_)
        if (c->name == name)
            return "ui://" + id_ + c->id;
    for (const ImageItem& i : images_)
        if (i.name == name)
            return "ui://" + id_ + i.id;
    return "";
}

// Both ways of writing an address end in the same text, which makes the result usable as a key for
// comparing items.
std::string Package::CanonicalURL(std::string_view ref) const {
    if (const ComponentItem* c = FindComponent(ref))
        return "ui://" + id_ + c->id;
    if (const ImageItem* i = FindImage(ref))
        return "ui://" + id_ + i->id;
    return "";
}

std::string Package::FileOf(std::string_view ref) const {
    if (const ComponentItem* c = FindComponent(ref))
        return c->file;
    if (FindImage(ref))
        return "images.json";
    return "";
}

std::vector<std::string> Package::ComponentNames() const {
    std::vector<std::string> names;
    for (const auto& c : components_) names.push_back(c->name);
    return names;
}

// ---------------------------------------------------------------- registry

namespace {

std::vector<std::shared_ptr<Package>>& Registry() {
    // Never destroyed, so managers that go away at exit can still unregister their packages.
    static auto* packages = new std::vector<std::shared_ptr<Package>>();
    return *packages;
}

}  // namespace

// A package of the same name is replaced and the new one goes to the end of the search order. Raw
// pointers from GetPackage dangle if the registry held the last reference to the old one.
// `package` must not be null, as lookups dereference each entry.
void AddPackage(std::shared_ptr<Package> package) {
    auto& list = Registry();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p->name() == package->name(); }),
               list.end());
    list.push_back(std::move(package));
}

Package* GetPackage(std::string_view name) {
    for (const auto& p : Registry())
        if (p->name() == name)
            return p.get();
    return nullptr;
}

// Packages that nobody else holds are destroyed here, along with their textures.
void RemoveAllPackages() {
    Registry().clear();
}

// Asks for the item and not just the prefix, so a package whose id merely begins the address is
// passed over. A bare name goes to the earliest registered package that has it.
Package* PackageOfURL(std::string_view url) {
    for (const auto& p : Registry())
        if (p->HasURL(url))
            return p.get();
    return nullptr;
}

std::unique_ptr<Component> CreateObject(std::string_view packageName, std::string_view componentName) {
    Package* p = GetPackage(packageName);
    if (!p) {
        engine::Log::Debug("no UI package " + std::string(packageName));
        return nullptr;
    }
    return p->CreateObject(componentName);
}

// Unlike CreateObject, this logs nothing when no package matches.
std::unique_ptr<Component> CreateObjectFromURL(std::string_view url) {
    Package* p = PackageOfURL(url);
    return p ? p->CreateObjectFromURL(url) : nullptr;
}

// The pointer refers into the package's own image list and is valid only as long as that package
// lives.
const ImageItem* FindImageItem(std::string_view url) {
    for (const auto& p : Registry())
        if (const ImageItem* i = p->FindImage(url))
            return i;
    return nullptr;
}

}  // namespace engine::ui
