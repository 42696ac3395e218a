#include "core/AudioManager.h"

#include "core/UIManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace {

void Say(const std::string& what) {
    engine::Log::Debug("audio (silent): " + what);
}

}  // namespace

void AudioPlayer::Play() {
    IsPlaying = !Clip.empty();
    Say(Name + " plays " + (Clip.empty() ? std::string("nothing") : Clip));
}

void AudioPlayer::Pause() {
    IsPlaying = false;
}

void AudioPlayer::Stop() {
    IsPlaying = false;
}

void AudioPlayer::PlayOneShot(const std::string& clip, float volume) {
    Say(Name + " one-shot " + clip + " at " + std::to_string(volume));
}

void AudioManager::Init(engine::Node* root) {
    if (root)
        Say("audio root " + root->Name() + " with " + std::to_string(root->ChildCount()) + " children");
    Audio_MainBtn.Clip = "Click_Center";
    Audio_Ending.Clip = "Music_BG_Ending";
    // The UI's click sounds come here.
    UIManager::Instance().Root().SetSoundPlayer(
        [](const std::string& sound, float volume) { Say("UI sound " + sound + " at " + std::to_string(volume)); });
}

void AudioManager::OnUpdata() {}

std::string AudioManager::GetClip(const std::string& clipName) const {
    return SoundsPath + clipName + Suffix;
}

void AudioManager::PlayBGM(const std::string& clipName, bool OnEndCall, bool isLoop) {
    (void)OnEndCall;
    if (!clipName.empty())
        Audio_BG.Clip = clipName;
    Audio_BG.Loop = isLoop;
    Audio_BG.Play();
}

void AudioManager::StopBGM() {
    Audio_BG.Stop();
}

void AudioManager::ChangeBGM(bool IsEnding) {
    Say(std::string("change music to ") + (IsEnding ? "the ending" : "the background"));
}

void AudioManager::PlaySoundEffect(const std::string& clipName, bool IsProject) {
    (IsProject ? Audio_Project : Audio_SoundEffect).PlayOneShot(clipName, EffectVolume);
}

void AudioManager::Play3DEvent(const std::string& clipName) {
    Audio_3D.PlayOneShot(clipName, EffectVolume);
}

void AudioManager::ChangePage(int Index, int BuildType) {
    Say("page " + std::to_string(Index) + ", list " + std::to_string(BuildType));
}

void AudioManager::SwitchBuildType(int Index) {
    Say("list " + std::to_string(Index));
}

void AudioManager::ChangeSubPage(int Index) {
    Say("sub-page " + std::to_string(Index));
}

void AudioManager::SetMusic(float value) {
    MusicVolume = value;
    Audio_BG.Volume = IsMute ? 0 : value;
}

void AudioManager::SetAudio(float value) {
    EffectVolume = value;
    const float v = IsMute ? 0 : value;
    Audio_SoundEffect.Volume = Audio_Project.Volume = Audio_3D.Volume = v;
}

void AudioManager::BtnClick() {
    Audio_MainBtn.PlayOneShot(Audio_MainBtn.Clip, BtnVolume);
}

void AudioManager::SetMute(bool isMute) {
    IsMute = isMute;
    SetMusic(MusicVolume);
    SetAudio(EffectVolume);
}
