/*
 * Plays the game's sounds through SDL_mixer and owns the decoded clips. A player's main sound uses
 * the channel with the player's own number; one-shots and voices take slots on the channels above.
 * A voice id leads through voices_ to a player and slot, whose scale times the player's volume
 * sets the channel's loudness. FilterStream runs on the audio thread and takes its settings from
 * the other code through ChannelFilter's atomics. MixerSession opens the device and hands it to
 * the engine.
 */
#include "backends/sdl/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "engine/audio/Mp3Info.h"
#include "engine/base/Log.h"

namespace sdlaudio {

// A one-pole low-pass on a channel's 16-bit stereo stream, run on the audio thread.
struct ChannelFilter {
    std::atomic<float> alpha{1};      // the share of each new sample; 1 passes the sound through
    std::atomic<bool> restart{true};  // a new sound starts: the filter starts from its first sample
    float left = 0, right = 0;        // the last output, on the audio thread only
};

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// The players of the game's audio manager, and the one-shots each may sound at once.
constexpr int kPlayers = 8;
constexpr int kOneShots = 8;

// Rounds to SDL_mixer's 0 to 128 scale: 0.35 gives 44.8 + 0.5, cut to 45. The lower clamp matters
// because Mix_Volume takes a negative number as a query.
int ChannelVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

// A voice straight behind the listener loses this share of its level (3 dB) and plays through
// a low-pass at kBehindCutoff; the cut-off rises to kOpenCutoff as it comes round to the side.
constexpr float kBehindLevelDrop = 0.3f;
constexpr float kBehindCutoff = 2500.0f;
constexpr float kOpenCutoff = 20000.0f;

float PlacedScale(float scale, engine::audio::Spatial at) {
    return scale * at.gain * (1 - kBehindLevelDrop * std::clamp(at.behind, 0.0f, 1.0f));
}

// The cut-off falls geometrically with `behind`: at 0.5 it is 20000 * 0.125^0.5, about 7071 Hz,
// which at 44100 Hz gives a share of about 0.635; at 1, 2500 Hz gives about 0.30. Exactly 1 is
// FilterStream's pass-through case.
float LowPassAlpha(float behind, int rate) {
    if (behind <= 0)
        return 1;
    const float cutoff = kOpenCutoff * std::pow(kBehindCutoff / kOpenCutoff, std::min(behind, 1.0f));
    return 1 - std::exp(-2 * std::numbers::pi_v<float> * cutoff / static_cast<float>(rate));
}

void FilterStream(int, void* stream, int len, void* udata) {
    ChannelFilter& f = *static_cast<ChannelFilter*>(udata);
    auto* s = static_cast<Sint16*>(stream);
    // Bytes become 16-bit samples, rounded down to whole left and right pairs, so s[i + 1] stays
    // inside the buffer.
    const int n = len / 2 - (len / 2) % 2;
    if (n < 2)
        return;
    // The exchange clears the flag as it reads it, so one start seeds the filter once; beginning
    // at the first sample avoids a slide from the previous sound's last output.
    if (f.restart.exchange(false)) {
        f.left = s[0];
        f.right = s[1];
    }
    const float a = f.alpha.load(std::memory_order_relaxed);
    // The sound is left unchanged, but its last pair is still remembered, so a voice that moves
    // behind the listener mid-sound goes on from its current level without a jump.
    if (a >= 1) {
        f.left = s[n - 2];
        f.right = s[n - 1];
        return;
    }
    for (int i = 0; i < n; i += 2) {
        f.left += a * (s[i] - f.left);
        f.right += a * (s[i + 1] - f.right);
        s[i] = static_cast<Sint16>(std::lrint(f.left));
        s[i + 1] = static_cast<Sint16>(std::lrint(f.right));
    }
}

// The stereo balance of a pan: the side it leans to stays full, the other falls to silence.
void ApplyPan(int channel, float pan) {
    const float p = std::clamp(pan, -1.0f, 1.0f);
    auto level = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    Mix_SetPanning(channel, level(1 - p), level(1 + p));
}

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *error = std::string("SDL audio did not start: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024) != 0) {
        *error = std::string("no audio output: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    const int channels = Mix_AllocateChannels(kPlayers * (1 + kOneShots));
    std::unique_ptr<MixerDevice> device(new MixerDevice());
    device->players_.resize(kPlayers);
    for (Player& p : device->players_) p.slots.assign(kOneShots, Slot{});
    int outChannels = 0;
    Uint16 format = 0;
    // The opened output may differ from the requested one. Its real rate feeds the cut-off
    // formula, and filters exist only for 16-bit stereo because FilterStream reads the buffer as
    // such pairs.
    Mix_QuerySpec(&device->rate_, &format, &outChannels);
    if (format == AUDIO_S16SYS && outChannels == 2)
        device->filters_ = std::make_unique<ChannelFilter[]>(static_cast<size_t>(channels));
    engine::Log::Info(std::string("audio: ") + SDL_GetCurrentAudioDriver() + " at " + std::to_string(kRate) + " Hz");
    return device;
}

MixerDevice::MixerDevice() = default;

MixerDevice::~MixerDevice() {
    // Sound stops before the chunks it reads are freed, and the audio closes before filters_ goes
    // with the members, since registered effects hold pointers into it.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<double> MixerDevice::Load(const std::string& name, const std::string& bytes, std::string* error) {
    if (!engine::audio::ReadMp3Info(bytes, error))
        return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        *error = std::string("not decoded: ") + Mix_GetError();
        return std::nullopt;
    }
    if (auto it = chunks_.find(name); it != chunks_.end()) {
        for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
            if (Mix_GetChunk(c) == it->second)
                Mix_HaltChannel(c);
        Mix_FreeChunk(it->second);
    }
    chunks_[name] = chunk;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // The chunk is already converted to the output format, so its byte length gives the seconds:
    // at 44100 Hz, 16-bit stereo, 352800 / 176400 is 2.
    const double bytesPerSecond = double(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return chunk->alen / bytesPerSecond;
}

MixerDevice::Player* MixerDevice::Find(int player) {
    return player >= 0 && player < kPlayers ? &players_[player] : nullptr;
}

Mix_Chunk* MixerDevice::Chunk(const std::string& clip) const {
    auto it = chunks_.find(clip);
    return it == chunks_.end() ? nullptr : it->second;
}

// Main channels take 0 to 7, so player 2, slot 3 is 8 + 16 + 3 = 27.
int MixerDevice::OneShotChannel(int player, int slot) const {
    return kPlayers + player * kOneShots + slot;
}

void MixerDevice::ApplyVolume(int player) {
    const Player& p = players_[player];
    Mix_Volume(player, ChannelVolume(p.volume));
    for (int s = 0; s < kOneShots; ++s) Mix_Volume(OneShotChannel(player, s), ChannelVolume(p.volume * p.slots[s].scale));
}

void MixerDevice::Play(int player, const std::string& clip, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!Find(player) || !chunk)
        return;
    Mix_PlayChannel(player, chunk, loop ? -1 : 0);
}

void MixerDevice::Pause(int player) {
    if (Find(player))
        Mix_Pause(player);
}

void MixerDevice::Resume(int player) {
    if (Find(player))
        Mix_Resume(player);
}

void MixerDevice::Stop(int player) {
    if (!Find(player))
        return;
    Mix_HaltChannel(player);
    for (int s = 0; s < kOneShots; ++s) {
        Mix_HaltChannel(OneShotChannel(player, s));
        Slot& slot = players_[player].slots[s];
        if (slot.voice)
            voices_.erase(slot.voice);
        slot = Slot{};
    }
}

void MixerDevice::PlayOneShot(int player, const std::string& clip, float scale) {
    Mix_Chunk* chunk = Chunk(clip);
    if (Find(player) && chunk)
        StartOnSlot(player, chunk, scale, false, {}, 0);
}

int MixerDevice::StartOnSlot(int player, Mix_Chunk* chunk, float scale, bool loop, engine::audio::Spatial at, int voice) {
    Player& p = players_[player];
    int slot = 0;
    while (slot < kOneShots && Mix_Playing(OneShotChannel(player, slot))) ++slot;
    // With all slots sounding, the search goes round from `next` past loops: if next is 2 and
    // slots 2 and 3 loop, slot 4 is taken and next becomes 5. If all eight loop, it ends back at
    // the starting slot and that loop gives way.
    if (slot == kOneShots) {
        slot = p.next;
        for (int tries = 0; tries < kOneShots && p.slots[slot].loop; ++tries) slot = (slot + 1) % kOneShots;
        p.next = (slot + 1) % kOneShots;
    }
    Slot& s = p.slots[slot];
    // A finished voice stays in voices_ until its slot is reused or stopped; erasing it here keeps
    // its id from steering the new sound.
    if (s.voice)
        voices_.erase(s.voice);
    s = Slot{PlacedScale(scale, at), voice, loop};
    const int channel = OneShotChannel(player, slot);
    // The halt comes before the pan and the filter, because ending a channel's sound drops the
    // effects registered on it.
    Mix_HaltChannel(channel);
    ApplyPan(channel, at.pan);
    // A halted channel has lost its effects; a voice may be moved behind the listener later.
    if (voice && filters_) {
        filters_[channel].restart = true;
        Muffle(channel, at.behind);
        Mix_UnregisterEffect(channel, FilterStream);
        Mix_RegisterEffect(channel, FilterStream, nullptr, &filters_[channel]);
    }
    Mix_Volume(channel, ChannelVolume(p.volume * s.scale));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    return slot;
}

// Gives 0 when the player or clip is unknown; ids count from 1, so 0 can't name a voice.
int MixerDevice::StartVoice(int player, const std::string& clip, float scale, bool loop, engine::audio::Spatial at) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!Find(player) || !chunk)
        return 0;
    const int id = nextVoice_++;
    voices_[id] = {player, StartOnSlot(player, chunk, scale, loop, at, id)};
    return id;
}

