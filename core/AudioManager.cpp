/*
 * Drives the game's sound through the audio device, with players bound to device players by index
 * and positioned voices for sounds in the scene. Init takes the player data, starts the music and
 * hooks the UI toolkit and the scene's sound sources. Fades, button recovery and newly started
 * scene sources advance in OnUpdata, so it has to run every frame. Clips pass through IsPlayable,
 * which loads them on first use and remembers the outcome.
 */
#include "core/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ResManager.h"
#include "core/TimerManager.h"
#include "core/UIManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/bundle/Resource.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/Scene.h"
#include "state/PlayerData.h"

namespace {

constexpr float kFadeSeconds = 1.0f;
constexpr float kClickStep = 0.175f;
// Both recovery rates are in button volume per second; this faster one applies only during the
// cool-down.
constexpr float kCoolDownRecovery = 0.2f;
constexpr float kRecovery = 0.05f;

const char* const kPageClips[] = {"Page_Chat", "Page_View", nullptr, "Page_Centre"};
const char* const kListClips[] = {"List_Build", "List_Plan", "List_Upgrade"};
const char* const kSubPageClips[] = {"Page_Collect", "Page_Chat", "Page_StarMap"};

// What the game asked of the audio, at debug level: "page 1, list 0", "list 2",
// "sub-page 0", "<player> one-shot <clip> at <volume factor>", "UI sound <clip> at <volume>",
// "<player> voice <clip> [looping] at pan <pan>, gain <distance gain>",
// "<player> voice <clip> gives way to a newer one".
void Trace(const std::string& what) {
    engine::Log::Debug("audio: " + what);
}

}  // namespace

// Resumes only when Pause left the player paused; otherwise the clip starts over. An unplayable
// clip clears both flags, so callers can test IsPlaying to learn whether the start succeeded.
void AudioPlayer::Play() {
    AudioManager& audio = AudioManager::Instance();
    if (Clip.empty() || !audio.IsPlayable(Clip)) {
        IsPlaying = IsPaused = false;
        return;
    }
    if (IsPaused)
        engine::audio::Device().Resume(Index);
    else
        engine::audio::Device().Play(Index, Clip, Loop);
    IsPlaying = true;
    IsPaused = false;
}

void AudioPlayer::Pause() {
    // A player that is stopped or already paused stays as it is, so a later Play does not try to
    // resume something that was never paused.
    if (!IsPlaying)
        return;
    engine::audio::Device().Pause(Index);
    IsPlaying = false;
    IsPaused = true;
}

void AudioPlayer::Stop() {
    engine::audio::Device().Stop(Index);
    IsPlaying = IsPaused = false;
}

// Leaves Clip and the playing flags untouched: a one-shot is not tracked by the player and cannot
// be resumed.
void AudioPlayer::PlayOneShot(const std::string& clip, float volumeScale) {
    if (!clip.empty() && AudioManager::Instance().IsPlayable(clip))
        engine::audio::Device().PlayOneShot(Index, clip, volumeScale);
}

void AudioPlayer::SetVolume(float volume) {
    Volume = volume;
    engine::audio::Device().SetVolume(Index, volume);
}

void AudioManager::Init(engine::Node* root) {
    // The order must match the order of the root's children, since names are assigned by position.
    // The names appear in the trace lines.
    AudioPlayer* players[] = {&Audio_BG, &Audio_Ending, &Audio_SoundEffect, &Audio_Project, &Audio_3D, &Audio_MainBtn};
    if (root && root->ChildCount() >= 6)
        for (int i = 0; i < 6; ++i) players[i]->Name = root->Child(i)->Name();
    // Must come before the first use of SavedMusic and SavedAudio, which read the volumes from
    // this record.
    CurData = UIManager::Instance().CurData;
    Audio_MainBtn.Clip = "Click_Center";
    Audio_Ending.Clip = "Music_BG_Ending";
    Audio_Ending.Loop = true;
    // The music starts at the saved volume, not at full volume for its first moment.
    Audio_BG.SetVolume(IsMute ? 0 : SavedMusic());
    Audio_UI.SetVolume(1);
    PlayRandomBackground();
    // Run after the music has started, so that a saved volume of 0 or mute pauses it and a later
    // SetMusic can resume it.
    SetMusic(SavedMusic());
    SetAudio(SavedAudio());
    Audio_Scene.SetVolume(1);
    UIManager::Instance().Root().SetSoundPlayer(
        [this](const std::string& sound, float volume) {
            Trace("UI sound " + sound + " at " + std::to_string(volume));
            Audio_UI.PlayOneShot(sound, volume);
        });
    engine::AudioSource::SetPlayHook([this](const engine::AudioSource& source) { StartSource(source); });
}

