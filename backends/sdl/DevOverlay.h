#pragma once
// Developer overlay (Dear ImGui), shown and hidden with F3: frame time, the current
// chat row, power and rate, star and round, the in-game date, and a time-speed
// control (game frames per drawn frame in real time; fast mode is already flat out).
// It reads the game's state and changes nothing in it. Created on first use, so a
// run that never opens it pays nothing.
#include <SDL.h>

#include <array>

namespace sdlbackend {

class DevOverlay {
public:
    DevOverlay(SDL_Window* window, void* glContext);
    ~DevOverlay();
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    // Hands an event to the overlay; true when the overlay uses it (the UI then does not get it).
    bool ProcessEvent(const SDL_Event& event);
    // Draws the overlay over the frame; `frameSeconds` is the last drawn frame's work time.
    void Draw(double frameSeconds, bool fastMode);
    int StepsPerFrame() const { return steps_; }

private:
    void BuildFrame(float averageMs, size_t filled, bool fastMode);

    std::array<float, 120> frameMs_{};
    bool primed_ = false;
    size_t next_ = 0;
    int steps_ = 1;
};

}  // namespace sdlbackend
