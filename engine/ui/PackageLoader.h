#pragma once
// Internal to the package code: the parsed form of a component item.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/Package.h"

namespace engine::ui {

struct Package::ComponentItem {
    std::string id, name, file;
    nlohmann::json doc;
};

// Thrown while reading or building a package; the message names the file and place.
struct PackageError {
    std::string message;
};

// Builds component trees from items (used by CreateObject and by the load-time check).
struct ObjectBuilder {
    const Package& package;
    int depth = 0;
    std::unique_ptr<Component> Build(const Package::ComponentItem& item);

private:
    std::unique_ptr<Component> Child(const nlohmann::json& c, const Package::ComponentItem& owner);
    void Common(Component& target, const nlohmann::json& c, const Package::ComponentItem& owner);
    void Children(Component& target, const nlohmann::json& list, const Package::ComponentItem& owner);
    void Controllers(Component& target, const nlohmann::json& list, const Package::ComponentItem& owner);
    void Transitions(Component& target, const nlohmann::json& list, const Package::ComponentItem& owner);
    void CheckGears(const Component& root, const Package::ComponentItem& item);
    const Package::ComponentItem& Resolve(const std::string& ref, const Package::ComponentItem& owner,
                                          const std::string& where);
};

}  // namespace engine::ui
