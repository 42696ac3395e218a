#pragma once
#include <string>
#include <vector>

namespace engine {
class Node;
}

// The scene model manager: the home star's structures, the warp, the end-of-star
// transformations and the large barrier. It registers itself as Instance when
// created. For now it holds only the surface the game logic calls and records
// every call in Calls, so that tests and the headless game can observe them.
class ModelManager {
public:
    ModelManager();
    ~ModelManager();
    ModelManager(const ModelManager&) = delete;
    ModelManager& operator=(const ModelManager&) = delete;

    // The manager in the scene; nullptr while there is none.
    static ModelManager* Instance;

    void WarpJump();
    // Starts (IsInit false) or restores (true) the reaping or the symbiosis process.
    void Reaping(bool IsInit);
    void Symbiosis(bool IsInit);
    void SetD1Emi(bool IsEmi);
    // Lets the first weapon system of the defence system open fire.
    void OpenDefenceFire();

    // True when the running reaping or symbiosis interval has ended.
    bool IsComplete = true;
    // The parent of the three missile target buildings; may be unset.
    engine::Node* TargetRoot = nullptr;

    // Every call above, in order, as "WarpJump", "Reaping(false)", "SetD1Emi(true)", ….
    std::vector<std::string> Calls;
};
