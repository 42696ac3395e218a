#pragma once
// The sound output the game's audio rules talk to. A device plays clips on a fixed set of
// players (by index); each player holds one main sound (play, pause, resume, stop) and any
// number of overlapping one-shots. A player's volume scales both, including one-shots that
// are already sounding; stopping a player silences its one-shots too. A voice is a sound of a
// player placed in space (pan and distance gain) that can be moved and stopped on its own,
// looping or once; the player's volume and Stop apply to it like to a one-shot.
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Spatial.h"

namespace engine::audio {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Makes the sound file `bytes` playable under `name` and gives its length in seconds;
    // none with `error` set when the bytes are not a sound this device can play.
    virtual std::optional<double> Load(const std::string& name, const std::string& bytes, std::string* error) = 0;
    // Starts `clip` from its beginning as the player's main sound, at the player's volume.
    virtual void Play(int player, const std::string& clip, bool loop) = 0;
    virtual void Pause(int player) = 0;
    virtual void Resume(int player) = 0;
    // Stops the main sound and the one-shots of the player.
    virtual void Stop(int player) = 0;
    // Plays `clip` once on top of whatever the player sounds, at the player's volume × `scale`.
    virtual void PlayOneShot(int player, const std::string& clip, float scale) = 0;
    // The player's volume, 0 to 1.
    virtual void SetVolume(int player, float volume) = 0;
    // Starts `clip` as a voice of the player at the player's volume × `scale`, heard from
    // `at`; gives the voice's id (above 0), or 0 when it did not start.
    virtual int StartVoice(int player, const std::string& clip, float scale, bool loop, Spatial at) = 0;
    // Moves a sounding voice and sets its scale; nothing for a voice that has ended, was stopped
    // or gave way to a newer sound.
    virtual void PlaceVoice(int voice, float scale, Spatial at) = 0;
    virtual void StopVoice(int voice) = 0;
};

// The device the game plays through. Until one is installed it is a recording device that
// plays nothing (headless runs and tests).
AudioDevice& Device();
// Installs `device` (null puts back a fresh silent recording device) and returns the old one.
std::unique_ptr<AudioDevice> InstallDevice(std::unique_ptr<AudioDevice> device);

}  // namespace engine::audio
