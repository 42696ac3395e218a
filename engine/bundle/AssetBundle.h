#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/bundle/Resource.h"

struct zip;

namespace engine {

// A resource bundle: a zip archive whose entries are assets named by their path inside the
// archive. Every entry is read into memory when the bundle loads. Only one bundle of a given
// name can be loaded at a time; loading it again fails until it is unloaded.
class AssetBundle {
public:
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // The bundle named after the file's name; null with `error` set when it cannot be read.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<AssetBundle> LoadFromMemory(const std::string& name, std::string bytes,
                                                       std::string* error = nullptr);
    // Unloads every loaded bundle.
    static void UnloadAllAssetBundles(bool unloadAllLoadedObjects);
    static std::vector<std::string> LoadedBundleNames();

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    bool Contains(const std::string& asset) const { return entries_.count(asset) != 0; }
    std::vector<std::string> AssetNames() const;

    // The asset `name` as kind T (TextAsset, AudioClip, Prefab); the same object on every call.
    // Null (with a log line) when the bundle is unloaded, has no such entry or the entry is not a T.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& name) {
        auto key = std::make_pair(name, std::type_index(typeid(T)));
        if (auto it = loadedObjects_.find(key); it != loadedObjects_.end())
            return std::static_pointer_cast<T>(it->second);
        std::optional<std::string> bytes = Bytes(name);
        if (!bytes)
            return nullptr;
        std::string error;
        std::shared_ptr<T> asset = T::FromBytes(name, std::move(*bytes), &error);
        if (!asset) {
            ReportBadAsset(name, error);
            return nullptr;
        }
        loadedObjects_[key] = asset;
        return asset;
    }

    // Forgets the bundle's entries; with `unloadAllLoadedObjects` also the objects made from them.
    void Unload(bool unloadAllLoadedObjects);

private:
    AssetBundle() = default;
    static std::shared_ptr<AssetBundle> FromArchive(const std::string& name, ::zip* archive,
                                                    std::string* error);
    std::optional<std::string> Bytes(const std::string& name) const;
    void ReportBadAsset(const std::string& name, const std::string& error) const;

    std::string name_;
    bool loaded_ = false;
    std::map<std::string, std::string> entries_;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Resource>> loadedObjects_;
};

// Writes a zip archive of `files` (entry name, bytes) to `path` through a temporary file;
// entries are stored in the given order with a fixed time stamp, so equal input gives equal output.
bool WriteBundle(const std::string& path, const std::vector<std::pair<std::string, std::string>>& files,
                 std::string* error = nullptr);

}  // namespace engine
