// Checking the names code looks up against a package.
#include <nlohmann/json.hpp>

#include "engine/ui/Package.h"

namespace engine::ui {

using nlohmann::json;

namespace {

// "a.b.name" → ("a.b", "name").
std::pair<std::string, std::string> SplitLast(const std::string& path) {
    const size_t dot = path.rfind('.');
    // A name without a dot gets an empty path, which Holder takes to mean the root itself.
    if (dot == std::string::npos)
        return {"", path};
    return {path.substr(0, dot), path.substr(dot + 1)};
}

// Gives null when the path leads nowhere, so callers must test the result before asking it for a
// controller or transition.
const Component* Holder(const Component& root, const std::string& path) {
    return path.empty() ? &root : root.GetChildByPath(path);
}

// A missing key is fine and gives an empty list. A member of the wrong type adds an error, but the
// valid names beside it are still returned and checked.
std::vector<std::string> Strings(const json& owner, const char* key, const std::string& listFile,
                                 const std::string& ownerName, std::vector<std::string>& errors) {
    std::vector<std::string> out;
    if (!owner.contains(key))
        return out;
    if (!owner[key].is_array()) {
        errors.push_back(listFile + ": " + ownerName + ": \"" + key + "\" must be an array of names");
        return out;
    }
    for (const json& v : owner[key]) {
        if (v.is_string())
            out.push_back(v.get<std::string>());
        else
            errors.push_back(listFile + ": " + ownerName + ": \"" + key + "\" holds a value that is not a name");
    }
    return out;
}

}  // namespace

// Gathers every problem it can find instead of stopping at the first, so an empty result means
// that all listed names were found. Only a list that cannot be parsed, or is not an object, ends
// the check early with a single message.
std::vector<std::string> CheckLookups(const Package& package, std::string_view listJson, const std::string& listFile) {
    std::vector<std::string> errors;
    json doc;
    try {
        doc = json::parse(listJson);
    } catch (const json::parse_error& e) {
        // parse_error derives from json::exception, so it has to be caught first for the byte
        // position to be reported.
        return {listFile + ": not valid JSON at byte " + std::to_string(e.byte)};
    } catch (const json::exception& e) {
        return {listFile + ": not readable JSON: " + e.what()};
    }
    if (!doc.is_object())
        return {listFile + ": must be an object of component names"};
    for (const auto& [owner, wants] : doc.items()) {
        // This key is reserved for a list of addresses and is never taken as a component name.
        // Strings gets the whole document here because it does the lookup by key itself.
        if (owner == "addresses") {
            for (const std::string& url : Strings(doc, "addresses", listFile, "addresses", errors))
                if (!package.HasURL(url))
                    errors.push_back(listFile + ": address \"" + url + "\" is not an item of package " + package.name());
            continue;
        }
        if (!package.HasComponent(owner)) {
            errors.push_back(listFile + ": component \"" + owner + "\" is not in package " + package.name());
            continue;
        }
        if (!wants.is_object()) {
            errors.push_back(listFile + ": \"" + owner + "\" must hold an object of lists");
            continue;
        }
        // Builds the real component, so names are tested against the finished tree, including what
        // nested components bring in.
        std::unique_ptr<Component> root = package.CreateObjectFromURL(owner);
        if (!root) {
            errors.push_back(listFile + ": component \"" + owner + "\" cannot be built");
            continue;
        }
        const std::string file = package.FileOf(owner);
        const std::string where = listFile + ": " + owner + " (" + file + "): ";
        for (const std::string& path : Strings(wants, "children", listFile, owner, errors))
            if (!root->GetChildByPath(path))
                errors.push_back(where + "no child \"" + path + "\"");
        for (const std::string& path : Strings(wants, "controllers", listFile, owner, errors)) {
            // "panel.state" asks for controller "state" on the child at "panel", and plain "state"
            // asks the root.
            auto [at, name] = SplitLast(path);
            const Component* holder = Holder(*root, at);
            if (!holder || !holder->GetController(name))
                errors.push_back(where + "no controller \"" + path + "\"");
        }
        for (const std::string& path : Strings(wants, "transitions", listFile, owner, errors)) {
            auto [at, name] = SplitLast(path);
            const Component* holder = Holder(*root, at);
            if (!holder || !holder->GetTransition(name))
                errors.push_back(where + "no transition \"" + path + "\"");
        }
        for (const std::string& path : Strings(wants, "labels", listFile, owner, errors)) {
            // Split twice: "panel.intro.hit" gives "panel.intro" and "hit", then "panel" and
            // "intro", so label "hit" is sought in transition "intro" of the child "panel". With
            // "intro.hit" the path is empty and the root is asked.
            auto [transitionPath, label] = SplitLast(path);
            auto [at, name] = SplitLast(transitionPath);
            const Component* holder = Holder(*root, at);
            const Transition* t = holder ? holder->GetTransition(name) : nullptr;
            // A negative time is how LabelTime reports an unknown label.
            if (!t || t->LabelTime(label) < 0)
                errors.push_back(where + "no label \"" + path + "\"");
        }
    }
    return errors;
}

}  // namespace engine::ui
