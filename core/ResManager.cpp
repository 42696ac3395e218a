/*
 * Turns asset paths into loaded assets and reusable scene objects. Init clears the bundle, asset
 * and pool tables and reads the configuration from its bundle; it must run first, as path lookups
 * find nothing without it. GetOBJFromPool reuses a free object or instantiates the template, and
 * RecycleOBJToPool finds the way back from the object's name. Pools are addressed by their index
 * in PoolDic, and PoolMember caches that index together with epoch_, which Init raises so that old
 * indices are not reused.
 */
#include "core/ResManager.h"

#include <zlib.h>

#include <nlohmann/json.hpp>

#include "core/PoolMember.h"
#include "core/TimerManager.h"
#include "engine/base/FileIO.h"
#include "engine/base/Folders.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kConfigBundle = "configdata";
constexpr const char* kConfigAsset = "ABLoadConfig.json";
constexpr std::string_view kCloneSuffix = "(Clone)";

// The file name without folders and without its last extension: "fx/Spark.v2.prefab" gives
// "Spark.v2". A name without a dot is returned whole.
std::string_view FileStem(std::string_view path) {
    size_t slash = path.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    return dot == std::string_view::npos ? file : file.substr(0, dot);
}

}  // namespace

// One malformed entry rejects the whole configuration, with its index in the message. `error` may
// be null.
std::optional<ABLoadConfig> ParseABLoadConfig(std::string_view text, std::string* error) {
    using nlohmann::json;
    auto fail = [&](const std::string& what) -> std::optional<ABLoadConfig> {
        if (error)
            *error = std::string(kConfigAsset) + ": " + what;
        return std::nullopt;
    };
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        return fail("not valid JSON at byte " + std::to_string(e.byte));
    }
    if (!doc.is_object() || !doc.contains("ABResList") || !doc["ABResList"].is_array())
        return fail("needs an array \"ABResList\"");
    ABLoadConfig config;
    const json& list = doc["ABResList"];
    for (size_t i = 0; i < list.size(); ++i) {
        const json& e = list[i];
        std::string at = "entry " + std::to_string(i) + ": ";
        if (!e.is_object())
            return fail(at + "must be an object");
        ABData d;
        auto text_of = [&](const char* key, std::string& out) {
            if (!e.contains(key) || !e[key].is_string())
                return false;
            out = e[key].get<std::string>();
            return true;
        };
        if (!text_of("ResPath", d.ResPath))
            return fail(at + "\"ResPath\" must be a text");
        if (!text_of("ABName", d.ABName))
            return fail(at + "\"ABName\" must be a text");
        if (!text_of("AssetName", d.AssetName))
            return fail(at + "\"AssetName\" must be a text");
        // The range is checked before the value is narrowed to 32 bits; otherwise 4294967296 would
        // silently become 0. Negative and fractional numbers are refused as well.
        if (!e.contains("ResCRC") || !e["ResCRC"].is_number_unsigned() ||
            e["ResCRC"].get<uint64_t>() > 0xFFFFFFFFull)
            return fail(at + "\"ResCRC\" must be an unsigned 32-bit number");
        d.ResCRC = e["ResCRC"].get<uint32_t>();
        // May be left out, which means no dependencies; when present it must be an array of texts.
        if (e.contains("DependABs")) {
            if (!e["DependABs"].is_array())
                return fail(at + "\"DependABs\" must be an array of texts");
            for (const json& dep : e["DependABs"]) {
                if (!dep.is_string())
                    return fail(at + "\"DependABs\" must be an array of texts");
                d.DependABs.push_back(dep.get<std::string>());
            }
        }
        // LoadRes searches by the CRC of the requested path, so a wrong stored value makes the
        // entry unreachable that way. This only warns, and the entry is kept.
        if (d.ResCRC != ResManager::PathCRC(d.ResPath))
            engine::Log::Warning(std::string(kConfigAsset) + ": " + at + "\"ResCRC\" " +
                                 std::to_string(d.ResCRC) + " is not the CRC of \"" + d.ResPath +
                                 "\"; the entry cannot be found by its path");
        config.ABResList.push_back(std::move(d));
    }
    return config;
}

// The bytes are hashed as they stand, so a path that differs only in case or in its slashes gives
// a different key.
uint32_t ResManager::PathCRC(std::string_view path) {
    if (path.empty())
        return 0;
    return static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(path.data()), static_cast<uInt>(path.size())));
}

