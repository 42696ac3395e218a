#pragma once
// AudioManager: music, page and list sounds, purchase sounds, scene sounds and the
// main tap button's click.
//
// This is the silent stand-in: it keeps the whole public surface (fields, the six
// players, every operation) and the state that other managers read (IsMute, the
// volumes), logs what it would play at debug level, and plays nothing.
#include <string>
#include <utility>

#include "core/Singleton.h"

namespace engine {
class Node;
}

// One player of the audio root: the clip it holds, its volume, whether it loops and plays.
struct AudioPlayer {
    explicit AudioPlayer(std::string name) : Name(std::move(name)) {}
    std::string Name;
    std::string Clip;
    float Volume = 1;
    bool Loop = false;
    bool IsPlaying = false;

    void Play();
    void Pause();
    void Stop();
    void PlayOneShot(const std::string& clip, float volume);
};

class AudioManager : public T_SingleTonBase<AudioManager> {
public:
    // The six players come from the first six children of `root` (by their names) when it
    // has them; `root` may be null.
    void Init(engine::Node* root);
    void OnUpdata();

    // The asset path of clip `clipName`; none of them is loaded by this stand-in.
    std::string GetClip(const std::string& clipName) const;
    void PlayBGM(const std::string& clipName, bool OnEndCall, bool isLoop);
    void StopBGM();
    void ChangeBGM(bool IsEnding);
    void PlaySoundEffect(const std::string& clipName, bool IsProject);
    void Play3DEvent(const std::string& clipName);
    void ChangePage(int Index, int BuildType);
    void SwitchBuildType(int Index);
    void ChangeSubPage(int Index);
    void SetMusic(float value);
    void SetAudio(float value);
    void BtnClick();
    void SetMute(bool isMute);

    std::string SoundsPath = "Assets/GameData/Sounds/";
    std::string Suffix = ".mp3";
    AudioPlayer Audio_BG{"Audio_BG"};
    AudioPlayer Audio_Ending{"Audio_Ending"};
    AudioPlayer Audio_SoundEffect{"Audio_SoundEffect"};
    AudioPlayer Audio_Project{"Audio_Project"};
    AudioPlayer Audio_3D{"Audio_3D"};
    AudioPlayer Audio_MainBtn{"Audio_MainBtn"};
    float BtnVolume = 1;
    bool IsCD = false;
    bool IsPlayEnd = false;
    bool IsMute = false;
    // The volumes last applied by SetMusic and SetAudio.
    float MusicVolume = 0;
    float EffectVolume = 0;

private:
    friend class T_SingleTonBase<AudioManager>;
    AudioManager() = default;
};
