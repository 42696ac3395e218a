#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/FlowPathManager.h"
#include "compose/Game.h"
#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/TimerManager.h"
#include "core/UIManager.h"
#include "data/MultiLanguageCtrl.h"
#include "engine/base/Clock.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/scene/Scene.h"
#include "engine/ui/List.h"
#include "engine/ui/Root.h"
#include "game/DataManager.h"
#include "tests/unit/engine/TempDir.h"
#include "ui/PanelWidgets.h"
#include "ui/Panel_GameMain.h"

// The game as shipped (tables, scene, the UI bundle) started the way a windowed run starts
// it, with the main panel on the UI manager's root; a manual clock and manually ticked
// timers. Tests drive the panel by component name through the toolkit, as a player would.
class PanelTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 45.0f;

    void SetUp() override {
        SingletonRegistry::ResetAll();
        engine::ResetWorld();
        engine::SetTime(&clock);
        engine::SetAppFolders(&folders);
        Panel_GameMain::Register();
        sink = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) {
            constexpr std::string_view kAudio = "audio: ";
            // The toolkit's button clicks ("UI sound ...") are not the panel's own sounds.
            if (line.starts_with(kAudio) && !line.substr(kAudio.size()).starts_with("UI sound"))
                sounds.emplace_back(line.substr(kAudio.size()));
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink);
        game.reset();
        engine::MainThread().Clear();
        engine::ResetWorld();
        SingletonRegistry::ResetAll();
        engine::SetAppFolders(nullptr);
        engine::SetTime(nullptr);
    }

    // Starts an English game (`saved` may change the record first) and opens the panel.
    void Start(const std::function<void(PlayerData&)>& saved = nullptr) {
        PlayerData d;
        d.ListNews = NewList<bool>(7, false);
        d.DelayInfo = NewList<int32_t>(3, 0);
        d.Language = static_cast<int>(PlatLanguage::en);
        d.CurShipName = "ARK_MKIII";
        if (saved)
            saved(d);
        DataManager::WriteDataToLocal(d, data.path() + std::string(DataManager::kMainSave));
        game = std::make_unique<GameManager>(GameManager::Platform{.timerTicks = TimerTickMode::Manual});
        ComposeGame(*game);
        game->IsGM = testMode;
        game->Start();
        panel = dynamic_cast<Panel_GameMain*>(UIManager::Instance().CurPanel);
        ASSERT_NE(panel, nullptr) << "the flow did not open the main panel";
        root = &UIManager::Instance().Root();
        Frame();
    }

    void Frame(float seconds = kFrame) {
        clock.Advance(seconds);
        if (auto* ticks = TimerManager::Instance().ManualTicks())
            ticks->Pump(clock.UtcSeconds());
        engine::MainThread().Drain();
        game->Update();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) Frame();
    }
    // Runs frames until `done` holds; false when `seconds` pass first.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }

    engine::ui::Component* Part(std::string_view name) const { return panelui::FindAny(panel->CMP, name); }
    // A component of the settings page.
    engine::ui::Component* Setting(std::string_view name) const { return panelui::FindAny(panel->Page_Setting, name); }
    // Opens the settings page on its game settings (the third button of its list).
    void OpenGameSettings() {
        ASSERT_TRUE(Click(panel->Btn_Setting));
        Run(0.6f);
        auto* list = panelui::Find<engine::ui::List>(panel->Page_Setting, "list_Btn");
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(Click(list->GetChildAt(2)));
        Frame();
    }
    std::string TextOf(std::string_view name) const { return panelui::TextOf(Part(name)); }
    bool Click(engine::ui::Component* c) { return c && root->Click(*c); }
    // Sounds the panel asked the audio stand-in for since the last call ("page 1, list 0", ...).
    std::vector<std::string> TakeSounds() { return std::exchange(sounds, {}); }

    // The live item of `list` that draws entry `index`; null when it is not in view.
    static engine::ui::Component* Row(engine::ui::List* list, int index) {
        const int child = list ? list->ItemIndexToChildIndex(index) : -1;
        return child >= 0 ? list->GetChildAt(child) : nullptr;
    }
    static std::string Text(std::string_view key) { return Util::ToLanguageText(key).value_or(""); }

    static DataManager& DM() { return DataManager::Instance(); }
    static PlayerData& Data() { return *DataManager::Instance().CurData; }
    static void SetPower(double power) {
        DM().CurPower = power;
        Data().CurPower = power;
    }

    TempDir data;
    engine::FixedFolders folders{data.path(), STARFOLD_BUILD_DIR "/StreamingAssets"};
    engine::ManualClock clock{1767225600.0, 8 * 3600.0};
    std::unique_ptr<GameManager> game;
    bool testMode = false;  // GameManager::IsGM for the next Start
    Panel_GameMain* panel = nullptr;
    engine::ui::Root* root = nullptr;
    std::vector<std::string> sounds;
    int sink = 0;
};
