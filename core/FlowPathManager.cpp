/*
 * Creates the game's flow, keeps it as the current one and passes each update on to it.
 */
#include "core/FlowPathManager.h"

#include "core/FlowPath_GameMain.h"

namespace {

std::unique_ptr<FlowPathBase> MakeFlow(FlowPathName name) {
    switch (name) {
        case FlowPathName::FlowPath_GameMain:
            return std::make_unique<FlowPath_GameMain>();
    }
    return nullptr;
}

}  // namespace

void FlowPathManager::Init() {
    RunFlowPath(FlowPathName::FlowPath_GameMain);
}

void FlowPathManager::RunFlowPath(FlowPathName name) {
    auto flow = MakeFlow(name);
    if (!flow)
        return;
    // Started before the swap, so during Start CurFlow still returns the previous flow, or null
    // the first time.
    flow->Start();
    CurFlowPath = std::move(flow);
}

void FlowPathManager::Updata() {
    if (CurFlowPath)
        CurFlowPath->Updata();
}
