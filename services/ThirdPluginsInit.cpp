#include "services/ThirdPluginsInit.h"

#include <exception>
#include <string>

#include "data/ChannelConfig.h"
#include "engine/base/Log.h"
#include "services/ADManager.h"
#include "services/ConsentFlow.h"
#include "services/ServiceSettings.h"
#include "services/TACtrl.h"

void ThirdPluginsInit::Init() {
    if (isInit)
        return;
    TACtrl::Instance().Init();
    try {
        ChannelConfig::Instance().Init();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("the channel settings did not load: ") + e.what());
    }
    ADManager::Instance().Init();
    if (ConsentView* view = ConsentViewInUse()) {
        KoruManager& consent = KoruManager::Instance();
        consent.EnterGameAction = [] { engine::Log::Info("consent: the player may play"); };
        consent.Init(view);
    }
    isInit = true;
}