int MixerDevice::VoiceChannel(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end())
        return -1;
    const int channel = OneShotChannel(it->second.first, it->second.second);
    return Mix_Playing(channel) ? channel : -1;
}

void MixerDevice::PlaceVoice(int voice, float scale, engine::audio::Spatial at) {
    const int channel = VoiceChannel(voice);
    if (channel < 0)
        return;
    const auto [player, slot] = voices_[voice];
    Player& p = players_[player];
    // The new scale is stored in the slot so that a later SetVolume multiplies by the current
    // placing rather than the one at the start.
    p.slots[slot].scale = PlacedScale(scale, at);
    ApplyPan(channel, at.pan);
    Muffle(channel, at.behind);
    Mix_Volume(channel, ChannelVolume(p.volume * p.slots[slot].scale));
}

void MixerDevice::Muffle(int channel, float behind) {
    if (filters_)
        filters_[channel].alpha = LowPassAlpha(behind, rate_);
}

// Works for a voice that has already ended too: its entry remains only while the slot is still its
// own, so the halt can't hit another sound.
void MixerDevice::StopVoice(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end())
        return;
    const auto [player, slot] = it->second;
    Mix_HaltChannel(OneShotChannel(player, slot));
    players_[player].slots[slot] = Slot{};
    voices_.erase(it);
}

void MixerDevice::SetVolume(int player, float volume) {
    if (Player* p = Find(player)) {
        p->volume = volume;
        ApplyVolume(player);
    }
}

MixerSession::MixerSession() {
    std::string error;
    std::unique_ptr<MixerDevice> device = MixerDevice::Open(&error);
    if (!device) {
        engine::Log::Info("audio: silent (" + error + ")");
        return;
    }
    engine::audio::InstallDevice(std::move(device));
    // Set only once a device is installed, so after a failed opening the destructor leaves the
    // engine's device alone.
    active_ = true;
}

MixerSession::~MixerSession() {
    if (active_)
        engine::audio::InstallDevice(nullptr);
}

}  // namespace sdlaudio
