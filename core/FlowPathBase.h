#pragma once

enum class FlowPathName { FlowPath_GameMain = 0 };

// A flow of the game; FlowPathManager runs one at a time.
class FlowPathBase {
public:
    virtual ~FlowPathBase() = default;
    virtual void Start() {}
    virtual void Updata() {}
    virtual void End() {}
    virtual void Restart() {}
    virtual void RstTime() {}
};
