#pragma once
#include <vector>

// The camera manager. It registers itself as Instance when created. For now it
// holds only the surface the game logic calls and records each state change.
class CamManager {
public:
    struct StateChange {
        int index;
        int NearStarState;
        float speed;
        bool operator==(const StateChange&) const = default;
    };

    CamManager();
    ~CamManager();
    CamManager(const CamManager&) = delete;
    CamManager& operator=(const CamManager&) = delete;

    // The manager in the scene; nullptr while there is none.
    static CamManager* Instance;

    // Camera `index`; for the star camera (2) the distance level NearStarState,
    // reached over `speed` seconds.
    void ChangeCamState(int index, int NearStarState, float speed);

    int CurState = 0;
    std::vector<StateChange> Changes;
};
