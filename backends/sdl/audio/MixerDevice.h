#pragma once
// The audio device of the windowed game: SDL2_mixer, every clip decoded into memory.
// Each player has one mixer channel for its main sound and a few for its one-shots and voices;
// a voice's pan is the channel's stereo balance, its distance gain part of the channel's volume.
// A voice behind the listener plays a little quieter and through a low-pass on its channel,
// more so the further round behind it is.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace sdlaudio {

struct ChannelFilter;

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
    int StartVoice(int player, const std::string& clip, float scale, bool loop, engine::audio::Spatial at) override;
    void PlaceVoice(int voice, float scale, engine::audio::Spatial at) override;
    void StopVoice(int voice) override;

private:
    MixerDevice();
    struct Slot {
        float scale = 1;  // of the player's volume, the distance gain included
        int voice = 0;    // the voice sounding here, 0 for a plain one-shot
        bool loop = false;
    };
    struct Player {
        float volume = 1;
        std::vector<Slot> slots;
        int next = 0;  // the slot to take when all sound
    };
    Player* Find(int player);
    Mix_Chunk* Chunk(const std::string& clip) const;
    int OneShotChannel(int player, int slot) const;
    void ApplyVolume(int player);
    // Starts `chunk` on a free slot of the player, or on one a loop does not hold when all
    // sound (the oldest taken gives way); gives the slot.
    int StartOnSlot(int player, Mix_Chunk* chunk, float scale, bool loop, engine::audio::Spatial at, int voice);
    // The channel of a voice still sounding, -1 otherwise.
    int VoiceChannel(int voice) const;
    // Sets the low-pass of a voice's channel for how far behind the listener it is.
    void Muffle(int channel, float behind);

    std::map<std::string, Mix_Chunk*> chunks_;
    // One low-pass per channel; none when the output is not 16-bit stereo.
    std::unique_ptr<ChannelFilter[]> filters_;
    int rate_ = 44100;
    std::vector<Player> players_;
    std::map<int, std::pair<int, int>> voices_;  // id → player, slot
    int nextVoice_ = 1;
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
