/*
 * Runs the game as a shell command on a virtual X screen and waits for it to end, then collects
 * its exit status, error text and log. The remaining functions load the PNG screenshots such a run
 * leaves behind and measure them pixel by pixel. Data passes between the two halves through files
 * in the caller's folder, so images are loaded after the run has returned. A failed load yields an
 * empty image, which the comparisons recognise by its width of 0 and report as a mismatch.
 */
#include "tests/window/WindowRun.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace windowtest {

namespace {

// A single quote in the word closes the quoting, is added escaped, and opens it again: it's
// becomes 'it'\''s'. Paths in the game command pass through two shells, since RunWindow quotes the
// whole command once more for sh -c.
std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A file that cannot be opened reads as an empty string, so a run that wrote no log gives an empty
// log.
std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool HaveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

WindowRun RunWindow(const std::string& folder, const std::string& script,
                    const std::vector<std::string>& args) {
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before the game starts.
    std::ofstream(folder + "/script.txt") << script;
    const std::string statusFile = folder + "/status.txt";
    // With a status left from an earlier run in the same folder, a run that failed to start would
    // seem to have finished.
    std::filesystem::remove(statusFile);
    std::string game = Quote(STARFOLD_BIN) + " --seed 1 --data-dir " + Quote(folder + "/data") + " --script " +
                       Quote(folder + "/script.txt");
    for (const auto& a : args) game += " " + Quote(a);
    // The game's own exit status goes to a file: xvfb-run now and then fails to remove its
    // temporary folder after the game has ended and then exits 5, whatever the game did.
    game += " </dev/null >/dev/null 2>" + Quote(folder + "/err.txt") + "; echo $? >" + Quote(statusFile);
    // Under the sanitizers, leaks kept by system libraries are not ours to report.
    const std::string command =
        "LSAN_OPTIONS=suppressions=" + Quote(std::string(STARFOLD_SOURCE_DIR) + "/tests/window/lsan.supp") +
        " xvfb-run -a -s " +
        Quote("-screen 0 " + std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24") +
        " sh -c " + Quote(game) + " </dev/null >/dev/null 2>>" + Quote(folder + "/xvfb-err.txt");
    const int raw = std::system(command.c_str());
    WindowRun run;
    std::ifstream status(statusFile);
    // Without a number in the file, the status of the outer command stands in: its exit code, or
    // -1 when it did not exit normally.
    if (!(status >> run.status))
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // The game's err.txt is overwritten by a new run but xvfb-err.txt is appended to, so a second
    // run in one folder also returns the first one's Xvfb messages.
    run.err = Slurp(folder + "/err.txt") + Slurp(folder + "/xvfb-err.txt");
    run.log = Slurp(folder + "/data/starfold.log");
    return run;
}

// The rectangle is not clipped, so it must lie inside the image; x1 and y1 are exclusive. At level
// 150 a pixel of 151, 151, 151 counts and one of 255, 255, 150 does not.
double TextShare(const sdlbackend::RgbaImage& image, int x0, int y0, int x1, int y1, int level) {
    int bright = 0, all = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            bright += p[0] > level && p[1] > level && p[2] > level;
            ++all;
        }
    }
    return all > 0 ? static_cast<double>(bright) / all : 0.0;
}

sdlbackend::RgbaImage LoadImage(const std::string& path) {
    sdlbackend::RgbaImage image;
    std::string error;
    if (!sdlbackend::ReadPng(path, &image, &error))
        image = {};
    return image;
}

sdlbackend::RgbaImage KeepShot(const std::string& shot, const std::string& keptName) {
    const std::filesystem::path kept = std::filesystem::current_path() / "window-shots";
    std::filesystem::create_directories(kept);
    // With the error code passed in, a failed copy does not throw; a missing shot then shows up as
    // the empty image returned below.
    std::error_code ignored;
    std::filesystem::copy_file(shot, kept / (keptName + ".png"), std::filesystem::copy_options::overwrite_existing,
                               ignored);
    return LoadImage(shot);
}

double DifferingFraction(const sdlbackend::RgbaImage& a, const sdlbackend::RgbaImage& b, int threshold,
                         int x0, int y0, int x1, int y1) {
    // Two empty images also count as wholly different, so two failed loads cannot pass as equal.
    if (a.width != b.width || a.height != b.height || a.width == 0)
        return 1.0;
    // A negative end means the image's edge: in a 540x960 image, y0 = 400 with the defaults covers
    // rows 400 to 959. The starts are not clamped.
    x1 = x1 < 0 ? a.width : std::min(x1, a.width);
    y1 = y1 < 0 ? a.height : std::min(y1, a.height);
    size_t differing = 0, total = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const size_t i = (size_t(y) * size_t(a.width) + size_t(x)) * 4;
            int worst = 0;
            // Alpha is left out. Colours 10, 10, 10 and 10, 40, 12 give a worst difference of 30,
            // which counts at threshold 24 but not at 30.
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])));
            differing += worst > threshold;
            ++total;
        }
    }
    return total ? double(differing) / double(total) : 0.0;
}

std::string CompareWithGolden(const std::string& shot, const std::string& name, int threshold,
                              double maxFraction) {
    const std::string golden = std::string(STARFOLD_SOURCE_DIR) + "/tests/data/golden/" + name + ".png";
    // Updating returns before any comparison, so the shot is accepted as it is.
    if (const char* update = std::getenv("STARFOLD_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
        return {};
    }
    const sdlbackend::RgbaImage want = LoadImage(golden);
    const sdlbackend::RgbaImage got = LoadImage(shot);
    std::string problem;
    if (want.width == 0) {
        problem = "no golden image " + golden + " (STARFOLD_UPDATE_GOLDEN=1 writes it)";
    } else if (got.width == 0) {
        problem = "no screenshot " + shot;
    } else if (got.width != want.width || got.height != want.height) {
        // Sizes are checked first because DifferingFraction would report a mismatch merely as
        // 100%.
        problem = "the screenshot is " + std::to_string(got.width) + "x" + std::to_string(got.height) +
                  ", the golden image " + std::to_string(want.width) + "x" + std::to_string(want.height);
    } else if (const double fraction = DifferingFraction(got, want, threshold); fraction > maxFraction) {
        problem = std::to_string(fraction * 100) + "% of the pixels differ from " + golden +
                  " by more than " + std::to_string(threshold) + " (allowed " +
                  std::to_string(maxFraction * 100) + "%)";
    }
    // copy_file would throw on a missing shot, so one that did not load is not copied.
    if (!problem.empty() && got.width != 0) {
        const std::string kept = std::string(STARFOLD_BUILD_DIR) + "/golden-failed-" + name + ".png";
        std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing);
        problem += "; the screenshot is kept as " + kept;
    }
    return problem;
}

}  // namespace windowtest
