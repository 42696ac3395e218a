/*
 * Checks that the build's packed sounds cover the clip names the game uses. Names are gathered
 * into one set from a fixed list, the UI settings, the ClipName_ columns of three tables and a
 * text search through the scene, combat and assets folders; the audio manager then has to find and
 * play each from the real bundle. A clip named in a new place is covered only if one of these
 * sources picks it up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/AudioManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/RecordingDevice.h"
#include "engine/base/FileIO.h"
#include "engine/ui/Settings.h"
#include "tests/unit/core/ResTestSupport.h"

namespace {

// The cells of the columns named ClipName_* of a table source (tab-separated, names first).
void ClipColumns(const std::filesystem::path& tsv, std::set<std::string>& out) {
    std::ifstream in(tsv);
    std::string line;
    // Positions found in the header row and used for the later rows, so columns may be moved or
    // added freely.
    std::vector<size_t> columns;
    for (int row = 0; std::getline(in, line); ++row) {
        std::vector<std::string> cells;
        std::stringstream cellStream(line);
        for (std::string cell; std::getline(cellStream, cell, '\t');) cells.push_back(cell);
        if (row == 0) {
            for (size_t i = 0; i < cells.size(); ++i)
                if (cells[i].rfind("ClipName_", 0) == 0)
                    columns.push_back(i);
        } else if (row >= 3) {  // after the names, types and descriptions
            // Splitting drops an empty last cell, so a row can be shorter than the header; hence
            // the bounds check.
            for (size_t c : columns)
                if (c < cells.size() && !cells[c].empty())
                    out.insert(cells[c]);
        }
    }
}

// The clip names the scene code plays ("3D_..." literals) and the scene assets name ("clip").
void SceneClips(std::set<std::string>& out) {
    // Both patterns hold the name in group 1. The first needs the 3D_ prefix within quotes, while
    // the second accepts whatever name a "clip" field has.
    const std::regex literal("\"(3D_[A-Za-z0-9_]+)\""), field("\"clip\"\\s*:\\s*\"([^\"]+)\"");
    for (const char* folder : {"scene", "combat", "assets"}) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(STARFOLD_SOURCE_DIR) + "/" + folder)) {
            if (!e.is_regular_file() || e.path().string().find("/assets/sounds/") != std::string::npos)
                continue;
            // A file that cannot be read counts as empty and adds no names.
            const std::string text = engine::ReadFile(e.path().string()).value_or("");
            for (const std::regex* r : {&literal, &field})
                for (std::sregex_iterator m(text.begin(), text.end(), *r), end; m != end; ++m) out.insert((*m)[1]);
        }
    }
}

}  // namespace

// The bundles the build packed, with the synthesised sounds.
class ShippedClips : public ResTest {};

// Every clip that the audio manager, the UI toolkit, the project tables and the scene name
// is in the packed bundle "sounds" and plays.
TEST_F(ShippedClips, EveryNamedClipIsShippedAndPlayable) {
    const std::string bundles = std::string(STARFOLD_BUILD_DIR) + "/StreamingAssets";
    if (!std::filesystem::exists(bundles + "/sounds"))
        GTEST_SKIP() << "no sounds bundle in " << bundles;
    // The second folder is the build's StreamingAssets, in place of a bundle written by the test.
    // It has to be set before ResManager is initialised below.
    engine::FixedFolders shipped(dir.string(), bundles);
    engine::SetAppFolders(&shipped);
    engine::audio::InstallDevice(std::make_unique<engine::audio::RecordingDevice>());
    ResManager::Instance().Init();

    std::set<std::string> names = {"Music_BG_0", "Music_BG_1", "Music_BG_Ending", "Click_Center", "Page_Chat",
                                   "Page_View",  "Page_Centre", "Page_Collect",   "Page_StarMap", "List_Build",
                                   "List_Plan",  "List_Upgrade"};
    for (int k = 1; k <= 6; ++k) names.insert("Music_" + std::to_string(k));
    names.insert(engine::ui::Settings().clickSound);
    // A copy taken before the tables are read. The set must grow after the tables and again after
    // the scene search, so a renamed column or a pattern that matches nothing fails here instead
    // of quietly checking fewer clips.
    const std::set<std::string> fixed = names;
    for (const char* table : {"PlanItemData", "UpgradeItemData", "BuildItemData"})
        ClipColumns(std::string(STARFOLD_SOURCE_DIR) + "/content/AutoCreate/" + table + ".tsv", names);
    EXPECT_GT(names.size(), fixed.size()) << "the project tables name purchase clips";
    const size_t beforeScene = names.size();
    SceneClips(names);
    EXPECT_GT(names.size(), beforeScene) << "the scene names its clips";

    AudioManager& audio = AudioManager::Instance();
    // EXPECT and not ASSERT, so one run reports each clip that is absent or too short.
    for (const std::string& n : names) {
        EXPECT_TRUE(audio.IsPlayable(n)) << n;
        EXPECT_GT(audio.ClipLength(n), 0.05) << n;
    }
    engine::audio::InstallDevice(nullptr);
}