// Both hooks capture this object, so they must not outlive it. The UI manager may already be gone,
// hence the check before touching it.
AudioManager::~AudioManager() {
    engine::AudioSource::SetPlayHook(nullptr);
    if (UIManager::Exists())
        UIManager::Instance().Root().SetSoundPlayer(nullptr);
}

void AudioManager::OnUpdata() {
    const float dt = engine::Time().DeltaTime();
    if (IsCD) {
        // The volume can start below zero here: from -0.05 the cool-down takes 1.05 / 0.2 = 5.25
        // seconds to reach 1.
        BtnVolume += kCoolDownRecovery * dt;
        if (BtnVolume >= 1) {
            BtnVolume = 1;
            IsCD = false;
        }
    } else if (BtnVolume < 1) {
        BtnVolume = std::min(1.0f, BtnVolume + kRecovery * dt);
    }
    // Running voices are aged before pending ones start, so a new voice does not lose this frame's
    // time from its length.
    UpdateVoices(dt);
    StartPending();
    if (fade_) {
        fade_->elapsed += dt;
        const float t = std::min(1.0f, fade_->elapsed / kFadeSeconds);
        fade_->player->SetVolume(fade_->from + (fade_->to - fade_->from) * t);
        if (t >= 1) {
            // The follow-up is moved out and the slot emptied before the call, because the
            // follow-up may start another fade. Resetting afterwards would wipe out that new fade.
            std::function<void()> then = std::move(fade_->then);
            fade_.reset();
            if (then)
                then();
        }
    }
}

std::shared_ptr<engine::AudioClip> AudioManager::GetClip(const std::string& clipName) const {
    return ResManager::Instance().LoadRes<engine::AudioClip>(SoundsPath + clipName + Suffix);
}

// The map keeps an empty length for a clip that failed, so neither the load nor the warning is
// repeated on later requests.
bool AudioManager::IsPlayable(const std::string& clipName) {
    auto it = clips_.find(clipName);
    if (it == clips_.end()) {
        std::optional<double> length;
        const std::string path = SoundsPath + clipName + Suffix;
        if (std::shared_ptr<engine::AudioClip> clip = GetClip(clipName)) {
            std::string error;
            length = engine::audio::Device().Load(clipName, clip->Bytes(), &error);
            if (!length)
                engine::Log::Warning("AudioManager: the clip " + path + " cannot be played: " + error);
        } else {
            engine::Log::Warning("AudioManager: no clip " + path);
        }
        it = clips_.emplace(clipName, length).first;
    }
    return it->second.has_value();
}

double AudioManager::ClipLength(const std::string& clipName) {
    // IsPlayable has just made sure the entry exists and holds a length, so the dereference is
    // valid.
    return IsPlayable(clipName) ? *clips_[clipName] : 0.0;
}

float AudioManager::SavedMusic() const {
    // Without a save record the last applied volume stands in, which is 0 until SetMusic has set
    // one.
    return CurData ? CurData->MusicVolume : MusicVolume;
}

float AudioManager::SavedAudio() const {
    return CurData ? CurData->AudioVolume : EffectVolume;
}

void AudioManager::PlayRandomBackground() {
    PlayBGM("Music_BG_" + std::to_string(engine::Random::Range(0, 2)), false, true);
}

// An empty name keeps the current clip and changes only how it plays. Any scheduled follow-up is
// cancelled first, or it would later cut into the track started here.
void AudioManager::PlayBGM(const std::string& clipName, bool OnEndCall, bool isLoop) {
    if (followUp_) {
        TimerManager::Instance().LogoutTimeTask(followUp_);
        followUp_.reset();
    }
    if (!clipName.empty()) {
        Audio_BG.Clip = clipName;
        // Dropping the paused state makes Play start the new clip instead of resuming the old one.
        Audio_BG.IsPaused = false;
    }
    Audio_BG.Loop = isLoop;
    Audio_BG.Play();
    // A track that cannot be played has no end to follow.
    if (OnEndCall && Audio_BG.IsPlaying)
        FollowUp(ClipLength(Audio_BG.Clip));
}

// Schedules the next random track for when the current one ends. That track is played with
// OnEndCall set and no loop, so it schedules its own successor and the chain goes on until PlayBGM
// or StopBGM cancels it.
void AudioManager::FollowUp(double seconds) {
    followUp_ = std::make_shared<TimeTask>(seconds, [this] {
        // This task is already firing, so it is forgotten first and PlayBGM does not try to cancel
        // it.
        followUp_.reset();
        PlayBGM("Music_" + std::to_string(engine::Random::Range(1, 7)), true, false);
    });
    TimerManager::Instance().RegistTimeTask(followUp_);
}

void AudioManager::StopBGM() {
    if (followUp_) {
        TimerManager::Instance().LogoutTimeTask(followUp_);
        followUp_.reset();
    }
    if (Audio_BG.IsPlaying)
        Audio_BG.Stop();
}

