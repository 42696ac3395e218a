/*
 * Tests the UI manager from start-up to shown panels: fitting to the screen, reuse of panels,
 * sound volume, and the outcome when the bundle is absent, damaged or inconsistent. A test usually
 * writes a bundle into a temporary directory, calls Start, which points the resource manager there
 * and initialises the UI manager, and then shows panels. The manager creates panels from
 * registered factories, so Panel_Test reports its calls through the global g_counts. Singletons,
 * clock and sound settings are global too, and TearDown puts them back.
 */
#include "UiFixture.h"

#include <filesystem>

#include "core/AudioManager.h"
#include "core/ResManager.h"
#include "core/Singleton.h"
#include "core/UIManager.h"
#include "engine/base/Clock.h"
#include "engine/base/FileIO.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/ui/Button.h"
#include "engine/ui/List.h"
#include "engine/ui/Settings.h"
#include "state/PlayerData.h"

using namespace engine::ui;

namespace {

struct Counts {
    int init = 0, reset = 0, pause = 0;
};
Counts g_counts;

class Panel_Test : public PanelBase {
public:
    void Init() override { ++g_counts.init; }
    void ResetPanel() override { ++g_counts.reset; }
    void OnAppPause() override { ++g_counts.pause; }
};

class Panel_Other : public PanelBase {
public:
    void Init() override {}
};

std::map<std::string, std::string> MainPackageFiles() {
    auto files = TestPackageFiles();
    files["package.json"] = R"({"name": "MainPackage", "id": "ths6oaoo"})";
    files["components/Panel_Test.json"] = R"({"id": "pt1", "name": "Panel_Test", "size": [1080, 1920], "children": [
        {"type": "graph", "name": "bar", "xy": [0, 1820], "size": [1080, 100], "relations": "width,bottom"},
        {"type": "graph", "name": "badge", "xy": [490, 910], "size": [100, 100], "relations": "center"}]})";
    files["components/Panel_Other.json"] = R"({"id": "pt2", "name": "Panel_Other", "size": [1080, 1920]})";
    // The screen's list names its item by this package's id.
    files["components/Screen.json"] = R"({"id": "scr1", "name": "Screen", "size": [1080, 1920]})";
    return files;
}

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_counts = {};
        dir = std::filesystem::temp_directory_path() / ("uimanager_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The engine gets a pointer to this member, so TearDown must clear it before the fixture
        // dies.
        engine::SetTime(&clock);
        clock.SetDeltaTime(1.0f / 45);
        UIManager::RegisterPanelClass("Panel_Test", [] { return std::make_unique<Panel_Test>(); });
        UIManager::RegisterPanelClass("Panel_Other", [] { return std::make_unique<Panel_Other>(); });
        data = std::make_shared<PlayerData>();
        data->AudioVolume = 0.6f;
    }
    void TearDown() override {
        // The singletons go first, while the clock and the directory they may use still exist.
        SingletonRegistry::ResetAll();
        engine::SetTime(nullptr);
        std::filesystem::remove_all(dir);
        // Start-up and OnUpdata write these global scales; without the reset, 0.6 or 0 could carry
        // over to later tests in the process.
        Settings().buttonSoundVolumeScale = Settings().clickSoundVolumeScale = 1;
    }
    // Must run before Start, which reads the file. Calling it again replaces the bundle, as the
    // test with two broken packages relies on.
    void WriteBundle(const std::map<std::string, std::string>& files) {
        std::vector<std::pair<std::string, std::string>> entries(files.begin(), files.end());
        std::string error;
        ASSERT_TRUE(engine::WriteBundle((dir / "uipanel").string(), entries, &error)) << error;
    }
    // Throws std::runtime_error when the bundle is damaged or its content inconsistent. The path
    // has to be set before Init loads the bundle.
    UIManager& Start() {
        ResManager::Instance().ABOrgPath = dir.string() + "/";
        UIManager& ui = UIManager::Instance();
        ui.Init(data);
        return ui;
    }

    std::filesystem::path dir;
    engine::ManualClock clock;
    std::shared_ptr<PlayerData> data;
};

// Viewport in pixels, then the expected content scale, the root's size and the panel's rectangle
// within the root. The root's size is the viewport divided by the scale: with 720 / 1080 as the
// scale, 720 x 1440 becomes 1080 x 2160.
struct FitCase {
    int width, height;
    float scale, rootW, rootH;
    Rect panel;
};

