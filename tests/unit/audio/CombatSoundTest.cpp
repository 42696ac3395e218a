// The explosions and impacts of the siege are heard: each pooled effect plays its shipped clip
// from where it shows, at the effects volume, silenced by muting; a burst of one clip sounds
// at most a few voices at once, the newest ones.
#include <functional>
#include <set>

#include "core/AudioManager.h"
#include "core/UIManager.h"
#include "engine/audio/RecordingDevice.h"
#include "tests/unit/audio/CombatAudioFixture.h"

namespace {

using Kind = engine::audio::RecordingDevice::Event::Kind;
using Event = engine::audio::RecordingDevice::Event;

// Combat scene with the audio manager running at effects volume 0.6. Started reads the record of
// events, so it still lists voices that have ended or were cut off, while Sounding reads the
// voices alive at this moment; the burst test needs both views.
class CombatSoundTest : public CombatAudioTest {
protected:
    void SetUp() override {
        CombatAudioTest::SetUp();
        // GTEST_SKIP in the base SetUp leaves only that function, so this one has to stop by
        // itself; `device` is still null then.
        if (IsSkipped())
            return;
        Data().AudioVolume = 0.6f;
        UIManager::Instance().CurData = DataManager::Instance().CurData;
        // The volume and the current data are in place before Init, and the events Init caused are
        // cleared after it.
        AudioManager::Instance().Init(nullptr);
        device->ClearEvents();
    }
    // A game frame with the audio manager's turn after the scene's.
    void Tick(float seconds = kFrame) {
        // The scene goes first, so an effect shown in this frame can get its voice in the same
        // Tick.
        Frame(seconds);
        AudioManager::Instance().OnUpdata();
    }
    void RunTicks(float seconds) {
        // The slack keeps the rounding of summed float steps from adding one more frame.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) Tick();
    }
    // The voices started on the scene player since the last ClearEvents.
    std::vector<Event> Started() const {
        std::vector<Event> out;
        for (const Event& e : device->Events())
            if (e.kind == Kind::Voice && e.player == AudioManager::Instance().Audio_Scene.Index)
                out.push_back(e);
        return out;
    }
    // The voices of `clip` sounding now.
    std::vector<int> Sounding(const std::string& clip) const {
        std::vector<int> out;
        for (const auto& [id, v] : device->Voices())
            if (v.clip == clip)
                out.push_back(id);
        return out;
    }
    // A ship of `type` with one platform at `at`, destroyed by one heavy hit.
    void DestroyShip(FcilityType type, engine::Vector3 at) {
        engine::Node& ship = MakeSystem("Ship", type, false, {PlatformSetup{}}, at);
        PlatformOf(ship).UnderAttack(1000.0f);
    }

};

struct EffectCase {
    const char* what;
    std::function<void()> show;
    const char* clip;
};

TEST_F(CombatSoundTest, EachExplosionAndImpactPlaysItsClipAtTheEffectsVolume) {
    // Well to the left, so the pan check below tells a placed voice from a centred one, whose pan
    // would be 0.
    const engine::Vector3 left{-20, 0, 0};
    // Each lambda runs inside this test's loop, so capturing `left` by reference is sound. Both
    // plasma effects are different pool entries that share one clip.
    const EffectCase cases[] = {
        {"the largest ship destroyed", [&] { DestroyShip(FcilityType::超大型空舰_A0, left); },
         "3D_ExplosionBig"},
        {"a large ship destroyed", [&] { DestroyShip(FcilityType::大型空舰_A1, left); },
         "3D_ExplosionShip"},
        {"a missile impact", [&] { PoolTimeout::TakeFor(CombatKeys::kMissleImpact, left, 2); },
         "3D_MissileImpact"},
        {"a defender's plasma impact",
         [&] { PoolTimeout::TakeFor(CombatKeys::kPlasmaImpact, left, 2); }, "3D_PlasmaImpact"},
        {"an attacker's plasma impact",
         [&] { PoolTimeout::TakeFor(CombatKeys::kPlasmaImpactRed, left, 2); }, "3D_PlasmaImpact"},
        {"a nuclear blast", [&] { PoolTimeout::TakeShown(CombatKeys::kNuclearExplosion, left, true); },
         "3D_NuclearBlast"},
    };
    AudioManager& audio = AudioManager::Instance();
    for (const EffectCase& c : cases) {
        device->ClearEvents();
        c.show();
        // Two frames, yet exactly one voice is expected: a source that started again on each frame
        // would be counted twice.
        Tick();
        Tick();
        const std::vector<Event> started = Started();
        ASSERT_EQ(started.size(), 1u) << c.what;
        EXPECT_EQ(started[0].clip, c.clip) << c.what;
        EXPECT_GT(audio.ClipLength(c.clip), 0.2) << c.what << ": the clip is shipped and plays";
        EXPECT_NEAR(started[0].volume, 0.6f, 1e-5) << c.what << ": at the effects volume";
        EXPECT_LT(started[0].at.pan, -0.9f) << c.what << ": heard from where it shows";
        // Longer than the 2 s the impacts are taken for, so one case has ended before the next
        // begins, which matters for the two plasma cases with the same clip.
        RunTicks(6.0f);
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(CombatSoundTest, TheSliderAndMutingReachTheExplosions) {
    AudioManager& audio = AudioManager::Instance();
    // Differs from the 0.6 of SetUp, so a voice started at 0.25 shows that the new value was used.
    Data().AudioVolume = 0.25f;
    audio.SetAudio(0.25f);
    PoolTimeout::TakeFor(CombatKeys::kExplosionShip, {}, 5);
    Tick();
    ASSERT_EQ(Started().size(), 1u);
    EXPECT_NEAR(Started()[0].volume, 0.25f, 1e-5) << "a slider move applies to the next explosion";

    audio.SetMute(true);
    ASSERT_EQ(Sounding("3D_ExplosionShip").size(), 1u);
    // `scale` is the present level of a living voice, whereas `volume` in an event is the level it
    // started with. Muting must change the first without a new start event.
    EXPECT_EQ(device->Voices().at(Sounding("3D_ExplosionShip")[0]).scale, 0.0f) << "muting silences a sounding one";
    device->ClearEvents();
    PoolTimeout::TakeFor(CombatKeys::kExplosionShip, {}, 5);
    Tick();
    // A muted explosion still starts a voice, at level 0, so that unmuting can make it heard
    // partway through.
    ASSERT_EQ(Started().size(), 1u);
    EXPECT_EQ(Started()[0].volume, 0.0f) << "one that starts while muted is silent";

    audio.SetMute(false);
    // Voices still sounding return to the slider's 0.25, including one that began muted, and not
    // to the 0.6 of SetUp.
    for (int id : Sounding("3D_ExplosionShip")) EXPECT_NEAR(device->Voices().at(id).scale, 0.25f, 1e-5);
}

TEST_F(CombatSoundTest, ABurstOfOneClipSoundsOnlyItsNewestVoices) {
    // Twenty ship explosions in one frame, then five more a frame later, and one impact.
    for (int i = 0; i < 20; ++i) PoolTimeout::TakeFor(CombatKeys::kExplosionShip, {float(i), 0, 0}, 5);
    PoolTimeout::TakeFor(CombatKeys::kPlasmaImpact, {}, 2);
    Tick();
    // Voice ids are taken to grow with each start, so in this ordered set the first element is the
    // oldest voice. Erasing from the front until kMaxVoicesPerClip are left gives the ids expected
    // to survive.
    std::set<int> newest;
    for (const Event& e : Started())
        if (e.clip == "3D_ExplosionShip")
            newest.insert(e.voice);
    ASSERT_EQ(newest.size(), 20u) << "each explosion starts its voice";
    while (newest.size() > AudioManager::kMaxVoicesPerClip) newest.erase(newest.begin());
    // Compared as sets of ids and not by count alone, which would also accept keeping the oldest
    // voices.
    const std::vector<int> sounding = Sounding("3D_ExplosionShip");
    EXPECT_EQ(std::set<int>(sounding.begin(), sounding.end()), newest) << "the oldest gave way";
    EXPECT_EQ(Sounding("3D_PlasmaImpact").size(), 1u) << "another clip is not limited by it";

    device->ClearEvents();
    // The first burst is still showing, so the limit has to hold across frames and not just within
    // one.
    for (int i = 0; i < 5; ++i) PoolTimeout::TakeFor(CombatKeys::kExplosionShip, {}, 5);
    Tick();
    EXPECT_EQ(Sounding("3D_ExplosionShip").size(), size_t(AudioManager::kMaxVoicesPerClip));
    // The explosions are taken for 5 s, so after 6 s their effects are over and no voice may be
    // left.
    RunTicks(6.0f);
    EXPECT_TRUE(Sounding("3D_ExplosionShip").empty()) << "they end with their effects";
}

}  // namespace
