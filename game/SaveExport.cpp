// Save export and import: a copy of the progress in a file the player names, and taking
// over such a file through the save reader, with the current progress kept aside.
#include <filesystem>

#include "core/FlowPathManager.h"
#include "engine/base/Log.h"
#include "game/DataManager.h"
#include "state/SaveFiles.h"

namespace {

constexpr std::size_t kMaxNameLength = 40;

// Only a plain file name: no folders, no dots, nothing a path could be made of.
bool NameAllowed(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength)
        return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_';
        if (!plain)
            return false;
    }
    return true;
}

std::string NameRule(const std::string& name) {
    return "\"" + name + "\" is not a save name (1 to 40 letters, digits, '-' or '_')";
}

}  // namespace

bool DataManager::ExportSave(const std::string& name, std::string& error) {
    if (!NameAllowed(name)) {
        error = NameRule(name);
        return false;
    }
    const std::string folder = SavePath(kExportFolder);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = folder + ": " + ec.message();
        return false;
    }
    try {
        WriteDataToLocal(*CurData, folder + name + ".json");
    } catch (const SaveFileError& e) {
        error = e.what();
        return false;
    }
    return true;
}

bool DataManager::ImportSave(const std::string& name, std::string& error) {
    if (!NameAllowed(name)) {
        error = NameRule(name);
        return false;
    }
    const std::string path = SavePath(kExportFolder) + name + ".json";
    std::shared_ptr<PlayerData> imported;
    try {
        imported = ReadDataFromLocal(path);
    } catch (const SaveFileError& e) {
        error = e.what();
        return false;
    }
    if (!imported) {
        error = path + ": no save in this file";
        return false;
    }
    try {
        WriteDataToLocal(*CurData, SavePath(kImportBackup));
    } catch (const SaveFileError& e) {
        error = std::string("the current progress cannot be kept aside, nothing imported: ") + e.what();
        return false;
    }
    ReInit(*imported);
    if (FlowPathManager::Exists() && FlowPathManager::Instance().CurFlow())
        FlowPathManager::Instance().CurFlow()->RstTime();
    if (OnUIReGraph)
        OnUIReGraph();
    RefreshData();
    engine::Log::Info("save imported from " + path + "; the earlier progress is in " + SavePath(kImportBackup));
    return true;
}