class FitRules : public UIManagerTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitRules, PanelFitsTheScreenByItsAspectRatio) {
    const FitCase& c = GetParam();
    WriteBundle(MainPackageFiles());
    UIManager& ui = Start();
    ui.Root().SetViewport(c.width, c.height);
    PanelBase* panel = ui.ShowPanel("Panel_Test");
    ASSERT_TRUE(panel && panel->CMP);
    EXPECT_FLOAT_EQ(ui.Root().contentScale(), c.scale);
    EXPECT_FLOAT_EQ(ui.Root().width(), c.rootW);
    EXPECT_FLOAT_EQ(ui.Root().height(), c.rootH);
    EXPECT_FLOAT_EQ(panel->CMP->x(), c.panel.x);
    EXPECT_FLOAT_EQ(panel->CMP->y(), c.panel.y);
    EXPECT_FLOAT_EQ(panel->CMP->width(), c.panel.w);
    EXPECT_FLOAT_EQ(panel->CMP->height(), c.panel.h);
    // Children with relations follow the panel's new size.
    Component* bar = panel->CMP->GetChild("bar");
    EXPECT_FLOAT_EQ(bar->width(), c.panel.w);
    EXPECT_FLOAT_EQ(bar->y(), c.panel.h - 100);
    Component* badge = panel->CMP->GetChild("badge");
    EXPECT_FLOAT_EQ(badge->x() + 50, c.panel.w / 2);
    EXPECT_FLOAT_EQ(badge->y() + 50, c.panel.h / 2);
}

// In the last case 1800 / 1920 = 0.9375 is the scale, the root becomes 1080 / 0.9375 = 1152 wide,
// and the 1080 wide panel leaves (1152 - 1080) / 2 = 36 on either side.
INSTANTIATE_TEST_SUITE_P(UIManager, FitRules,
                         ::testing::Values(
                             // Taller than 2:1 — a band of 95 stays free at the top.
                             FitCase{1080, 2340, 1.0f, 1080, 2340, {0, 95, 1080, 2245}},
                             // 16:9 exactly — fills the screen.
                             FitCase{1080, 1920, 1.0f, 1080, 1920, {0, 0, 1080, 1920}},
                             // 2:1 exactly is still in the filling band.
                             FitCase{720, 1440, 720.0f / 1080, 1080, 2160, {0, 0, 1080, 2160}},
                             // Wider than 16:9 — scaled by height, centred.
                             FitCase{1080, 1800, 0.9375f, 1152, 1920, {36, 0, 1080, 1920}}));

TEST_F(UIManagerTest, ShowingAPanelTwiceInitsOnceAndResetsOnce) {
    WriteBundle(MainPackageFiles());
    UIManager& ui = Start();
    PanelBase* first = ui.ShowPanel("Panel_Test");
    ASSERT_NE(first, nullptr);
    Component* cmp = first->CMP;
    EXPECT_EQ(ui.Root().GetChildIndex(*cmp), 0);
    PanelBase* second = ui.ShowPanel("Panel_Test");
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->CMP, cmp);
    EXPECT_EQ(g_counts.init, 1);
    // Showing the panel that is already up doesn't reset it again; coming back after another panel
    // does, hence the 2 further down.
    EXPECT_EQ(g_counts.reset, 1);
    EXPECT_EQ(ui.Root().NumChildren(), 1);
    // Another panel hides this one (off the root, kept for later).
    ui.ShowPanel("Panel_Other");
    EXPECT_EQ(ui.Root().GetChildIndex(*cmp), -1);
    EXPECT_EQ(ui.ShowPanel("Panel_Test")->CMP, cmp);
    EXPECT_EQ(g_counts.init, 1);
    EXPECT_EQ(g_counts.reset, 2);
    ui.OnAppPause();
    EXPECT_EQ(g_counts.pause, 1);
}

