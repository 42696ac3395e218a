// bundlepack ASSETS_DIR OUT_DIR
//
// Packs every folder ASSETS_DIR/<bundle>/ into the zip bundle OUT_DIR/<bundle> (entries named by
// their path inside the folder) and writes the resource configuration "ABLoadConfig.json" into
// the bundle "configdata". ASSETS_DIR/bundles.json says which bundles hold resources that game
// code names by asset path:
//   {"bundles": {"<bundle>": {"prefix": "Assets/GameData/Missiles/", "depends": ["<bundle>", ...]}}}
// Each file F of such a bundle becomes the configured resource prefix + F. JSON files and
// templates (*.json, *.prefab) are checked to be valid JSON. A bundle folder with a "package.json"
// is a UI package: it is loaded as the game loads it, and every look-up list in its "lookups/"
// folder is checked against it; any fault stops the packing with a message naming file and name.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ResManager.h"
#include "engine/base/FileIO.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/cli/CommandLine.h"
#include "engine/ui/Package.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// One entry of bundles.json. The prefix is joined to a file's path without a separator, so it must
// bring its own trailing slash: "Assets/GameData/Missiles/" and "a.json" give
// "Assets/GameData/Missiles/a.json".
struct BundleRule {
    std::string prefix;
    std::vector<std::string> depends;
};

// Prints to stderr and gives back the exit status 1, so main can report a fault and stop in one
// return statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "bundlepack: %s\n", message.c_str());
    return 1;
}

// Fills `rules`, keyed by bundle name, and stops at the first fault with false and a message in
// `error`. Entries read before the fault stay in `rules`, so the caller must not use the map after
// a false result.
bool ReadRules(const fs::path& file, std::map<std::string, BundleRule>& rules, std::string& error) {
    std::optional<std::string> text = engine::ReadFile(file.string());
    if (!text)
        return true;  // no resources configured
    json doc;
    try {
        doc = json::parse(*text);
    } catch (const json::parse_error& e) {
        // parse_error derives from json::exception, so its handler must stand before the general
        // one; otherwise the byte position would not be reported.
        error = file.string() + ": not valid JSON at byte " + std::to_string(e.byte);
        return false;
    } catch (const json::exception& e) {
        error = file.string() + ": not readable JSON: " + e.what();
        return false;
    }
    if (!doc.is_object() || !doc.contains("bundles") || !doc["bundles"].is_object()) {
        error = file.string() + ": needs an object \"bundles\"";
        return false;
    }
    for (auto it = doc["bundles"].begin(); it != doc["bundles"].end(); ++it) {
        const json& r = it.value();
        BundleRule rule;
        // The order of these tests matters: `r` is a const json, and operator[] on it is undefined
        // for a key that is not there, so contains() has to come first.
        if (!r.is_object() || !r.contains("prefix") || !r["prefix"].is_string()) {
            error = file.string() + ": bundle \"" + it.key() + "\" needs a text \"prefix\"";
            return false;
        }
        rule.prefix = r["prefix"].get<std::string>();
        // Optional: without "depends" the vector stays empty and the bundle's resources are
        // written with an empty "DependABs" array.
        if (r.contains("depends")) {
            if (!r["depends"].is_array()) {
                error =
                    file.string() + ": bundle \"" + it.key() + "\": \"depends\" must be an array of names";
                return false;
            }
            for (const json& d : r["depends"]) {
                if (!d.is_string()) {
                    error = file.string() + ": bundle \"" + it.key() +
                            "\": \"depends\" must be an array of names";
                    return false;
                }
                rule.depends.push_back(d.get<std::string>());
            }
        }
        rules[it.key()] = rule;
    }
    return true;
}

// Gathers the regular files under `folder`, sub-folders included, as pairs of relative path and
// full contents. The contents stay in memory until the bundle is written. On false, `files` may
// already hold the entries before the faulty one.
bool CollectFiles(const fs::path& folder, std::vector<std::pair<std::string, std::string>>& files,
                  std::string& error) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            paths.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting gives the same entry order for the same
    // folder on every run.
    std::sort(paths.begin(), paths.end());
    for (const fs::path& p : paths) {
        std::optional<std::string> bytes = engine::ReadFile(p.string());
        if (!bytes) {
            error = p.string() + ": cannot be read";
            return false;
        }
        std::string ext = p.extension().string();
        if (ext == ".json" || ext == ".prefab") {
            try {
                // Parsed only to see whether it throws. The result is dropped and the original
                // bytes are packed, so formatting and key order in the file survive.
                json parsed = json::parse(*bytes);
                (void)parsed;
            } catch (const json::parse_error& e) {
                error = p.string() + ": not valid JSON at byte " + std::to_string(e.byte) + ": " + e.what();
                return false;
            } catch (const json::exception& e) {
                error = p.string() + ": not readable JSON: " + e.what();
                return false;
            }
        }
        // generic_string() gives forward slashes on every platform, so ui/lookups/a.json below the
        // folder "ui" is named "lookups/a.json". The bytes are moved away here, which is why the
        // JSON check comes before.
        files.emplace_back(fs::relative(p, folder).generic_string(), std::move(*bytes));
    }
    return true;
}

