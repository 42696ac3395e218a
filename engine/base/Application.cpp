/*
 * Keeps two process-wide display settings in atomics, so threads can set and read them without a
 * lock. The values are only stored here.
 */
#include "engine/base/Application.h"

#include <atomic>

namespace engine::Application {

namespace {
std::atomic<int> g_frameRate{-1};
std::atomic<bool> g_neverSleep{false};
}  // namespace

void SetTargetFrameRate(int framesPerSecond) {
    g_frameRate = framesPerSecond;
}
int TargetFrameRate() {
    return g_frameRate;
}
void SetScreenNeverSleep(bool neverSleep) {
    g_neverSleep = neverSleep;
}
bool ScreenNeverSleep() {
    return g_neverSleep;
}

}  // namespace engine::Application
