/*
 * Loads zip archives into memory as named bundles, and writes such archives. Both loaders check
 * the name, open the archive, let FromArchive copy out its entries and close it again, so a bundle
 * needs no open file afterwards. A process-wide table maps names to weak pointers: it finds loaded
 * bundles without keeping them alive. Callers own the bundles, and Unload or the destructor takes
 * them out of the table.
 */
#include "engine/bundle/AssetBundle.h"

#include <zip.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Kept until the process ends, so that bundles held by other statics can still unregister.
std::map<std::string, std::weak_ptr<AssetBundle>>& Loaded() {
    static auto* loaded = new std::map<std::string, std::weak_ptr<AssetBundle>>();
    return *loaded;
}

std::string ZipErrorText(zip_error_t* error) {
    return zip_error_strerror(error);
}

std::string ZipErrorText(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
}

// Only checks the name; FromArchive enters it in the table once the bundle is complete. An entry
// whose bundle is gone or unloaded does not block the name.
bool ClaimName(const std::string& name, std::string* error) {
    auto it = Loaded().find(name);
    if (it != Loaded().end()) {
        auto other = it->second.lock();
        if (other && other->IsLoaded()) {
            if (error)
                *error = "bundle '" + name + "' is already loaded";
            return false;
        }
    }
    return true;
}

}  // namespace

AssetBundle::~AssetBundle() {
    // The weak pointer to this bundle has already expired when the destructor runs. A live pointer
    // under the same name belongs to a newer bundle and must stay.
    auto it = Loaded().find(name_);
    if (it != Loaded().end() && it->second.expired())
        Loaded().erase(it);
}

std::shared_ptr<AssetBundle> AssetBundle::FromArchive(const std::string& name, ::zip* archive,
                                                      std::string* error) {
    // The constructor is private, which rules out make_shared here.
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
    bundle->name_ = name;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_NAME)) {
            if (error)
                *error = "bundle '" + name + "': entry " + std::to_string(i) + " cannot be read";
            return nullptr;
        }
        std::string entry = st.name;
        // Names ending in a slash are directory entries and hold no asset.
        if (!entry.empty() && entry.back() == '/')
            continue;
        zip_file_t* f = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        std::string bytes(static_cast<size_t>(st.size), '\0');
        zip_int64_t got = f ? zip_fread(f, bytes.data(), st.size) : -1;
        if (f)
            zip_fclose(f);
        // A failed open counts as -1, and a short read is refused as well, so a bundle never holds
        // part of an entry.
        if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
            if (error)
                *error = "bundle '" + name + "': entry '" + entry + "' is damaged";
            return nullptr;
        }
        // If the archive repeats a name, the later entry replaces the earlier one.
        bundle->entries_[entry] = std::move(bytes);
    }
    bundle->loaded_ = true;
    // Registered only after every entry was read; a failed load leaves no new name behind.
    // Assigning also replaces a stale pointer under this name.
    Loaded()[name] = bundle;
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string* error) {
    std::string name = std::filesystem::path(path).filename().string();
    // Checked before opening, so a second load of a loaded name costs no file access. The name is
    // the last part of the path: "a/ui.zip" and "b/ui.zip" collide.
    if (!ClaimName(name, error))
        return nullptr;
    int code = 0;
    ::zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        if (error)
            *error = path + ": " + ZipErrorText(code);
        return nullptr;
    }
    std::string inner;
    auto bundle = FromArchive(name, archive, &inner);
    // The archive was only read, so it is discarded rather than closed with changes. This must
    // happen on failure too.
    zip_discard(archive);
    if (!bundle && error)
        *error = path + ": " + inner;
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::string& name, std::string bytes,
                                                         std::string* error) {
    if (!ClaimName(name, error))
        return nullptr;
    zip_error_t ze;
    zip_error_init(&ze);
    // The 0 leaves the buffer owned by `bytes`, which therefore has to outlive the archive; it
    // does, as the archive is discarded before the function returns.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
    ::zip* archive = src ? zip_open_from_source(src, ZIP_RDONLY, &ze) : nullptr;
    if (!archive) {
        if (error)
            *error = "bundle '" + name + "' from memory: " + ZipErrorText(&ze);
        // An archive that opened owns its source. After a failed open the source still belongs to
        // this function.
        if (src)
            zip_source_free(src);
        zip_error_fini(&ze);
        return nullptr;
    }
    zip_error_fini(&ze);
    auto bundle = FromArchive(name, archive, error);
    zip_discard(archive);
    return bundle;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllLoadedObjects) {
    // Works on a copy because Unload erases from the table, which would invalidate the iterator of
    // this loop. The locked pointer keeps each bundle alive during its Unload.
    auto loaded = Loaded();
    for (auto& [name, weak] : loaded) {
        if (auto b = weak.lock())
            b->Unload(unloadAllLoadedObjects);
    }
}

