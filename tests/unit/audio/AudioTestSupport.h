/*
 * Gives an audio test a resource bundle it made itself and a device that records what would be
 * played. AudioTest::SetUp writes the config and the bundle before ResManager is initialised, then
 * sets the volumes. A test calls Start once to bring up the audio manager with an empty record,
 * moves time on with Frames, and reads the recorded events back through the query helpers. The
 * clips are built from Mp3Frames, so their length is known exactly from Mp3Seconds.
 */
#pragma once
// A fresh game per test with the recording audio device installed and a bundle of clips:
// every clip the audio manager names by itself, as short valid MP3 streams.
#include <memory>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/UIManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/RecordingDevice.h"
#include "state/PlayerData.h"
#include "tests/unit/core/ResTestSupport.h"

// `frames` frames of MPEG-1 layer III, 128 kbit/s, 44.1 kHz, mono (26.1 ms each), silent.
inline std::string Mp3Frames(int frames) {
    // 144 * 128000 / 44100 is 417.96, so an unpadded frame takes 417 bytes; a different size would
    // put the next header where a reader does not look for it.
    std::string frame(417, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFB';
    frame[2] = '\x90';
    frame[3] = '\xC0';
    std::string out;
    for (int i = 0; i < frames; ++i) out += frame;
    return out;
}

// A frame holds 1152 samples, so the 40 frames of a test clip last 40 * 1152 / 44100 = 1.045 s.
inline double Mp3Seconds(int frames) {
    return frames * 1152.0 / 44100.0;
}

using Kind = engine::audio::RecordingDevice::Event::Kind;

// The values are compared with the player index in recorded events, so their order has to match
// the audio manager's own numbering.
enum Player { kBG, kEnding, kEffect, kProject, k3D, kMainBtn, kUI, kScene };

class AudioTest : public ResTest {
protected:
    static constexpr int kClipFrames = 40;

    void SetUp() override {
        ResTest::SetUp();
        auto owned = std::make_unique<engine::audio::RecordingDevice>();
        // The device list takes ownership below, so the plain pointer is kept first; it is valid
        // only while that device stays installed.
        device = owned.get();
        engine::audio::InstallDevice(std::move(owned));
        std::vector<std::string> clips = {"Music_BG_0", "Music_BG_1", "Music_BG_Ending", "Click_Center",
                                          "Click_Button", "Page_Chat", "Page_View", "Page_Centre",
                                          "Page_Collect", "Page_StarMap", "List_Build", "List_Plan",
                                          "List_Upgrade", "PurchaseSucceeded", "PurchaseFailed",
                                          "3D_WarpFly"};
        for (int k = 1; k <= 6; ++k) clips.push_back("Music_" + std::to_string(k));
        std::vector<Entry> entries;
        Files files;
        for (const std::string& c : clips) {
            entries.push_back({"Assets/GameData/Sounds/" + c + ".mp3", "sounds", c + ".mp3", {}});
            files.emplace_back(c + ".mp3", Mp3Frames(kClipFrames));
        }
        // Listed and bundled like the others but holding text, so it is found by name and fails
        // only when read as sound.
        entries.push_back({"Assets/GameData/Sounds/Broken.mp3", "sounds", "Broken.mp3", {}});
        files.emplace_back("Broken.mp3", "this is no sound file");
        WriteConfig(entries);
        WriteBundle("sounds", files);
        ResManager::Instance().Init();
        data = std::make_shared<PlayerData>();
        data->MusicVolume = 0.2f;
        data->AudioVolume = 0.6f;
        UIManager::Instance().CurData = data;
    }
    void TearDown() override {
        ResTest::TearDown();
        engine::audio::InstallDevice(nullptr);
    }

    AudioManager& Start() {
        AudioManager& a = AudioManager::Instance();
        a.Init(nullptr);
        // Whatever Init itself played is dropped, so a test counts only what it caused.
        device->ClearEvents();
        return a;
    }
    // Runs game frames of `dt` seconds for `seconds` in all: timer callbacks, then audio.
    void Frames(double seconds, double dt = 0.05) {
        // The small tolerance stops rounding in the repeated sum from adding a frame. A length
        // that is no multiple of `dt` rounds up: 1.145 s at 0.05 runs 23 frames.
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            // The clock moves before the timers and the audio run, so both see the time of the new
            // frame.
            clock.Advance(dt);
            clock.SetDeltaTime(static_cast<float>(dt));
            TimerManager::Instance().ManualTicks()->Pump(clock.UtcSeconds());
            TimerManager::Instance().TimerUpdata();
            AudioManager::Instance().OnUpdata();
        }
    }
    std::vector<std::string> OneShotClips(int player) const {
        std::vector<std::string> out;
        for (const auto& e : device->OneShots(player)) out.push_back(e.clip);
        return out;
    }
    // The events of `kind` on `player`, in order.
    std::vector<engine::audio::RecordingDevice::Event> EventsOf(Kind kind, int player) const {
        std::vector<engine::audio::RecordingDevice::Event> out;
        for (const auto& e : device->Events())
            if (e.kind == kind && e.player == player)
                out.push_back(e);
        return out;
    }
    bool Has(Kind kind, int player) const {
        for (const auto& e : device->Events())
            if (e.kind == kind && e.player == player)
                return true;
        return false;
    }

    engine::audio::RecordingDevice* device = nullptr;
    std::shared_ptr<PlayerData> data;
};
