#include "engine/base/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/unit/engine/TempDir.h"

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// stderr, captured into a file for the length of one object.
class StderrCapture {
public:
    explicit StderrCapture(std::string path) : path_(std::move(path)) {
        std::fflush(stderr);
        saved_ = ::dup(2);
        std::FILE* file = std::fopen(path_.c_str(), "w");
        ::dup2(::fileno(file), 2);
        std::fclose(file);
    }
    std::string Stop() {
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        return Slurp(path_);
    }

private:
    std::string path_;
    int saved_ = -1;
};

TEST(Log, AFullLogFileIsRotatedWhenOpened) {
    TempDir dir;
    const std::string path = dir / "starfold.log";
    const std::string full(engine::Log::kRotateBytes, 'x');
    std::ofstream(path, std::ios::binary) << full;
    std::ofstream(path + ".1", std::ios::binary) << "the generation before";
    ASSERT_TRUE(engine::Log::OpenFile(path));
    engine::Log::Info("first line of a new file");
    engine::Log::CloseFile();
    EXPECT_EQ(Slurp(path), "[info] first line of a new file\n");
    EXPECT_EQ(Slurp(path + ".1"), full);

    // Below the limit the file is appended to.
    ASSERT_TRUE(engine::Log::OpenFile(path));
    engine::Log::Info("second");
    engine::Log::CloseFile();
    EXPECT_EQ(Slurp(path), "[info] first line of a new file\n[info] second\n");
    EXPECT_EQ(Slurp(path + ".1"), full);
}

TEST(Log, TheTerminalGetsItsOwnTextAndEveryLineEnds) {
    TempDir dir;
    const std::string path = dir / "starfold.log";
    std::vector<std::string> seen;
    const int sink =
        engine::Log::AddSink([&](engine::LogLevel, std::string_view text) { seen.emplace_back(text); });
    ASSERT_TRUE(engine::Log::OpenFile(path));
    StderrCapture capture(dir / "stderr");
    engine::Log::Write(engine::LogLevel::Error, "读取存档失败: x", "the main save cannot be loaded: x");
    engine::Log::Warning("ends with its own break\n");
    const std::string terminal = capture.Stop();
    engine::Log::CloseFile();
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(terminal, "[error] the main save cannot be loaded: x\n[warning] ends with its own break\n");
    EXPECT_EQ(Slurp(path), "[error] 读取存档失败: x\n[warning] ends with its own break\n");
    EXPECT_EQ(seen, (std::vector<std::string>{"读取存档失败: x", "ends with its own break\n"}));
}

}  // namespace
