#pragma once
// UI packages: components and images described in JSON, created by name or address.
//
// A package is a set of source files (see assets/uipanel/README.md for the format):
// "package.json" names the package and its id, then every component file and the
// image file. Item addresses are "ui://" + package id + item id; "ui://" + package
// name + "/" + item name addresses the same item by name.
//
// Loading checks the whole package: JSON syntax, kinds, colours, relations, that
// every address an item uses exists, that every transition target and gear
// controller exists. Any fault fails the load with a message naming the file and
// the name or place; nothing is registered then.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Component.h"
#include "engine/ui/Raster.h"

namespace engine {
class AssetBundle;
}

namespace engine::ui {

// An image item. Its pixels are made the first time it is drawn (Texture()), so loading a
// package (and checking it at build time) rasterises nothing.
struct ImageItem {
    std::string id, name;
    ShapeSpec shape;
    int width = 0, height = 0;  // texture pixels
    float designWidth = 0, designHeight = 0;  // natural size in units
    bool nineSlice = false;
    float border[4] = {0, 0, 0, 0};  // left, top, right, bottom, texture pixels
    // The texture id in UiTextures, rasterised on the first call.
    uint32_t Texture() const;
    mutable uint32_t texture = 0;
    float pixelsPerUnit = 2;
};

class Package {
public:
    ~Package();
    // `files`: path inside the package folder → bytes. Null with `error` set on any fault.
    static std::shared_ptr<Package> Load(const std::map<std::string, std::string>& files, std::string* error);
    static std::shared_ptr<Package> LoadFromBundle(AssetBundle& bundle, std::string* error);
    static std::shared_ptr<Package> LoadFromFolder(const std::string& folder, std::string* error);

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }

    // A new component tree of the component item `name`; null (logged) when there is none.
    std::unique_ptr<Component> CreateObject(std::string_view name) const;
    std::unique_ptr<Component> CreateObjectFromURL(std::string_view url) const;
    bool HasComponent(std::string_view name) const;
    // True when `url` names an item (component or image) of this package.
    bool HasURL(std::string_view url) const;
    // "ui://<id><itemId>" of the item `name`; empty when there is none.
    std::string ItemURL(std::string_view name) const;
    // "ui://<id><itemId>" of the item an address or name refers to; empty when there is none.
    std::string CanonicalURL(std::string_view urlOrName) const;
    const ImageItem* FindImage(std::string_view url) const;
    // The source file that describes the item at `url` or named `name`; empty when none.
    std::string FileOf(std::string_view urlOrName) const;
    std::vector<std::string> ComponentNames() const;

    struct ComponentItem;

private:
    Package() = default;
    const ComponentItem* FindComponent(std::string_view urlOrName) const;
    // What an item reference names in this package: the key to compare and whether it is
    // an item name (a bare name or "ui://<package>/<name>") rather than an id
    // ("ui://<package id><item id>"); nothing for an address of another package.
    struct ItemKey {
        std::string_view key;
        bool byName;
    };
    std::optional<ItemKey> KeyOf(std::string_view ref) const;
    friend struct PackageLoader;
    friend struct ObjectBuilder;

    std::string name_, id_;
    std::vector<std::unique_ptr<ComponentItem>> components_;
    std::vector<ImageItem> images_;
};

// ---- the packages the game registered (process-wide, main thread)
void AddPackage(std::shared_ptr<Package> package);
Package* GetPackage(std::string_view name);
void RemoveAllPackages();
// The package an address belongs to (by id or name); null when none is registered.
Package* PackageOfURL(std::string_view url);
std::unique_ptr<Component> CreateObject(std::string_view packageName, std::string_view componentName);
std::unique_ptr<Component> CreateObjectFromURL(std::string_view url);
const ImageItem* FindImageItem(std::string_view url);

// ---- checking what code looks up against a package
//
// A look-up list is JSON: keys are component names or "ui://" addresses of component
// items; each holds lists of what code finds below that component:
//   {"Panel_GameMain": {"children": ["GroupMain", "win_Deterrence.win_Info"],
//                       "controllers": ["ctr_PanelState", "win_Deterrence.ctr_AttackState"],
//                       "transitions": ["trs_GameStart"],
//                       "labels": ["trs_GameStart.Back"]},
//    "addresses": ["ui://ths6oaooc4sf24"]}
// Children are dotted paths of direct children; controllers and transitions are the name,
// after an optional dotted child path; labels are transition.label. Returns one message per
// missing name, each naming `listFile`, the owner and the name; empty when all exist.
std::vector<std::string> CheckLookups(const Package& package, std::string_view listJson,
                                      const std::string& listFile);

}  // namespace engine::ui