// There is a single fade slot: a new fade replaces a running one, whose follow-up is then not
// called. The fade starts from the player's present volume, so there is no jump.
void AudioManager::StartFade(AudioPlayer& player, float to, std::function<void()> then) {
    fade_ = Fade{&player, player.Volume, to, 0, std::move(then)};
}

// Crossing over takes two fades of one second each: the old music goes down, then the other player
// starts and comes up. IsPlayEnd stays set from the request for the ending until the background is
// fully back, which keeps SetMusic from disturbing the fades.
void AudioManager::ChangeBGM(bool IsEnding) {
    if (IsEnding) {
        IsPlayEnd = true;
        StartFade(Audio_BG, 0, [this] {
            StopBGM();
            // Silenced before it starts, so the fade that follows rises from 0.
            Audio_Ending.SetVolume(0);
            Audio_Ending.Play();
            StartFade(Audio_Ending, SavedMusic(), nullptr);
        });
    } else {
        StartFade(Audio_Ending, 0, [this] {
            Audio_Ending.Stop();
            PlayRandomBackground();
            StartFade(Audio_BG, SavedMusic(), [this] { IsPlayEnd = false; });
        });
    }
}

void AudioManager::PlaySoundEffect(const std::string& clipName, bool IsProject) {
    AudioPlayer& player = IsProject ? Audio_Project : Audio_SoundEffect;
    // An empty name repeats the clip this player was given last.
    if (!clipName.empty())
        player.Clip = clipName;
    Trace(player.Name + " one-shot " + player.Clip + " at 1.000000");
    player.PlayOneShot(player.Clip, 1);
}

void AudioManager::Play3DEvent(const std::string& clipName) {
    Trace(Audio_3D.Name + " one-shot " + clipName + " at 1.000000");
    Audio_3D.PlayOneShot(clipName, 1);
}

void AudioManager::Play3DEvent(const std::string& clipName, const engine::Node& at) {
    if (!IsPlayable(clipName))
        return;
    const engine::audio::Spatial where = engine::audio::Locate(ListenerOf(at.GetScene()), at.Position());
    Trace(Audio_3D.Name + " voice " + clipName + " at pan " + std::to_string(where.pan) + ", gain " +
          std::to_string(where.gain));
    // A device id of 0 means no voice was started. The empty node and null source mark a voice
    // that stays where it was placed, even if the node moves later.
    if (const int id = StartLimitedVoice(Audio_3D, clipName, 1, false, where))
        voices_.push_back({id, clipName, ClipLength(clipName), {}, nullptr});
}

engine::audio::Listener AudioManager::ListenerOf(const engine::Scene* scene) {
    if (!scene)
        return {};
    const engine::render::CameraPose pose = engine::render::ResolveCamera(*scene);
    return {pose.position, pose.rotation};
}

float AudioManager::SourceScale(const engine::AudioSource& source) const {
    return source.mute || IsMute ? 0.0f : source.volume;
}

// A source that starts again first loses its old voice, so it does not sound twice. It is then
// queued only once, however often it is started before the next frame.
void AudioManager::StartSource(const engine::AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.source != &source)
            return false;
        engine::audio::Device().StopVoice(v.id);
        return true;
    });
    for (const auto& [node, pending] : pending_)
        if (pending == &source)
            return;
    pending_.emplace_back(source.GetNode().Ref(), &source);
}

void AudioManager::StartPending() {
    // The stored source pointer may be stale by now, so it is only compared. The source actually
    // used is looked up again through the node reference, and a source that was stopped, hidden or
    // destroyed meanwhile is dropped.
    for (const auto& [ref, pending] : pending_) {
        const engine::Node* node = ref.Get();
        const engine::AudioSource* source = node ? node->GetComponent<engine::AudioSource>() : nullptr;
        if (source != pending || !source->IsPlaying() || !node->ActiveInHierarchy() || source->clip.empty() ||
            !IsPlayable(source->clip))
            continue;
        const engine::audio::Spatial where = engine::audio::Locate(ListenerOf(node->GetScene()), node->Position());
        Trace(Audio_Scene.Name + " voice " + source->clip + (source->loop ? " looping" : "") + " at pan " +
              std::to_string(where.pan) + ", gain " + std::to_string(where.gain));
        const int id = StartLimitedVoice(Audio_Scene, source->clip, SourceScale(*source), source->loop, where);
        if (id)
            voices_.push_back({id, source->clip,
                               source->loop ? std::numeric_limits<double>::infinity() : ClipLength(source->clip), ref,
                               source});
    }
    pending_.clear();
}

