// The warp is heard once when it starts in play, from whichever part of the scene starts it,
// and not at all when a load finds the ark already complete.
#include <filesystem>
#include <ostream>
#include <string>

#include "core/AudioManager.h"
#include "core/ResManager.h"
#include "core/UIManager.h"
#include "engine/audio/RecordingDevice.h"
#include "engine/base/Folders.h"
#include "tests/unit/scene/SceneFixture.h"

namespace {

class WarpSoundTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        const std::string bundles = std::string(STARFOLD_BUILD_DIR) + "/StreamingAssets";
        if (!std::filesystem::exists(bundles + "/sounds"))
            GTEST_SKIP() << "no sounds bundle in " << bundles;
        folders = std::make_unique<engine::FixedFolders>(std::filesystem::temp_directory_path().string(), bundles);
        engine::SetAppFolders(folders.get());
        ResManager::Instance().Init();
        auto owned = std::make_unique<engine::audio::RecordingDevice>();
        device = owned.get();
        engine::audio::InstallDevice(std::move(owned));
        D().AudioVolume = 0.5f;
        UIManager::Instance().CurData = DataManager::Instance().CurData;
    }
    void TearDown() override {
        SceneTest::TearDown();
        engine::audio::InstallDevice(nullptr);
        engine::SetAppFolders(nullptr);
    }
    // Starts the audio, then the scene, as the game does; what the audio did before the scene
    // started (the music) is forgotten.
    void StartWithAudio() {
        AudioManager::Instance().Init(nullptr);
        device->ClearEvents();
        Start();
    }
    // Game frames for `seconds`, the audio manager ticked after the scene.
    void Play(double seconds) {
        for (int n = static_cast<int>(std::lround(seconds / kFrame)); n > 0; --n) {
            Frame();
            AudioManager::Instance().OnUpdata();
        }
    }
    int WarpSounds() const {
        int n = 0;
        for (const auto& e : device->Events())
            n += (e.kind == engine::audio::RecordingDevice::Event::Kind::Voice ||
                  e.kind == engine::audio::RecordingDevice::Event::Kind::OneShot) &&
                 e.clip == "3D_WarpFly";
        return n;
    }

    std::unique_ptr<engine::FixedFolders> folders;
    engine::audio::RecordingDevice* device = nullptr;
};

struct WarpCase {
    const char* what;
    void (*before)(PlayerData&);    // the save before the start
    void (*then)(ModelManager&, PlayerData&);  // what starts the warp in play
    int sounds;
};

const WarpCase kWarpCases[] = {
    {"the ark completes in play", [](PlayerData& d) { d.AllPower = 830; },
     [](ModelManager&, PlayerData& d) { d.AllPower = 845; }, 1},
    {"a load finds the ark complete", [](PlayerData& d) { d.AllPower = 900; }, [](ModelManager&, PlayerData&) {}, 0},
    {"a warp jump to the next star",
     [](PlayerData& d) {
         d.CurStarIndex = 2;
         d.PreStarIndex = 1;
     },
     [](ModelManager& m, PlayerData&) { m.WarpJump(); }, 1},
};

void PrintTo(const WarpCase& c, std::ostream* os) {
    *os << c.what;
}

class WarpSoundCase : public WarpSoundTest, public ::testing::WithParamInterface<WarpCase> {};

TEST_P(WarpSoundCase, TheWarpIsHeardOnceInPlayAndNotAtALoad) {
    const WarpCase& c = GetParam();
    c.before(D());
    StartWithAudio();
    c.then(MM(), D());
    Play(3.0);
    EXPECT_TRUE(Shown("Home/Effect_Warp")) << "the warp effect shows";
    EXPECT_EQ(WarpSounds(), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Starts, WarpSoundCase, ::testing::ValuesIn(kWarpCases),
                         [](const ::testing::TestParamInfo<WarpCase>& param) {
                             std::string name = param.param.what;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
