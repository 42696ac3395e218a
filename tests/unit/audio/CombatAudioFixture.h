#pragma once
// A combat scene whose sounds go to a recording device: the shipped clips (skipped when the
// build made no sounds bundle), the device installed for the test and removed after it.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/RecordingDevice.h"
#include "tests/unit/combat/CombatFixture.h"

class CombatAudioTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        if (!std::filesystem::exists(std::string(STARFOLD_BUILD_DIR) + "/StreamingAssets/sounds"))
            GTEST_SKIP() << "no sounds bundle in the build folder";
        auto owned = std::make_unique<engine::audio::RecordingDevice>();
        device = owned.get();
        engine::audio::InstallDevice(std::move(owned));
    }
    void TearDown() override {
        CombatTest::TearDown();
        engine::audio::InstallDevice(nullptr);
    }

    engine::audio::RecordingDevice* device = nullptr;
};