std::vector<std::string> AssetBundle::LoadedBundleNames() {
    std::vector<std::string> names;
    for (auto& [name, weak] : Loaded()) {
        auto b = weak.lock();
        if (b && b->IsLoaded())
            names.push_back(name);
    }
    return names;
}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : entries_) names.push_back(name);
    return names;
}

std::optional<std::string> AssetBundle::Bytes(const std::string& name) const {
    if (!loaded_) {
        Log::Warning("bundle '" + name_ + "' is unloaded; cannot load '" + name + "'");
        return std::nullopt;
    }
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        Log::Debug("bundle '" + name_ + "' has no asset '" + name + "'");
        return std::nullopt;
    }
    return it->second;
}

void AssetBundle::ReportBadAsset(const std::string& name, const std::string& error) const {
    Log::Error("bundle '" + name_ + "': asset '" + name + "' cannot be loaded: " + error);
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    loaded_ = false;
    entries_.clear();
    // Clearing drops only the bundle's own references; objects still held elsewhere live on.
    if (unloadAllLoadedObjects)
        loadedObjects_.clear();
    auto it = Loaded().find(name_);
    // Compares the pointer, since another bundle may have taken the name after this one was
    // unloaded.
    if (it != Loaded().end() && it->second.lock().get() == this)
        Loaded().erase(it);
}

bool WriteBundle(const std::string& path, const std::vector<std::pair<std::string, std::string>>& files,
                 std::string* error) {
    std::string tmp = path + ".tmp";
    std::remove(tmp.c_str());
    int code = 0;
    ::zip* archive = zip_open(tmp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        if (error)
            *error = tmp + ": " + ZipErrorText(code);
        return false;
    }
    constexpr time_t kStamp = 1577836800;  // 2020-01-01 00:00 UTC
    for (const auto& [name, bytes] : files) {
        // The source refers to the caller's bytes without copying them, and they are read only in
        // zip_close, so `files` must stay unchanged until then.
        zip_source_t* src = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_int64_t index =
            src ? zip_file_add(archive, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        // zip_file_add takes over the source only when it succeeds, so a failure leaves it to be
        // freed here.
        if (index < 0) {
            if (src)
                zip_source_free(src);
            if (error)
                *error = tmp + ": cannot add '" + name + "': " + zip_strerror(archive);
            zip_discard(archive);
            std::remove(tmp.c_str());
            return false;
        }
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kStamp, 0);
    }
    if (zip_close(archive) != 0) {
        if (error)
            *error = tmp + ": " + zip_strerror(archive);
        // A failed zip_close leaves the archive open, and it still has to be released.
        zip_discard(archive);
        std::remove(tmp.c_str());
        return false;
    }
    std::error_code ec;
    // The target is replaced only now, by a complete archive; the failures above leave an existing
    // file at `path` untouched.
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        if (error)
            *error = path + ": " + ec.message();
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
