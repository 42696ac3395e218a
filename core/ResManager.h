#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/PoolQueue.h"
#include "engine/base/Singleton.h"
#include "engine/base/Log.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/scene/Node.h"

// One resource of the configuration: where the asset with this path lives.
struct ABData {
    std::string ResPath;
    uint32_t ResCRC = 0;
    std::string ABName;
    std::string AssetName;
    std::vector<std::string> DependABs;
};

struct ABLoadConfig {
    std::vector<ABData> ABResList;
};

// Parses the text of "ABLoadConfig.json"; nothing with `error` naming the place when it is not valid.
std::optional<ABLoadConfig> ParseABLoadConfig(std::string_view text, std::string* error);

// The free objects of one template, in the order in which the paths were first requested.
struct PoolEntry {
    std::string Path;
    PoolQueue Free;
};

// Loads the resource bundles, finds resources by asset path through the configuration, and
// keeps a pool of reusable scene objects per template.
class ResManager : public T_SingleTonBase<ResManager> {
public:
    // The CRC-32 (zlib, IEEE 802.3) of the path's bytes; 0 for the empty path.
    static uint32_t PathCRC(std::string_view path);

    void Init();
    std::shared_ptr<engine::AssetBundle> LoadAssetBundle(const std::string& bundleName);

    template <class T>
    std::shared_ptr<T> LoadRes(const std::string& path) {
        uint32_t key = PathCRC(path);
        if (auto it = ResDic.find(key); it != ResDic.end())
            return std::dynamic_pointer_cast<T>(it->second);
        const ABData* data = FindConfig(key);
        if (!data) {
            engine::Log::Debug("ResManager: no resource configured for " + path);
            return nullptr;
        }
        for (const std::string& dep : data->DependABs) LoadAssetBundle(dep);
        std::shared_ptr<engine::AssetBundle> bundle = LoadAssetBundle(data->ABName);
        std::shared_ptr<T> res = bundle ? bundle->LoadAsset<T>(data->AssetName) : nullptr;
        ResDic[key] = res;
        return res;
    }

    // A scene object made from the template at `path`: the oldest free one of its pool, or a
    // new copy. Null when the template cannot be loaded.
    engine::Node* GetOBJFromPool(std::string_view path, engine::Vector3 pos, bool setPos);
    // Returns `obj` to its pool now (delay ≤ 0) or after `delay` seconds of the timer service.
    void RecycleOBJToPool(engine::Node& obj, float delay);

    // The parent of handed-out objects (the game manager's pool node).
    void SetPool(engine::Node* poolRoot);
    engine::Node* Pool() const { return pool_.Get(); }
    // The pool of `path`, null when it was never requested.
    const PoolEntry* FindPool(std::string_view path) const;

    std::string ABOrgPath;
    std::optional<ABLoadConfig> LoadConfig;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> ABDic;
    std::unordered_map<uint32_t, std::shared_ptr<engine::Resource>> ResDic;
    std::vector<PoolEntry> PoolDic;

private:
    friend class T_SingleTonBase<ResManager>;
    ResManager() = default;

    const ABData* FindConfig(uint32_t key) const;
    PoolEntry& PoolOf(std::string_view path);
    int FindPoolFor(const engine::Node& obj);
    void ReturnToPool(engine::Node& obj, int pool);

    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, size_t, PathHash, std::equal_to<>> poolIndex_;
    engine::NodeRef pool_;
    std::string scratch_;
    unsigned epoch_ = 0;
};
