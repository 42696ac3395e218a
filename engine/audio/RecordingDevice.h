#pragma once
// An audio device that plays nothing and remembers what it was told: the players' state
// and every call in order. Clips are checked as the SDL device checks them (Mp3Info).
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine::audio {

class RecordingDevice final : public AudioDevice {
public:
    struct Event {
        enum class Kind { Play, Pause, Resume, Stop, OneShot, Volume, Voice, Place, StopVoice };
        Kind kind;
        int player;
        std::string clip;   // Play, OneShot, Voice
        float volume = 0;   // OneShot, Voice, Place: the effective volume (player volume × scale); Volume: the new one
        bool loop = false;  // Play, Voice
        int voice = 0;      // Voice, Place, StopVoice
        Spatial at = {};    // Voice, Place
    };
    struct VoiceState {
        int player;
        std::string clip;
        float scale;
        bool loop;
        Spatial at;
    };
    struct PlayerState {
        std::string clip;
        float volume = 1;
        bool loop = false;
        bool playing = false;
        bool paused = false;
    };

    // Without `keepEvents` only the players' state is kept (a long silent run).
    explicit RecordingDevice(bool keepEvents = true) : keepEvents_(keepEvents) {}

    std::optional<double> Load(const std::string& name, const std::string& bytes, std::string* error) override;
    void Play(int player, const std::string& clip, bool loop) override;
    void Pause(int player) override;
    void Resume(int player) override;
    void Stop(int player) override;
    void PlayOneShot(int player, const std::string& clip, float scale) override;
    void SetVolume(int player, float volume) override;
    int StartVoice(int player, const std::string& clip, float scale, bool loop, Spatial at) override;
    void PlaceVoice(int voice, float scale, Spatial at) override;
    void StopVoice(int voice) override;

    const std::vector<Event>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    const PlayerState& Player(int player) { return players_[player]; }
    // The one-shots played on `player` since the last ClearEvents, in order.
    std::vector<Event> OneShots(int player) const;
    bool IsLoaded(const std::string& name) const { return loaded_.count(name) > 0; }
    // The voices started and not stopped (a voice sounds until stopped here), by id.
    const std::map<int, VoiceState>& Voices() const { return voices_; }

private:
    void Record(Event e);

    bool keepEvents_;
    std::vector<Event> events_;
    std::map<int, PlayerState> players_;
    std::map<std::string, double> loaded_;
    std::map<int, VoiceState> voices_;
    int nextVoice_ = 1;
};

}  // namespace engine::audio
