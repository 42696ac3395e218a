// The bundle packer on a UI package, as the build runs it: a sound package packs, a package
// that lacks a name its look-up list declares, or a damaged package file, stops the packing
// with a message naming the file and the name.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A status of -1 means the tool could not be started or did not exit normally.
struct ToolRun {
    int status;
    std::string output;  // stdout and stderr
};

ToolRun RunBundlepack(const fs::path& assets, const fs::path& out) {
    // The paths reach the shell unquoted, so they must hold no spaces. popen captures standard
    // output alone, hence the 2>&1 for the messages.
    const std::string command =
        std::string(STARFOLD_BUILD_DIR) + "/bundlepack " + assets.string() + " " + out.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {-1, "popen failed"};
    std::string output;
    std::array<char, 4096> chunk;
    while (std::size_t n = fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), n);
    // pclose yields a wait status, not an exit code. The output is read to its end first, as
    // closing the pipe early could stop the tool with SIGPIPE.
    const int raw = pclose(pipe);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output};
}

class BundlepackUi : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side apart; clearing the folder
        // first drops what an earlier process with the same id left.
        dir = fs::temp_directory_path() / ("bundlepack_ui_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        Write("uipanel/package.json", R"({"name": "MainPackage", "id": "ths6oaoo"})");
        Write("uipanel/components/Panel_X.json", R"({"id": "px", "name": "Panel_X", "size": [1080, 1920],
            "children": [{"type": "text", "name": "txt_Title", "text": "Hello 你好"}],
            "transitions": [{"name": "trs_In", "labels": {"Back": 0.5}}]})");
        // Agrees with the component above: a label is written as transition, dot, label, so Back
        // of trs_In becomes trs_In.Back.
        Write("uipanel/lookups/Panel_X.json", R"({"Panel_X": {"children": ["txt_Title"], "transitions": ["trs_In"],
            "labels": ["trs_In.Back"]}})");
    }
    void TearDown() override { fs::remove_all(dir); }
    // Replaces a file that is already there, which lets a test swap one file of the sound package
    // for a faulty one.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((dir / "assets" / path).parent_path());
        std::ofstream(dir / "assets" / path) << text;
    }
    ToolRun Pack() { return RunBundlepack(dir / "assets", dir / "out"); }

    fs::path dir;
};

TEST_F(BundlepackUi, ASoundPackagePacks) {
    const ToolRun run = Pack();
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(dir / "out" / "uipanel"));
}

TEST_F(BundlepackUi, AMissingLookedUpNameStopsThePackingNamingListOwnerAndName) {
    // txt_Title and trs_In.Back exist, btn_Main and trs_In.Front do not. Both gaps must be
    // reported by one run, so stopping at the first is not enough.
    Write("uipanel/lookups/Panel_X.json", R"({"Panel_X": {"children": ["txt_Title", "btn_Main"],
        "labels": ["trs_In.Back", "trs_In.Front"]}})");
    const ToolRun run = Pack();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("uipanel/lookups/Panel_X.json: Panel_X (components/Panel_X.json): no child \"btn_Main\""),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("no label \"trs_In.Front\""), std::string::npos) << run.output;
    // A failed run must not leave even a partial package behind.
    EXPECT_FALSE(fs::exists(dir / "out" / "uipanel"));
}

TEST_F(BundlepackUi, ADamagedComponentFileStopsThePackingNamingIt) {
    // The sound component says "text"; "txt" is no known type, and the message must quote it.
    Write("uipanel/components/Panel_X.json", R"({"id": "px", "name": "Panel_X", "children": [{"type": "txt"}]})");
    const ToolRun run = Pack();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("components/Panel_X.json"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("unknown type \"txt\""), std::string::npos) << run.output;
}

}  // namespace
