#pragma once
#include "core/Singleton.h"

// Starts the outside components once, a frame after the game's own start-up:
// analytics, the channel settings, the rewarded ads and the consent flow (when
// the application installed its screens).
class ThirdPluginsInit : public T_SingleTonBase<ThirdPluginsInit> {
public:
    void Init();

    bool isInit = false;

private:
    friend class T_SingleTonBase<ThirdPluginsInit>;
    ThirdPluginsInit() = default;
};
