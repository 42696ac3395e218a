/*
 * Stands in for a sound output by bookkeeping alone: calls change the state in players_ and
 * voices_ and pass an Event to Record. Looking up players_[player] creates an unknown player at
 * volume 1, so a player needs no setup. An event holds the volume in force at the time of the
 * call, and a later SetVolume leaves it as it was.
 */
#include "engine/audio/RecordingDevice.h"

#include "engine/audio/Mp3Info.h"

namespace engine::audio {

std::optional<double> RecordingDevice::Load(const std::string& name, const std::string& bytes, std::string* error) {
    std::optional<Mp3Info> info = ReadMp3Info(bytes, error);
    if (!info)
        return std::nullopt;
    // Only the length is kept, not the bytes. Loading a name again replaces its length; a failed
    // load leaves the old one.
    loaded_[name] = info->seconds;
    return info->seconds;
}

void RecordingDevice::Record(Event e) {
    if (keepEvents_)
        events_.push_back(std::move(e));
}

void RecordingDevice::Play(int player, const std::string& clip, bool loop) {
    // Replaces the player's clip and ends a pause, but keeps the volume set earlier.
    PlayerState& p = players_[player];
    p.clip = clip;
    p.loop = loop;
    p.playing = true;
    p.paused = false;
    Record({Event::Kind::Play, player, clip, p.volume, loop});
}

void RecordingDevice::Pause(int player) {
    PlayerState& p = players_[player];
    // Only a playing player becomes paused, so a Resume without a Pause starts nothing. The call
    // is recorded either way.
    if (p.playing) {
        p.playing = false;
        p.paused = true;
    }
    Record({Event::Kind::Pause, player, p.clip});
}

void RecordingDevice::Resume(int player) {
    PlayerState& p = players_[player];
    if (p.paused) {
        p.playing = true;
        p.paused = false;
    }
    Record({Event::Kind::Resume, player, p.clip, p.volume});
}

void RecordingDevice::Stop(int player) {
    PlayerState& p = players_[player];
    // Clearing `paused` as well keeps a later Resume from starting the stopped clip.
    p.playing = p.paused = false;
    // The player's voices go without StopVoice events of their own; the Stop event stands for
    // them.
    std::erase_if(voices_, [player](const auto& v) { return v.second.player == player; });
    Record({Event::Kind::Stop, player, p.clip});
}

void RecordingDevice::PlayOneShot(int player, const std::string& clip, float scale) {
    // One-shots leave no state behind, only this event: volume 0.5 and scale 0.5 are recorded as
    // 0.25.
    Record({Event::Kind::OneShot, player, clip, players_[player].volume * scale});
}

void RecordingDevice::SetVolume(int player, float volume) {
    players_[player].volume = volume;
    Record({Event::Kind::Volume, player, {}, volume});
}

int RecordingDevice::StartVoice(int player, const std::string& clip, float scale, bool loop, Spatial at) {
    // Ids count up from 1 and are not reused, so an old id cannot move or stop a newer voice.
    const int id = nextVoice_++;
    voices_[id] = {player, clip, scale, loop, at};
    Event e{Event::Kind::Voice, player, clip, players_[player].volume * scale, loop};
    e.voice = id;
    e.at = at;
    Record(std::move(e));
    return id;
}

void RecordingDevice::PlaceVoice(int voice, float scale, Spatial at) {
    auto it = voices_.find(voice);
    // A voice already stopped, alone or with its player, changes nothing and leaves no event.
    if (it == voices_.end())
        return;
    it->second.scale = scale;
    it->second.at = at;
    Event e{Event::Kind::Place, it->second.player, it->second.clip, players_[it->second.player].volume * scale};
    e.voice = voice;
    e.at = at;
    Record(std::move(e));
}

void RecordingDevice::StopVoice(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end())
        return;
    // Built before the erase because it copies the player and clip from the entry.
    Event e{Event::Kind::StopVoice, it->second.player, it->second.clip};
    e.voice = voice;
    voices_.erase(it);
    Record(std::move(e));
}

std::vector<RecordingDevice::Event> RecordingDevice::OneShots(int player) const {
    std::vector<Event> out;
    for (const Event& e : events_)
        if (e.kind == Event::Kind::OneShot && e.player == player)
            out.push_back(e);
    return out;
}

}  // namespace engine::audio
