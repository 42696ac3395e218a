#include "scene/CamManager.h"

CamManager* CamManager::Instance = nullptr;

CamManager::CamManager() {
    Instance = this;
}

CamManager::~CamManager() {
    if (Instance == this)
        Instance = nullptr;
}

void CamManager::ChangeCamState(int index, int NearStarState, float speed) {
    CurState = index;
    Changes.push_back({index, NearStarState, speed});
}
