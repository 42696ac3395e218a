#pragma once

namespace engine::Application {

// Frames per second the frame loop aims at; 0 or below: as fast as it can.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

// Whether the display should stay awake while the game runs.
void SetScreenNeverSleep(bool neverSleep);
bool ScreenNeverSleep();

}  // namespace engine::Application
