#pragma once
// AudioManager: music, page and list sounds, purchase sounds, scene sounds and the
// main tap button's click, played through the installed audio device (engine/audio).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "core/TimeTask.h"

#include "engine/audio/Spatial.h"
#include "engine/scene/NodeRef.h"

namespace engine {
class AudioClip;
class AudioSource;
class Node;
class Scene;
}  // namespace engine
struct PlayerData;

// One player of the audio root: the clip it holds, its volume, whether it loops and plays.
// It plays on the device's player `Index`; a clip that cannot be played leaves it silent.
struct AudioPlayer {
    AudioPlayer(std::string name, int index) : Name(std::move(name)), Index(index) {}
    std::string Name;
    int Index;
    std::string Clip;
    float Volume = 1;
    bool Loop = false;
    bool IsPlaying = false;
    bool IsPaused = false;

    // Plays the clip from its start, or resumes it where Pause left it.
    void Play();
    void Pause();
    void Stop();
    void PlayOneShot(const std::string& clip, float volumeScale);
    void SetVolume(float volume);
};

class AudioManager : public T_SingleTonBase<AudioManager> {
public:
    // Takes back the hooks it gave the UI toolkit and the scene's sound sources.
    ~AudioManager();

    // The six players take the names of the first six children of `root` when it has them
    // (`root` may be null); the saved volumes come from the UI manager's player data.
    void Init(engine::Node* root);
    void OnUpdata();

    // The clip `clipName` from the resource bundles; null when there is none.
    std::shared_ptr<engine::AudioClip> GetClip(const std::string& clipName) const;
    void PlayBGM(const std::string& clipName, bool OnEndCall, bool isLoop);
    void StopBGM();
    void ChangeBGM(bool IsEnding);
    void PlaySoundEffect(const std::string& clipName, bool IsProject);
    void Play3DEvent(const std::string& clipName);
    // The same, heard from where `at` is in its scene, relative to the scene's camera.
    void Play3DEvent(const std::string& clipName, const engine::Node& at);
    void ChangePage(int Index, int BuildType);
    void SwitchBuildType(int Index);
    void ChangeSubPage(int Index);
    void SetMusic(float value);
    void SetAudio(float value);
    void BtnClick();
    void SetMute(bool isMute);

    // Whether `clipName` can be played: loaded into the device on first use. A clip that is
    // missing or that the device refuses is logged once and stays silent afterwards.
    bool IsPlayable(const std::string& clipName);
    // The length in seconds of a playable clip, 0 otherwise.
    double ClipLength(const std::string& clipName);
    // The ear of `scene`: the camera its camera rig results in (the origin looking ahead for none).
    static engine::audio::Listener ListenerOf(const engine::Scene* scene);
    // The volume a scene effect's sound source is given when the effect is shown: the saved
    // effects volume (muting silences the source while it sounds).
    float EffectsVolume() const { return SavedAudio(); }

    // At most this many one-shot voices of one clip sound at once; a further one replaces the
    // oldest, so a burst of explosions stays within the headroom the clips are made with.
    static constexpr int kMaxVoicesPerClip = 4;

    std::string SoundsPath = "Assets/GameData/Sounds/";
    std::string Suffix = ".mp3";
    AudioPlayer Audio_BG{"Audio_BG", 0};
    AudioPlayer Audio_Ending{"Audio_Ending", 1};
    AudioPlayer Audio_SoundEffect{"Audio_SoundEffect", 2};
    AudioPlayer Audio_Project{"Audio_Project", 3};
    AudioPlayer Audio_3D{"Audio_3D", 4};
    AudioPlayer Audio_MainBtn{"Audio_MainBtn", 5};
    // The UI toolkit's click sounds and the scene's sound sources, which come with their own volume.
    AudioPlayer Audio_UI{"Audio_UI", 6};
    AudioPlayer Audio_Scene{"Audio_Scene", 7};
    float BtnVolume = 1;
    bool IsCD = false;
    bool IsPlayEnd = false;
    bool IsMute = false;
    // The volumes last applied by SetMusic and SetAudio; the saved ones when there is no data.
    float MusicVolume = 0;
    float EffectVolume = 0;
    // The player's save record (volumes); set by Init.
    std::shared_ptr<PlayerData> CurData;

private:
    friend class T_SingleTonBase<AudioManager>;
    AudioManager() = default;

    struct Fade {
        AudioPlayer* player;
        float from;
        float to;
        float elapsed = 0;
        std::function<void()> then;
    };
    float SavedMusic() const;
    float SavedAudio() const;
    void StartFade(AudioPlayer& player, float to, std::function<void()> then);
    void FollowUp(double seconds);
    void PlayRandomBackground();
    // A scene source started: at the next frame (when the scene has set its volume and place)
    // its sound becomes a voice of Audio_Scene that follows the source's node while it sounds
    // (a loop until the source stops or its node is hidden or destroyed).
    void StartSource(const engine::AudioSource& source);
    void StartPending();
    float SourceScale(const engine::AudioSource& source) const;
    void UpdateVoices(float dt);
    // Starts a voice of `clip` on `player`, first stopping the oldest one-shot voices of the
    // same clip beyond the limit when it is a one-shot.
    int StartLimitedVoice(const AudioPlayer& player, const std::string& clip, float scale, bool loop,
                          engine::audio::Spatial at);

    struct Voice {
        int id;
        std::string clip;
        double remaining;                   // seconds left of a one-shot; infinite for a loop
        engine::NodeRef node;               // the node it follows; empty for a fixed place
        const engine::AudioSource* source;  // the source it plays, null for a 3D event
    };
    std::vector<Voice> voices_;
    std::vector<std::pair<engine::NodeRef, const engine::AudioSource*>> pending_;

    std::optional<Fade> fade_;
    TimeTaskPtr followUp_;
    // Per clip name: its length when playable, none when it is not.
    std::map<std::string, std::optional<double>> clips_;
};
