#include "scene/ModelManager.h"

ModelManager* ModelManager::Instance = nullptr;

namespace {
const char* Flag(bool b) {
    return b ? "true" : "false";
}
}  // namespace

ModelManager::ModelManager() {
    Instance = this;
}

ModelManager::~ModelManager() {
    if (Instance == this)
        Instance = nullptr;
}

void ModelManager::WarpJump() {
    Calls.emplace_back("WarpJump");
}

void ModelManager::Reaping(bool IsInit) {
    Calls.push_back(std::string("Reaping(") + Flag(IsInit) + ")");
}

void ModelManager::Symbiosis(bool IsInit) {
    Calls.push_back(std::string("Symbiosis(") + Flag(IsInit) + ")");
}

void ModelManager::SetD1Emi(bool IsEmi) {
    Calls.push_back(std::string("SetD1Emi(") + Flag(IsEmi) + ")");
}

void ModelManager::OpenDefenceFire() {
    Calls.emplace_back("OpenDefenceFire");
}
