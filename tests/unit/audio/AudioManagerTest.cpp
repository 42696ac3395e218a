/*
 * Drives AudioManager through simulated frames and checks what reached a device that records its
 * events, one-shots and player states. Most tests begin with Start(), then call the manager and
 * let time pass with Frames(), because fades, cool-downs, follow-up tracks and scene sources only
 * move on with frames. The expected numbers rest on the saved volumes, 0.2 for music and 0.6 for
 * effects. Music, endings, clicks, effects, purchases, 3D events and UI sounds each have a player
 * of their own, which is how the tests tell them apart.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Renderers.h"
#include "tests/unit/audio/AudioTestSupport.h"

TEST_F(AudioTest, InitPlaysALoopingBackgroundAtTheSavedVolumes) {
    AudioManager& a = AudioManager::Instance();
    a.Init(nullptr);
    const auto& bg = device->Player(kBG);
    EXPECT_TRUE(bg.playing);
    EXPECT_TRUE(bg.loop);
    // Either of two tracks may be picked, so the test accepts both.
    EXPECT_TRUE(bg.clip == "Music_BG_0" || bg.clip == "Music_BG_1") << bg.clip;
    EXPECT_FLOAT_EQ(bg.volume, 0.2f);
    // The music never sounded louder than the saved volume.
    for (const auto& e : device->Events()) {
        if (e.kind == Kind::Play) {
            EXPECT_FLOAT_EQ(e.volume, 0.2f);
        }
    }
    for (int p : {kEffect, kProject, k3D}) EXPECT_FLOAT_EQ(device->Player(p).volume, 0.6f);
    EXPECT_EQ(a.Audio_MainBtn.Clip, "Click_Center");
    EXPECT_EQ(a.Audio_Ending.Clip, "Music_BG_Ending");
}

TEST_F(AudioTest, TenFastTapsFadeTheClickThenItRecovers) {
    AudioManager& a = Start();
    for (int i = 0; i < 10; ++i) a.BtnClick();
    const auto clicks = device->OneShots(kMainBtn);
    // Each tap plays at the current factor and then lowers it by 0.175. The sixth tap still sounds
    // at 0.125; the seventh would be at -0.05, so it and the later ones play nothing.
    const float factors[] = {1, 0.825f, 0.65f, 0.475f, 0.3f, 0.125f};
    ASSERT_EQ(clicks.size(), 6u);
    for (size_t i = 0; i < clicks.size(); ++i) {
        EXPECT_EQ(clicks[i].clip, "Click_Center");
        EXPECT_NEAR(clicks[i].volume, 0.6f * factors[i], 1e-5) << "tap " << i + 1;
    }
    EXPECT_TRUE(a.IsCD);
    // All ten taps count, the silent ones too: 1 - 10 * 0.175 = -0.75.
    EXPECT_NEAR(a.BtnVolume, -0.75f, 1e-5);

    // Back after (1 - -0.75) / 0.2 = 8.75 s of frames, not sooner.
    Frames(8.6);
    EXPECT_TRUE(a.IsCD);
    // The factor has climbed to -0.75 + 8.6 * 0.2 = 0.97, and this tap takes it down to 0.795.
    a.BtnClick();
    EXPECT_EQ(device->OneShots(kMainBtn).size(), 6u) << "a tap in the cool-down is silent";
    EXPECT_NEAR(a.BtnVolume, -0.175f * 11 + 0.2f * 8.6f + 1, 1e-3) << "and pushes the factor down";
    // One second brings 0.795 to 0.995, just short of the 1 that ends the cool-down; the next 0.1
    // seconds pass it, and the factor stops at exactly 1.
    Frames(1.0);
    EXPECT_TRUE(a.IsCD) << "the extra tap cost 0.875 s";
    Frames(0.1);
    EXPECT_FLOAT_EQ(a.BtnVolume, 1);
    EXPECT_FALSE(a.IsCD);
    a.BtnClick();
    ASSERT_EQ(device->OneShots(kMainBtn).size(), 7u);
    EXPECT_NEAR(device->OneShots(kMainBtn).back().volume, 0.6f, 1e-5);

    // Outside the cool-down the factor climbs by 0.05 per second.
    Frames(2.0);
    // The tap above left 0.825, and two seconds at 0.05 add 0.1.
    EXPECT_NEAR(a.BtnVolume, 0.825f + 0.1f, 1e-3);
}

TEST_F(AudioTest, AMutedClickIsSilentAndStillCounts) {
    AudioManager& a = Start();
    a.SetMute(true);
    a.BtnClick();
    // A muted tap still reaches the device, at volume 0, and lowers the factor from 1 to 0.825 as
    // an audible one would.
    ASSERT_EQ(device->OneShots(kMainBtn).size(), 1u);
    EXPECT_FLOAT_EQ(device->OneShots(kMainBtn)[0].volume, 0);
    EXPECT_NEAR(a.BtnVolume, 0.825f, 1e-6);
}

TEST_F(AudioTest, MusicVolumeZeroPausesAndResumesWhereItStopped) {
    AudioManager& a = Start();
    const std::string clip = device->Player(kBG).clip;
    a.SetMusic(0);
    EXPECT_TRUE(device->Player(kBG).paused);
    EXPECT_FALSE(a.Audio_BG.IsPlaying);
    // Drops the events of the pause, so the checks below see only what raising the volume again
    // causes.
    device->ClearEvents();
    a.SetMusic(0.5f);
    EXPECT_TRUE(Has(Kind::Resume, kBG));
    EXPECT_FALSE(Has(Kind::Play, kBG)) << "resumed, not started again";
    EXPECT_TRUE(device->Player(kBG).playing);
    EXPECT_EQ(device->Player(kBG).clip, clip);
    EXPECT_FLOAT_EQ(device->Player(kBG).volume, 0.5f);
}

TEST_F(AudioTest, MuteSilencesEverythingAndUnmuteRestoresTheSavedVolumes) {
    AudioManager& a = Start();
    a.PlaySoundEffect("PurchaseSucceeded", true);
    a.SetMute(true);
    EXPECT_TRUE(device->Player(kBG).paused);
    EXPECT_FLOAT_EQ(device->Player(kBG).volume, 0);
    for (int p : {kEffect, kProject, k3D}) {
        EXPECT_FLOAT_EQ(device->Player(p).volume, 0) << p;
        // Only the project player had been given a sound, yet the mute stops all three.
        EXPECT_TRUE(Has(Kind::Stop, p)) << p;
    }
    // Changed while muted, so the unmute has to read the saved volume afresh: 0.3 is expected, not
    // the 0.2 that played before.
    data->MusicVolume = 0.3f;
    a.SetMute(false);
    EXPECT_TRUE(device->Player(kBG).playing);
    EXPECT_FLOAT_EQ(device->Player(kBG).volume, 0.3f);
    for (int p : {kEffect, kProject, k3D}) EXPECT_FLOAT_EQ(device->Player(p).volume, 0.6f) << p;
}

TEST_F(AudioTest, EffectVolumeZeroStopsAPlayingEffect) {
    AudioManager& a = Start();
    a.Play3DEvent("3D_WarpFly");
    ASSERT_EQ(OneShotClips(k3D), std::vector<std::string>{"3D_WarpFly"});
    // Volume zero also stops the sound that is playing, rather than only turning it down.
    a.SetAudio(0);
    EXPECT_TRUE(Has(Kind::Stop, k3D));
    EXPECT_FLOAT_EQ(device->Player(k3D).volume, 0);
    a.SetAudio(0.4f);
    EXPECT_FLOAT_EQ(device->Player(k3D).volume, 0.4f);
}

TEST_F(AudioTest, TheEndingCrossFadesInAndOut) {
    AudioManager& a = Start();
    // The change takes two seconds: the background falls from 0.2 to 0 in the first, then the
    // ending starts and rises from 0 to 0.2 in the second.
    a.ChangeBGM(true);
    EXPECT_TRUE(a.IsPlayEnd);
    Frames(0.5);
    EXPECT_NEAR(device->Player(kBG).volume, 0.1f, 0.011f) << "half-way down, linearly";
    EXPECT_FALSE(device->Player(kEnding).playing);
    Frames(0.5);
    EXPECT_FALSE(device->Player(kBG).playing);
    EXPECT_TRUE(device->Player(kEnding).playing);
    EXPECT_EQ(device->Player(kEnding).clip, "Music_BG_Ending");
    Frames(0.5);
    EXPECT_NEAR(device->Player(kEnding).volume, 0.1f, 0.011f) << "half-way up";
    Frames(0.5);
    EXPECT_NEAR(device->Player(kEnding).volume, 0.2f, 1e-5);

    // The music slider and the mute leave the ending alone.
    a.SetMusic(0.9f);
    // IsPlayEnd is still set here, so neither the slider nor the unmute may bring the background
    // back over the ending.
    a.SetMute(true);
    a.SetMute(false);
    EXPECT_TRUE(device->Player(kEnding).playing);
    EXPECT_NEAR(device->Player(kEnding).volume, 0.2f, 1e-5);
    EXPECT_FALSE(device->Player(kBG).playing);

    // The same two steps in reverse: one second for the ending to fade out, then one for a newly
    // started background to fade in.
    a.ChangeBGM(false);
    Frames(1.0);
    EXPECT_FALSE(device->Player(kEnding).playing);
    EXPECT_TRUE(device->Player(kBG).playing);
    const std::string bg = device->Player(kBG).clip;
    EXPECT_TRUE(bg == "Music_BG_0" || bg == "Music_BG_1") << bg;
    EXPECT_TRUE(a.IsPlayEnd) << "until the background has faded in";
    Frames(1.0);
    EXPECT_FALSE(a.IsPlayEnd);
    // The fade ends at the saved 0.2, not at the 0.9 given to SetMusic while the ending played.
    EXPECT_NEAR(device->Player(kBG).volume, 0.2f, 1e-5);
    a.SetMusic(0.5f);
    EXPECT_FLOAT_EQ(device->Player(kBG).volume, 0.5f) << "the slider works again";
}

TEST_F(AudioTest, PagesListsAndSubPagesPlayTheirSounds) {
    // The call text selects the method: page is ChangePage, list is SwitchBuildType and sub is
    // ChangeSubPage. Only ChangePage receives the type.
    struct Case {
        const char* call;
        int index, type;
        const char* clip;  // null: no sound
    };
    // Page 2 is where the type decides: 0 gives List_Build, 1 gives List_Plan and 7 nothing.
    // Indexes without a sound, such as page -1, must be accepted quietly.
    const Case cases[] = {
        {"page", 0, 0, "Page_Chat"},     {"page", 1, 0, "Page_View"},    {"page", 2, 1, "List_Plan"},
        {"page", 2, 0, "List_Build"},    {"page", 2, 7, nullptr},        {"page", 3, 0, "Page_Centre"},
        {"page", 5, 0, nullptr},         {"page", -1, 0, nullptr},       {"list", 2, 0, "List_Upgrade"},
        {"list", 3, 0, nullptr},         {"sub", 0, 0, "Page_Collect"},  {"sub", 1, 0, "Page_Chat"},
        {"sub", 2, 0, "Page_StarMap"},   {"sub", 3, 0, nullptr},
    };
    AudioManager& a = Start();
    for (const Case& c : cases) {
        // Without this the one-shots of earlier cases would still be counted in this one.
        device->ClearEvents();
        const std::string call = c.call;
        if (call == "page")
            a.ChangePage(c.index, c.type);
        else if (call == "list")
            a.SwitchBuildType(c.index);
        else
            a.ChangeSubPage(c.index);
        const std::vector<std::string> expected = c.clip ? std::vector<std::string>{c.clip} : std::vector<std::string>{};
        EXPECT_EQ(OneShotClips(kEffect), expected) << call << " " << c.index << " " << c.type;
        EXPECT_TRUE(OneShotClips(kProject).empty());
    }
}

TEST_F(AudioTest, PurchaseSoundsPlayOnTheProjectPlayerAndNoneReplaysTheLast) {
    AudioManager& a = Start();
    a.PlaySoundEffect("PurchaseFailed", true);
    a.PlaySoundEffect("", true);
    a.PlaySoundEffect("PurchaseSucceeded", false);
    // The flag picks the player: true is the project player, false the effect player. The second
    // call repeats the clip of the first, hence two entries here, and the third call lands on the
    // other player.
    EXPECT_EQ(OneShotClips(kProject), (std::vector<std::string>{"PurchaseFailed", "PurchaseFailed"}));
    EXPECT_EQ(OneShotClips(kEffect), std::vector<std::string>{"PurchaseSucceeded"});
    EXPECT_NEAR(device->OneShots(kProject)[0].volume, 0.6f, 1e-6);
}

TEST_F(AudioTest, AMissingOrDamagedClipIsLoggedOnceAndPlaysNothing) {
    AudioManager& a = Start();
    // Three attempts at each clip, so that the counts of 1 below show a failure is remembered and
    // not logged again.
    for (int i = 0; i < 3; ++i) {
        a.PlaySoundEffect("Broken", true);
        a.Play3DEvent("Missing");
    }
    EXPECT_TRUE(device->OneShots(kProject).empty());
    EXPECT_TRUE(device->OneShots(k3D).empty());
    auto count = [&](const std::string& part) {
        int n = 0;
        // The comparison adds 1 for a line that contains the text and 0 for one that does not.
        for (const auto& l : logs) n += l.find(part) != std::string::npos;
        return n;
    };
    EXPECT_EQ(count("Assets/GameData/Sounds/Broken.mp3 cannot be played"), 1);
    EXPECT_EQ(count("no clip Assets/GameData/Sounds/Missing.mp3"), 1);
    // A music clip that is missing leaves the player silent, not playing.
    a.PlayBGM("Missing", true, false);
    EXPECT_FALSE(a.Audio_BG.IsPlaying);
    Frames(0.5);
    EXPECT_FALSE(Has(Kind::Play, kBG)) << "no follow-up track after one that never played";
    // The good clips still play.
    a.PlaySoundEffect("PurchaseSucceeded", true);
    EXPECT_EQ(OneShotClips(kProject), std::vector<std::string>{"PurchaseSucceeded"});
}

TEST_F(AudioTest, AFollowedTrackIsFollowedByARandomTrackWhenItEnds) {
    AudioManager& a = Start();
    a.PlayBGM("Music_BG_0", true, false);
    EXPECT_FALSE(device->Player(kBG).loop);
    // Stops 0.1 seconds before the clip's end, where the first track must still be on; the next
    // 0.2 seconds carry the test past it.
    Frames(Mp3Seconds(kClipFrames) - 0.1);
    EXPECT_EQ(device->Player(kBG).clip, "Music_BG_0");
    Frames(0.2);
    const std::string next = device->Player(kBG).clip;
    // The follow-up is random, so only its form is checked: "Music_" and one digit from 1 to 6,
    // seven characters in all.
    ASSERT_EQ(next.size(), 7u) << next;
    EXPECT_EQ(next.substr(0, 6), "Music_");
    EXPECT_GE(next[6], '1');
    EXPECT_LE(next[6], '6');
    EXPECT_FALSE(device->Player(kBG).loop);
    // Stopping the music ends the chain.
    a.StopBGM();
    // Waits more than a whole clip length, long enough for a follow-up to have started if the
    // chain were still alive.
    Frames(Mp3Seconds(kClipFrames) + 0.2);
    EXPECT_FALSE(device->Player(kBG).playing);
}

TEST_F(AudioTest, TheUiSoundsPlayAtTheVolumeTheToolkitGives) {
    AudioManager& a = Start();
    UIManager::Instance().Root().SetSoundVolume(0.6f);
    UIManager::Instance().Root().PlayOneShotSound("Click_Button", 0.5f);
    ASSERT_EQ(OneShotClips(kUI), std::vector<std::string>{"Click_Button"});
    // 0.6 from the toolkit times 0.5 for this sound is 0.3; multiplying by the effect volume of
    // 0.6 as well would give 0.18.
    EXPECT_NEAR(device->OneShots(kUI)[0].volume, 0.3f, 1e-6) << "not scaled again by the effect volume";
    a.SetAudio(0.1f);
    UIManager::Instance().Root().PlayOneShotSound("Click_Button", 1);
    // Lowering the effect volume to 0.1 changes nothing here: the sound plays at 0.6 times 1.
    EXPECT_NEAR(device->OneShots(kUI)[1].volume, 0.6f, 1e-6);
}

TEST_F(AudioTest, SceneSoundSourcesPlayAtTheirOwnVolumeUnlessMuted) {
    AudioManager& a = Start();
    engine::Node& node = engine::ActiveScene().CreateNode("Ark");
    auto& source = node.AddComponent<engine::AudioSource>();
    source.clip = "3D_WarpFly";
    source.volume = 0.6f;
    source.Play();
    EXPECT_FALSE(Has(Kind::Voice, kScene)) << "it starts at the next frame, when the scene has placed it";
    Frames(0.05);
    auto started = EventsOf(Kind::Voice, kScene);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].clip, "3D_WarpFly");
    EXPECT_NEAR(started[0].volume, 0.6f, 1e-6);
    source.mute = true;
    source.Play();
    Frames(0.05);
    // The source's own mute is lifted before the manager's is set, so the third start can only be
    // silent because of the manager.
    source.mute = false;
    a.SetMute(true);
    source.Play();
    Frames(0.05);
    started = EventsOf(Kind::Voice, kScene);
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[1].volume, 0.0f) << "a muted source is silent";
    EXPECT_EQ(started[2].volume, 0.0f) << "everything is silent while muted";
    // Three starts were recorded, but they belong to one source, so a single voice remains.
    EXPECT_EQ(device->Voices().size(), 1u) << "a source that starts again replaces its sound";
    a.SetMute(false);
    Frames(0.05);
    // The voice that began silently under the mute is still running and rises to the source's 0.6
    // without another Play().
    EXPECT_NEAR(device->Voices().begin()->second.scale, 0.6f, 1e-6) << "heard again after the mute";

    // A source that starts when it is enabled plays too.
    engine::Node& warp = engine::ActiveScene().CreateNode("Warp");
    // The node is switched off before the source is added, so that playOnAwake and the clip are in
    // place by the time SetActive(true) enables it.
    warp.SetActive(false);
    auto& awake = warp.AddComponent<engine::AudioSource>();
    awake.clip = "3D_WarpFly";
    awake.playOnAwake = true;
    warp.SetActive(true);
    awake.volume = 0.3f;  // set after the node shows, as the scene does for pooled effects
    Frames(0.05);
    started = EventsOf(Kind::Voice, kScene);
    // The three starts of the first source plus this one, which came without a call to Play().
    ASSERT_EQ(started.size(), 4u);
    EXPECT_NEAR(started[3].volume, 0.3f, 1e-6) << "heard at the volume set in the same frame";
}