int AudioManager::StartLimitedVoice(const AudioPlayer& player, const std::string& clip, float scale, bool loop,
                                    engine::audio::Spatial at) {
    // Loops neither count towards the limit nor are stopped by it.
    if (!loop) {
        auto sameOneShot = [&](const Voice& v) { return v.clip == clip && !std::isinf(v.remaining); };
        // The voices are kept in the order they started, so the first ones found are the oldest.
        for (auto n = std::count_if(voices_.begin(), voices_.end(), sameOneShot); n >= kMaxVoicesPerClip; --n) {
            auto oldest = std::find_if(voices_.begin(), voices_.end(), sameOneShot);
            Trace(player.Name + " voice " + clip + " gives way to a newer one");
            engine::audio::Device().StopVoice(oldest->id);
            voices_.erase(oldest);
        }
    }
    return engine::audio::Device().StartVoice(player.Index, clip, scale, loop, at);
}

// Ends voices whose time is up or whose source no longer plays, and moves the others along with
// their nodes. Fixed voices only count down.
void AudioManager::UpdateVoices(float dt) {
    std::erase_if(voices_, [&](Voice& v) {
        v.remaining -= dt;
        const engine::Node* node = v.node.Get();
        const engine::AudioSource* source = node ? node->GetComponent<engine::AudioSource>() : nullptr;
        const bool follows = v.source != nullptr;
        if (v.remaining <= 0 ||
            (follows && (source != v.source || !source->IsPlaying() || !node->ActiveInHierarchy()))) {
            engine::audio::Device().StopVoice(v.id);
            return true;
        }
        if (follows)
            engine::audio::Device().PlaceVoice(
                v.id, SourceScale(*source), engine::audio::Locate(ListenerOf(node->GetScene()), node->Position()));
        return false;
    });
}

void AudioManager::ChangePage(int Index, int BuildType) {
    Trace("page " + std::to_string(Index) + ", list " + std::to_string(BuildType));
    // The build page has no clip of its own, hence the null in the table; the sound of the list it
    // opens is played instead.
    if (Index == 2)
        SwitchBuildType(BuildType);
    else if (Index >= 0 && Index < 4)
        PlaySoundEffect(kPageClips[Index], false);
}

void AudioManager::SwitchBuildType(int Index) {
    Trace("list " + std::to_string(Index));
    if (Index >= 0 && Index < 3)
        PlaySoundEffect(kListClips[Index], false);
}

void AudioManager::ChangeSubPage(int Index) {
    Trace("sub-page " + std::to_string(Index));
    if (Index >= 0 && Index < 3)
        PlaySoundEffect(kSubPageClips[Index], false);
}

// Ignored while the ending music is in charge. At 0 or when muted the track is paused rather than
// stopped, so raising the volume again continues it from the same place.
void AudioManager::SetMusic(float value) {
    if (IsPlayEnd)
        return;
    MusicVolume = value;
    Audio_BG.SetVolume(IsMute ? 0 : value);
    if (value == 0 || IsMute)
        Audio_BG.Pause();
    else if (!Audio_BG.IsPlaying)
        Audio_BG.Play();
}

void AudioManager::SetAudio(float value) {
    EffectVolume = value;
    const float v = IsMute ? 0 : value;
    // The main button is left out because BtnClick sets its volume on every click; UI and scene
    // sounds bring their own volume.
    for (AudioPlayer* p : {&Audio_SoundEffect, &Audio_Project, &Audio_3D}) {
        p->SetVolume(v);
        if (v == 0)
            p->Stop();
    }
}

// Rapid clicking fades the click out. From full volume, six quick clicks sound at 1, 0.825, 0.65,
// 0.475, 0.3 and 0.125; the sixth leaves -0.05 and starts the cool-down, during which clicks are
// silent. One single click is recovered in 0.175 / 0.05 = 3.5 seconds.
void AudioManager::BtnClick() {
    const float v = IsMute ? 0 : SavedAudio();
    Audio_MainBtn.SetVolume(std::max(0.0f, v * BtnVolume));
    if (!IsCD) {
        Trace(Audio_MainBtn.Name + " one-shot " + Audio_MainBtn.Clip + " at " + std::to_string(BtnVolume));
        Audio_MainBtn.PlayOneShot(Audio_MainBtn.Clip, 1);
    }
    // Silent clicks still lower the value, which prolongs the cool-down, but the floor of -1
    // limits it to 10 seconds after the last click.
    BtnVolume = std::clamp(BtnVolume - kClickStep, -1.0f, 1.0f);
    if (BtnVolume <= 0)
        IsCD = true;
}

void AudioManager::SetMute(bool isMute) {
    IsMute = isMute;
    // A zero time step applies the new mute state to the voices that follow a source at once,
    // without using up their remaining time.
    UpdateVoices(0);
    SetMusic(SavedMusic());
    SetAudio(SavedAudio());
}