void ResManager::Init() {
    ABOrgPath = engine::AppFolders().StreamingAssetsPath() + "/";
    // Bundles are unloaded while the table still holds them; clearing it first would lose the list
    // to go through.
    for (auto& [name, bundle] : ABDic) bundle->Unload(true);
    ABDic.clear();
    engine::AssetBundle::UnloadAllAssetBundles(true);
    ResDic.clear();
    PoolDic.clear();
    poolIndex_.clear();
    // Objects that survive from before still carry a pool index from the old table; the new epoch
    // makes RecycleOBJToPool look their pool up again.
    ++epoch_;
    // Reset up front so that each early return below leaves no configuration, not the previous
    // one.
    LoadConfig.reset();

    std::shared_ptr<engine::AssetBundle> config = LoadAssetBundle(kConfigBundle);
    if (!config) {
        engine::Log::Error("无法加载配置数据包");
        return;
    }
    std::shared_ptr<engine::TextAsset> text = config->LoadAsset<engine::TextAsset>(kConfigAsset);
    if (!text) {
        engine::Log::Error("未找到 ABLoadConfig.json");
        return;
    }
    std::string error;
    LoadConfig = ParseABLoadConfig(text->Text(), &error);
    if (!LoadConfig) {
        engine::Log::Error("ResManager: " + ABOrgPath + kConfigBundle + ": " + error);
        return;
    }
    engine::Log::Info("资源配置加载成功");
}

// Loads a bundle once and then answers from ABDic. Failures are not remembered, so the next
// request for the same name tries the disk again.
std::shared_ptr<engine::AssetBundle> ResManager::LoadAssetBundle(const std::string& bundleName) {
    if (auto it = ABDic.find(bundleName); it != ABDic.end())
        return it->second;
    std::string path = ABOrgPath + bundleName;
    std::string error;
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(path, &error);
    if (!bundle) {
        // Second attempt, with the whole file read into memory; if the file cannot be read either,
        // the result stays null.
        if (std::optional<std::string> bytes = engine::ReadFile(path)) {
            bundle = engine::AssetBundle::LoadFromMemory(bundleName, std::move(*bytes), &error);
        }
    }
    if (!bundle) {
        engine::Log::Debug("ResManager: bundle " + bundleName + " not loaded: " + error);
        return nullptr;
    }
    ABDic[bundleName] = bundle;
    return bundle;
}

// A linear search in which the first entry with the key wins. The pointer leads into LoadConfig
// and is valid only until Init replaces it.
const ABData* ResManager::FindConfig(uint32_t key) const {
    if (!LoadConfig)
        return nullptr;
    for (const ABData& d : LoadConfig->ABResList) {
        if (d.ResCRC == key)
            return &d;
    }
    return nullptr;
}

// Held as a NodeRef and not a raw pointer, so that it reads as null once the node is gone. Null
// clears it.
void ResManager::SetPool(engine::Node* poolRoot) {
    pool_ = poolRoot ? poolRoot->Ref() : engine::NodeRef();
}

const PoolEntry* ResManager::FindPool(std::string_view path) const {
    auto it = poolIndex_.find(path);
    return it == poolIndex_.end() ? nullptr : &PoolDic[it->second];
}

// Finds or creates the pool of a path. The reference may dangle once another pool is added,
// because PoolDic can move its entries.
PoolEntry& ResManager::PoolOf(std::string_view path) {
    auto it = poolIndex_.find(path);
    if (it != poolIndex_.end())
        return PoolDic[it->second];
    // The size before the push is the index the new entry gets: with three pools present, the
    // fourth is stored under 3.
    poolIndex_.emplace(std::string(path), PoolDic.size());
    PoolDic.push_back({std::string(path), {}});
    return PoolDic.back();
}

