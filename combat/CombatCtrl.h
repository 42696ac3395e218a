#pragma once
#include <vector>

// The fleet controller of the siege. It registers itself as Instance when
// created. For now it holds only the surface the game logic calls: the ordered
// attacker numbers, kept and recorded per call.
class CombatCtrl {
public:
    struct Numbers {
        int A0 = 0;
        int A1 = 0;
        int A2 = 0;
        int A3 = 0;
        float A3ExSpeed = 20.0f;
        bool OpenA3Ex = false;
        bool operator==(const Numbers&) const = default;
    };

    CombatCtrl();
    ~CombatCtrl();
    CombatCtrl(const CombatCtrl&) = delete;
    CombatCtrl& operator=(const CombatCtrl&) = delete;

    // The controller in the scene; nullptr while there is none.
    static CombatCtrl* Instance;

    void SetNum(int A0, int A1, int A2, int A3, float A3ExSpeed, bool OpenA3Ex);

    Numbers Current;
    std::vector<Numbers> Calls;
};
