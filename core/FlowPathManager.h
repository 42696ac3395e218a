#pragma once
#include <memory>

#include "core/FlowPathBase.h"
#include "core/GameMainView.h"
#include "core/Singleton.h"

// Runs the game's flow.
class FlowPathManager : public T_SingleTonBase<FlowPathManager> {
public:
    void Init();
    // Creates the flow named `name`, starts it, then makes it current.
    void RunFlowPath(FlowPathName name);
    void Updata();
    FlowPathBase* CurFlow() const { return CurFlowPath.get(); }

    // The main panel the game's flow opens; nullptr while there is no panel.
    GameMainView* MainView = nullptr;
    void SetMainView(GameMainView* view) { MainView = view; }

private:
    friend class T_SingleTonBase<FlowPathManager>;
    FlowPathManager() = default;

    std::unique_ptr<FlowPathBase> CurFlowPath;
};