// The pool for the path is created even when its template then fails to load. `pos` is used only
// if `setPos` is true.
engine::Node* ResManager::GetOBJFromPool(std::string_view path, engine::Vector3 pos, bool setPos) {
    PoolQueue& free = PoolOf(path).Free;
    // Objects destroyed by other code while they waited are dropped from the front.
    while (!free.Empty() && !free.Front().Get()) free.PopFront();
    engine::Node* poolRoot = pool_.Get();
    if (!free.Empty()) {
        engine::Node* obj = free.Front().Get();
        free.PopFront();
        if (auto* member = obj->GetComponent<PoolMember>()) {
            member->inFreeList = false;
            // Cancels delayed returns scheduled under the previous user, which compare this count
            // with the one they saved.
            ++member->handOuts;
        }
        // Placed before it is activated, so that it does not appear at its old position first.
        if (setPos)
            obj->SetPosition(pos);
        obj->SetParent(poolRoot);
        obj->SetActive(true);
        return obj;
    }
    std::shared_ptr<engine::Prefab> prefab = LoadRes<engine::Prefab>(std::string(path));
    if (!prefab) {
        engine::Log::Debug("ResManager: no template for " + std::string(path));
        return nullptr;
    }
    engine::Scene& scene = poolRoot && poolRoot->GetScene() ? *poolRoot->GetScene() : engine::ActiveScene();
    engine::Node& obj = scene.Instantiate(prefab->Root());
    // The new member has no pool index yet, so the object's first return looks the pool up by
    // name.
    obj.AddComponent<PoolMember>();
    if (setPos)
        obj.SetPosition(pos);
    obj.SetParent(poolRoot);
    return &obj;
}

// Matches an object to a pool by name, after removing each "(Clone)": "Spark(Clone)(Clone)"
// becomes "Spark". Gives -1 when nothing matches. scratch_ is a member so that its buffer can be
// reused between calls.
int ResManager::FindPoolFor(const engine::Node& obj) {
    scratch_ = obj.Name();
    for (size_t at; (at = scratch_.find(kCloneSuffix)) != std::string::npos;)
        scratch_.erase(at, kCloneSuffix.size());
    // A pool whose template file is named exactly like the object comes first, so that
    // "PlasmaGun_Impact" does not land in the pool of "PlasmaGun_Impact_Red.prefab".
    for (size_t i = 0; i < PoolDic.size(); ++i) {
        if (FileStem(PoolDic[i].Path) == scratch_)
            return static_cast<int>(i);
    }
    // The looser pass: the name may occur anywhere in the path, so "Spark" finds
    // "fx/Spark_Red.prefab". If several match, the pool requested first wins.
    for (size_t i = 0; i < PoolDic.size(); ++i) {
        if (PoolDic[i].Path.find(scratch_) != std::string::npos)
            return static_cast<int>(i);
    }
    return -1;
}

void ResManager::RecycleOBJToPool(engine::Node& obj, float delay) {
    PoolMember* member = obj.GetComponent<PoolMember>();
    int pool;
    // The cached index holds only for the same epoch and an unchanged name; renaming the object
    // leads to a new search.
    if (member && member->pool >= 0 && member->poolEpoch == epoch_ && member->matchedName == obj.Name()) {
        pool = member->pool;
    } else {
        pool = FindPoolFor(obj);
        if (pool < 0) {
            // An object without a pool is left as it is, neither deactivated nor destroyed.
            engine::Log::Warning("未检测到该资源池! 资源名;" + obj.Name());
            return;
        }
        if (!member)
            member = &obj.AddComponent<PoolMember>();
        member->pool = pool;
        member->poolEpoch = epoch_;
        member->matchedName = obj.Name();
    }
    if (delay > 0.0f) {
        // The object may be destroyed during the wait, so the task keeps a NodeRef and checks it
        // when it fires.
        engine::NodeRef ref = obj.Ref();
        // If the count is 2 now and the object is returned early and handed out again, it becomes
        // 3 and the task does nothing.
        unsigned handOuts = member->handOuts;
        TimerManager::Instance().RegistTimeTask(
            std::make_shared<TimeTask>(delay, [this, ref, pool, handOuts] {
                engine::Node* target = ref.Get();
                if (!target)
                    return;
                auto* m = target->GetComponent<PoolMember>();
                if (m && m->handOuts != handOuts)
                    return;  // handed out again since: it belongs to its new user
                ReturnToPool(*target, pool);
            }));
        return;
    }
    ReturnToPool(obj, pool);
}

void ResManager::ReturnToPool(engine::Node& obj, int pool) {
    auto* member = obj.GetComponent<PoolMember>();
    // Queueing an object twice would hand it to two users. This also stops a delayed return whose
    // object came back early and is still waiting.
    if (member && member->inFreeList) {
        engine::Log::Debug("ResManager: " + obj.Name() + " is already in its pool");
        return;
    }
    if (static_cast<size_t>(pool) >= PoolDic.size())
        return;  // the pools were rebuilt by Init
    if (member)
        member->inFreeList = true;
    obj.SetActive(false);
    // Joins the back of the queue while GetOBJFromPool takes from the front, so the object that
    // has waited longest is reused first.
    PoolDic[static_cast<size_t>(pool)].Free.PushBack(obj.Ref());
}
