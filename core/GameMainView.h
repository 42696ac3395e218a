#pragma once

class FlowPath_GameMain;

// What the game's flow calls on the main panel. The panel implements it; with no
// panel the flow runs its calendar alone.
class GameMainView {
public:
    virtual ~GameMainView() = default;
    // Every frame, before the calendar step.
    virtual void OnUpdate() {}
    // The calendar shows a new day.
    virtual void Kalendar(int year, int month, int day) = 0;
    // The flow that opened the panel (the panel's CurFlow).
    virtual void SetCurFlow(FlowPath_GameMain* flow) { (void)flow; }
};
