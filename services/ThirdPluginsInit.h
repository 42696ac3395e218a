#pragma once
#include "core/Singleton.h"

// Starts the outside components once, a frame after the game's own start-up:
// analytics, the channel settings and the rewarded ads.
class ThirdPluginsInit : public T_SingleTonBase<ThirdPluginsInit> {
public:
    void Init();

    bool isInit = false;

private:
    friend class T_SingleTonBase<ThirdPluginsInit>;
    ThirdPluginsInit() = default;
};