// Loads the UI package in `folder` and checks its look-up lists; false with `error` on a fault.
bool CheckUiPackage(const fs::path& folder, std::string& error) {
    std::string loadError;
    std::shared_ptr<engine::ui::Package> package = engine::ui::Package::LoadFromFolder(folder.string(), &loadError);
    if (!package) {
        error = folder.string() + ": " + loadError;
        return false;
    }
    // Faults in the look-up lists are collected instead of ending at the first, so that one run
    // reports them all.
    std::vector<std::string> problems;
    std::error_code ec;
    // The "lookups" folder is optional; without it the package only has to load.
    if (fs::is_directory(folder / "lookups", ec)) {
        std::vector<fs::path> lists;
        for (const auto& entry : fs::directory_iterator(folder / "lookups"))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                lists.push_back(entry.path());
        std::sort(lists.begin(), lists.end());
        for (const fs::path& list : lists) {
            std::optional<std::string> text = engine::ReadFile(list.string());
            const std::string name = fs::relative(list, folder).generic_string();
            if (!text) {
                problems.push_back(name + ": cannot be read");
                // An unreadable list counts as a problem of its own, and the remaining lists are
                // still checked.
                continue;
            }
            // The third argument labels the list by bundle folder and relative path, such as
            // "ui/lookups/a.json" for the folder "ui".
            for (std::string& p : engine::ui::CheckLookups(*package, *text, folder.filename().string() + "/" + name))
                problems.push_back(std::move(p));
        }
    }
    if (problems.empty())
        return true;
    error = "the UI package in " + folder.string() + " lacks what code looks up:";
    for (const std::string& p : problems) error += "\n  " + p;
    return false;
}

}  // namespace

// Rules are read and matched to folders before any bundle is written. After that each bundle is
// checked and written in turn, so a fault in a later one ends the run with the earlier ones
// already in OUT_DIR.
int main(int argc, char** argv) {
    const auto program = cli::Program(
        "bundlepack", "Pack the asset folders into zip bundles and write the resource configuration.");
    std::string assetsDir, outDir;
    cli::Argument(*program, "ASSETS_DIR", assetsDir,
                  "folder with one sub-folder per bundle and bundles.json");
    cli::Argument(*program, "OUT_DIR", outDir, "folder the bundles are written to (made when missing)");
    program->footer(
        "ASSETS_DIR/bundles.json names the bundles whose files game code loads by asset path:\n"
        "  {\"bundles\": {\"<bundle>\": {\"prefix\": \"Assets/...\", \"depends\": [\"<bundle>\"]}}}\n"
        "JSON files and templates (*.json, *.prefab) must be valid JSON. A bundle folder\n"
        "with a package.json is a UI package: it is loaded as the game loads it and its\n"
        "look-up lists are checked against it.");
    // A value from Parse means the program ends here with that status; otherwise assetsDir and
    // outDir are filled.
    if (const auto status = cli::Parse(*program, argc, argv))
        return *status;
    const fs::path assets = assetsDir, out = outDir;
    if (!fs::is_directory(assets))
        return Fail(assets.string() + ": not a folder");
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec)
        return Fail(out.string() + ": " + ec.message());

    std::string error;
    std::map<std::string, BundleRule> rules;
    if (!ReadRules(assets / "bundles.json", rules, error))
        return Fail(error);

    std::vector<std::string> bundles;
    // Only folders directly below ASSETS_DIR become bundles; plain files there, bundles.json among
    // them, are passed over.
    for (const auto& entry : fs::directory_iterator(assets)) {
        if (entry.is_directory())
            bundles.push_back(entry.path().filename().string());
    }
    std::sort(bundles.begin(), bundles.end());
    // A rule without a folder would add no resources and go unnoticed, so a misspelt bundle name
    // stops the run before anything is written.
    for (const auto& [name, rule] : rules) {
        if (!std::count(bundles.begin(), bundles.end(), name))
            return Fail("bundles.json names bundle \"" + name + "\", which has no folder in " +
                        assets.string());
    }

    // `list` grows over all bundles and `configFiles` keeps the contents of "configdata" until the
    // loop is done, because the configuration is complete only then.
    json list = json::array();
    std::vector<std::pair<std::string, std::string>> configFiles;
    for (const std::string& bundle : bundles) {
        std::vector<std::pair<std::string, std::string>> files;
        if (!CollectFiles(assets / bundle, files, error))
            return Fail(error);
        if (fs::exists(assets / bundle / "package.json") && !CheckUiPackage(assets / bundle, error))
            return Fail(error);
        auto rule = rules.find(bundle);
        // A bundle without a rule is still packed, but its files get no record in the resource
        // list.
        if (rule != rules.end()) {
            for (const auto& [asset, bytes] : files) {
                std::string resPath = rule->second.prefix + asset;
                // "ResCRC" is computed from the whole path with its prefix, the same text as
                // "ResPath", while "AssetName" is the entry name inside the bundle.
                list.push_back({{"ResPath", resPath},
                                {"ResCRC", ResManager::PathCRC(resPath)},
                                {"ABName", bundle},
                                {"AssetName", asset},
                                {"DependABs", rule->second.depends}});
            }
        }
        // Held back until the list is complete. This must follow the rule step above, which still
        // reads `files` before it is moved from.
        if (bundle == "configdata") {
            configFiles = std::move(files);
            continue;
        }
        if (!engine::WriteBundle((out / bundle).string(), files, &error))
            return Fail(error);
    }
    // Drops an ABLoadConfig.json lying in the asset folder, so the bundle does not get two entries
    // of that name.
    configFiles.erase(std::remove_if(configFiles.begin(), configFiles.end(),
                                     [](const auto& f) { return f.first == "ABLoadConfig.json"; }),
                      configFiles.end());
    configFiles.emplace_back("ABLoadConfig.json", json{{"ABResList", list}}.dump(2));
    if (!engine::WriteBundle((out / "configdata").string(), configFiles, &error))
        return Fail(error);
    // "configdata" is written even when it has no folder, and is then counted extra: folders
    // "sound" and "ui" give 3, folders "configdata" and "ui" give 2.
    size_t written = bundles.size() + (std::count(bundles.begin(), bundles.end(), "configdata") ? 0 : 1);
    std::printf("bundlepack: %zu bundles, %zu configured resources\n", written, list.size());
    return 0;
}