TEST_F(UIManagerTest, MuteReachesTheClickVolumeInTheNextFrame) {
    WriteBundle(MainPackageFiles());
    UIManager& ui = Start();
    EXPECT_FLOAT_EQ(ui.DefaultSoundVolume, 0.6f);
    EXPECT_FLOAT_EQ(Settings().buttonSoundVolumeScale, 0.6f);
    EXPECT_FLOAT_EQ(Settings().clickSoundVolumeScale, 0.6f);

    AudioManager::Instance().SetMute(true);
    EXPECT_FLOAT_EQ(Settings().buttonSoundVolumeScale, 0.6f) << "not before the frame";
    ui.OnUpdata();
    EXPECT_FLOAT_EQ(Settings().buttonSoundVolumeScale, 0);
    EXPECT_FLOAT_EQ(Settings().clickSoundVolumeScale, 0);
    EXPECT_FLOAT_EQ(ui.Root().soundVolume(), 0);

    // A click now plays silently.
    ui.ShowPanel("Panel_Test");
    auto& button = ui.Root().AddChild(CreateObject("MainPackage", "Btn"));
    ui.Root().Click(button);
    EXPECT_FLOAT_EQ(ui.Root().lastClickVolume(), 0);

    AudioManager::Instance().SetMute(false);
    // The manager shares this PlayerData, so a change made here takes effect at the next OnUpdata.
    // Unmuting goes to the volume stored now, not back to the earlier 0.6.
    data->AudioVolume = 0.3f;
    ui.OnUpdata();
    EXPECT_FLOAT_EQ(Settings().buttonSoundVolumeScale, 0.3f);
    EXPECT_FLOAT_EQ(ui.Root().soundVolume(), 0.3f);
    ui.Root().Click(button);
    EXPECT_FLOAT_EQ(ui.Root().lastClickVolume(), 0.3f);
}

TEST_F(UIManagerTest, WithoutTheBundleThereIsNoPackageAndNoPanel) {
    // No bundle is written here. An absent file is not an error, unlike a damaged one: Start
    // returns normally and the later calls give null.
    UIManager& ui = Start();
    EXPECT_FALSE(ui.HasPackage());
    EXPECT_EQ(ui.ShowPanel("Panel_Test"), nullptr);
    EXPECT_EQ(ui.CurPanel, nullptr);
    EXPECT_EQ(ui.Placeholder(), nullptr);
}

TEST_F(UIManagerTest, ADamagedBundleStopsStartUpWithItsMessage) {
    ASSERT_TRUE(engine::WriteFileAtomic((dir / "uipanel").string(), "this is not a zip archive"));
    try {
        Start();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("uipanel"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
    }
}

TEST_F(UIManagerTest, ABrokenPackageFileOrAMissingLookedUpNameStopsStartUpNamingIt) {
    auto files = MainPackageFiles();
    files["components/Row.json"] = R"({"id": "row1", "name": "Row", "children": [{"type": "text", "name": "t",)";
    WriteBundle(files);
    try {
        Start();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("components/Row.json: not valid JSON"), std::string::npos) << e.what();
    }
    // Drops the manager whose Init threw, so the second Start works on a new instance.
    SingletonRegistry::ResetAll();
    files = MainPackageFiles();
    // A lookup file lists child names that must exist in the component; Panel_Test has bar and
    // badge but no btn_Main.
    files["lookups/Panel_Test.json"] = R"({"Panel_Test": {"children": ["btn_Main"]}})";
    WriteBundle(files);
    try {
        Start();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("lookups/Panel_Test.json"), std::string::npos) << m;
        EXPECT_NE(m.find("no child \"btn_Main\""), std::string::npos) << m;
    }
}

TEST_F(UIManagerTest, WithoutThePanelClassTheShippedTestScreenIsShown) {
    std::map<std::string, std::string> files;
    const std::filesystem::path src = std::filesystem::path(STARFOLD_SOURCE_DIR) / "assets/uipanel";
    // The keys are paths relative to the source folder with forward slashes, the same form as
    // components/Row.json, whatever separator the platform uses.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), src).generic_string()] = *engine::ReadFile(entry.path().string());
    WriteBundle(files);
    UIManager& ui = Start();
    EXPECT_EQ(ui.ShowPanel("Panel_Missing"), nullptr);
    Component* screen = ui.Placeholder();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Name(), "TestScreen");
    auto* rows = screen->Get<List>("list_Rows");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->numItems(), 1000);
    EXPECT_GT(rows->NumChildren(), 0);
    Controller* state = screen->GetController("ctr_State");
    // The click goes through the root to the button and must move ctr_State to page 1; the image
    // and the title are checked after that change.
    EXPECT_TRUE(ui.Root().Click(*screen->GetChild("btn_Toggle")));
    EXPECT_EQ(state->selectedIndex(), 1);
    EXPECT_TRUE(screen->GetChild("img_State")->visible());
    EXPECT_EQ(screen->Get<Button>("btn_Toggle")->title(), "Pressed · 已按下");
    ui.OnUpdata();
    EXPECT_FALSE(ui.Root().BuildDrawList().commands.empty());
}

}  // namespace
