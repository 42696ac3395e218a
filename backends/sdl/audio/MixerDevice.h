#pragma once
// The audio device of the windowed game: SDL2_mixer, every clip decoded into memory.
// Each player has one mixer channel for its main sound and a few for its one-shots.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace sdlaudio {

class MixerDevice final : public engine::audio::AudioDevice {
public:
    // Opens the SDL audio output (the driver SDL_AUDIODRIVER names, else SDL's choice);
    // null with `error` set when there is none.
    static std::unique_ptr<MixerDevice> Open(std::string* error);
    ~MixerDevice() override;

    std::optional<double> Load(const std::string& name, const std::string& bytes, std::string* error) override;
    void Play(int player, const std::string& clip, bool loop) override;
    void Pause(int player) override;
    void Resume(int player) override;
    void Stop(int player) override;
    void PlayOneShot(int player, const std::string& clip, float scale) override;
    void SetVolume(int player, float volume) override;

private:
    MixerDevice() = default;
    struct Player {
        float volume = 1;
        // The one-shot channels' volume scales, and the next one to take when all sound.
        std::vector<float> scales;
        int next = 0;
    };
    Player* Find(int player);
    Mix_Chunk* Chunk(const std::string& clip) const;
    int OneShotChannel(int player, int slot) const;
    void ApplyVolume(int player);

    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<Player> players_;
};

// Installs the SDL2_mixer device for as long as it lives (the window's lifetime); when the
// output cannot be opened the game goes on with the silent device.
class MixerSession {
public:
    MixerSession();
    ~MixerSession();
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;
    bool Active() const { return active_; }

private:
    bool active_ = false;
};

}  // namespace sdlaudio
