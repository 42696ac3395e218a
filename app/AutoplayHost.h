#pragma once
// The built-in player as a frame host around the window's (or around none): before each
// frame it lets the player act on the frame that ran, through the main panel's buttons
// when a panel is on screen, straight into the game otherwise.
#include <memory>

#include "backends/headless/GameLoop.h"
#include "game/autoplay/Autoplayer.h"

class PanelAutoplay;

class AutoplayHost : public FrameHost {
public:
    // `inner` (not owned) is the window's host, or null for the headless game. With `endAt`
    // (run seconds, 0 for none) the player stops a few seconds before the end and reads the
    // chat, so that a screenshot at the end shows the story.
    AutoplayHost(FrameHost* inner, AutoplayOptions options, double endAt = 0.0);
    ~AutoplayHost() override;

    void PumpInput() override;
    bool QuitRequested() const override { return inner_ && inner_->QuitRequested(); }
    bool InBackground() const override { return inner_ && inner_->InBackground(); }
    void WaitInBackground() override {
        if (inner_)
            inner_->WaitInBackground();
    }
    void Present() override {
        if (inner_)
            inner_->Present();
    }
    void EndRun() override;
    int StepsPerFrame() const override { return inner_ ? inner_->StepsPerFrame() : 1; }

private:
    FrameHost* inner_;
    double endAt_;
    Autoplayer player_;
    std::unique_ptr<PanelAutoplay> hands_;
    bool started_ = false;
};
