#pragma once
// Runs the real game window under Xvfb with an input script, and compares its
// screenshots with golden images.
#include <string>
#include <vector>

#include "backends/sdl/PngFile.h"

namespace windowtest {

// The screen Xvfb offers the window.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

struct WindowRun {
    int status = -1;
    std::string err;
    std::string log;  // the game's log file
};

// True when xvfb-run is on the PATH.
bool HaveXvfb();

// Runs starfold in a window on a fresh Xvfb screen: `folder` holds the data folder
// (folder/data) and the script (folder/script.txt); `args` follow the game's own.
WindowRun RunWindow(const std::string& folder, const std::string& script,
                    const std::vector<std::string>& args);

sdlbackend::RgbaImage LoadImage(const std::string& path);

// Copies the screenshot `shot` to window-shots/<keptName>.png in the working folder (kept
// for a look after the run) and loads it.
sdlbackend::RgbaImage KeepShot(const std::string& shot, const std::string& keptName);

// Share of the pixels of a rectangle whose three channels all exceed `level`: text drawn
// on the panel's dark surfaces.
double TextShare(const sdlbackend::RgbaImage& image, int x0, int y0, int x1, int y1, int level = 150);

// How far two images of one size differ: pixels whose largest channel difference
// exceeds `threshold` (0..255), as a fraction of all pixels.
double DifferingFraction(const sdlbackend::RgbaImage& a, const sdlbackend::RgbaImage& b, int threshold,
                         int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1);

// Compares `shot` with tests/data/golden/<name>.png: same size, at most `maxFraction`
// of the pixels differing by more than `threshold`. Empty when it matches, else what
// differs (a copy of the shot is left beside the build for a look). With
// STARFOLD_UPDATE_GOLDEN=1 in the environment the golden file is replaced instead.
std::string CompareWithGolden(const std::string& shot, const std::string& name, int threshold,
                              double maxFraction);

}  // namespace windowtest
