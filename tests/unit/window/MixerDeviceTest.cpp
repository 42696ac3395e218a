// The SDL2_mixer device through SDL's file-writing ("disk") audio driver: the tap click
// and the music reach the output at the levels the clips were made for; placed voices lean
// to their side and fall with their distance gain.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "backends/sdl/audio/MixerDevice.h"
#include "engine/base/FileIO.h"

namespace {

using Clock = std::chrono::steady_clock;

// Silence has no finite level in dB, so -200 stands for it; it lies below every threshold in these
// tests.
struct Level {
    double peakDb = -200;
    double rmsDb = -200;
};

// Levels of the interleaved 16-bit stereo samples [from, to) seconds into `pcm`: both
// channels, or only the left (0) or right (1) one.
Level Measure(const std::vector<int16_t>& pcm, double from, double to, int channel = -1) {
    // Doubling after the cast keeps the index even, so a range begins with a left sample: 0.5 s is
    // frame 22050, sample 44100. A range past the end of the recording is clamped to nothing and
    // leaves both levels at -200.
    const size_t begin = std::min(pcm.size(), static_cast<size_t>(from * 44100) * 2);
    const size_t end = std::min(pcm.size(), static_cast<size_t>(to * 44100) * 2);
    double peak = 0, sum = 0;
    for (size_t i = begin; i < end; ++i) {
        if (channel >= 0 && static_cast<int>(i % 2) != channel)
            continue;
        // Full scale becomes 1, so the levels are in dBFS: a sample of 16384 is 0.5, about -6 dB.
        const double s = pcm[i] / 32768.0;
        peak = std::max(peak, std::fabs(s));
        sum += s * s;
    }
    Level l;
    if (peak > 0)
        l.peakDb = 20 * std::log10(peak);
    // The range counts the samples of both channels; with one channel picked, half of them were
    // summed, and the factor 2 makes up for that. The sum is of squares, hence 10 and not 20.
    if (sum > 0)
        l.rmsDb = 10 * std::log10(sum / double(end - begin) * (channel >= 0 ? 2 : 1));
    return l;
}

// Records what `play` sends to the disk driver into `pcm`; false with `why` when there is no
// such driver or the sounds were not generated.
template <class Play>
bool RecordDisk(std::vector<int16_t>& pcm, std::string& why, Play play) {
    const std::string sounds = std::string(STARFOLD_BUILD_DIR) + "/generated/sounds/";
    auto click = engine::ReadFile(sounds + "Click_Center.mp3");
    if (!click) {
        why = "no generated sounds in " + sounds;
        return false;
    }
    // The process id keeps test processes that run side by side out of each other's file.
    const std::string out = std::filesystem::temp_directory_path() /
                            ("starfold_disk_voices_" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    {
        // SDL takes the driver and the file name from the environment, so they are set before the
        // device opens and cleared right after, or a device opened later would record as well.
        std::unique_ptr<sdlaudio::MixerDevice> device = sdlaudio::MixerDevice::Open(&why);
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
        if (!device || !device->Load("Click_Center", *click, &why))
            return false;
        // The device is destroyed at the end of this block, before the file is read.
        play(*device);
    }
    auto bytes = engine::ReadFile(out);
    std::filesystem::remove(out);
    if (!bytes) {
        why = "no output file";
        return false;
    }
    // Two bytes make a sample; an odd byte at the end is left out.
    pcm.resize(bytes->size() / 2);
    std::memcpy(pcm.data(), bytes->data(), pcm.size() * 2);
    return true;
}

// Sound runs in real time beside the test, so the tests space their calls by sleeping. A sleep may
// last longer than asked, so calls whose exact time matters are also noted by the clock.
void Wait(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

// Plays a click and then music, finds both in the recording by their loudness alone, and compares
// their times and levels with what was asked for.
TEST(MixerDevice, TheClickAndTheMusicReachTheDiskOutput) {
    const std::string sounds = std::string(STARFOLD_BUILD_DIR) + "/generated/sounds/";
    auto click = engine::ReadFile(sounds + "Click_Center.mp3");
    auto music = engine::ReadFile(sounds + "Music_BG_0.mp3");
    if (!click || !music)
        GTEST_SKIP() << "no generated sounds in " << sounds;
    const std::string out = std::filesystem::temp_directory_path() /
                            ("starfold_disk_audio_" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    std::string error;
    // Seconds since the device opened, noted at each call; they outlive the device because the
    // recording is examined after it is gone.
    double clickAt = 0, musicAt = 0, silentAt = 0, end = 0;
    {
        std::unique_ptr<sdlaudio::MixerDevice> device = sdlaudio::MixerDevice::Open(&error);
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
        if (!device)
            GTEST_SKIP() << "the disk audio driver is not available: " << error;
        const Clock::time_point start = Clock::now();
        auto now = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
        auto clickLength = device->Load("Click_Center", *click, &error);
        ASSERT_TRUE(clickLength) << error;
        EXPECT_NEAR(*clickLength, 0.18, 0.06);
        ASSERT_TRUE(device->Load("Music_BG_0", *music, &error)) << error;
        EXPECT_FALSE(device->Load("Broken", "not a sound", &error));

        // Leaves the silence at the start that the check on clickStart needs.
        Wait(0.3);
        clickAt = now();
        // The first argument ties a volume to what is played under the same number: 5 for the
        // click, 0 for the music.
        device->SetVolume(5, 1);
        device->PlayOneShot(5, "Click_Center", 1);
        Wait(0.5);
        musicAt = now();
        device->SetVolume(0, 0.5f);
        device->Play(0, "Music_BG_0", true);
        Wait(1.2);
        silentAt = now();
        // The music is not stopped here, so the silence that follows is the work of the volume
        // alone.
        device->SetVolume(0, 0);
        Wait(0.5);
        end = now();
    }
    auto bytes = engine::ReadFile(out);
    std::filesystem::remove(out);
    ASSERT_TRUE(bytes);
    std::vector<int16_t> pcm(bytes->size() / 2);
    std::memcpy(pcm.data(), bytes->data(), pcm.size() * 2);
    // A frame is two samples. The waits add up to 2.5 s, so at least 2.5 * 44100 * 0.8 = 88200
    // frames must have been written.
    ASSERT_GT(pcm.size() / 2, static_cast<size_t>(44100 * end * 0.8)) << "the output ran in real time";

    // Where sound starts and stops, in 10 ms steps: the click, a gap, the music, silence.
    const double step = 0.01, total = pcm.size() / 2 / 44100.0;
    std::vector<std::pair<double, double>> runs;
    for (double t = 0; t + step <= total; t += step) {
        const bool loud = Measure(pcm, t, t + step).peakDb > -70;
        // A pause of up to 0.1 s does not split a run, so a short dip stays part of the music.
        // After a run that ended at 0.5 s, a loud step at 0.58 s extends it and one at 0.9 s opens
        // a new run.
        if (loud && (runs.empty() || runs.back().second < t - 0.1))
            runs.emplace_back(t, t + step);
        else if (loud)
            runs.back().second = t + step;
    }
    ASSERT_EQ(runs.size(), 2u) << "the click, then the music";
    const auto [clickStart, clickEnd] = runs[0];
    const auto [musicStart, musicEnd] = runs[1];
    EXPECT_GT(clickStart, 0.1) << "silence before the click";
    EXPECT_NEAR(clickEnd - clickStart, 0.18, 0.06);
    // The recording does not begin exactly at `start`, so the distance between two sounds is
    // compared rather than their times; the unknown offset cancels out.
    EXPECT_NEAR(musicStart - clickStart, musicAt - clickAt, 0.1);
    EXPECT_NEAR(musicEnd - musicStart, silentAt - musicAt, 0.1) << "volume 0 silences the music";
    EXPECT_GT(total - musicEnd, 0.3);

    const Level tap = Measure(pcm, clickStart, clickEnd);
    // Stays clear of both edges, so the start and the fade to silence do not pull the RMS down.
    const Level tune = Measure(pcm, musicStart + 0.2, musicEnd - 0.05);
    std::printf("click peak %.1f dBFS, music at volume 0.5: rms %.1f dBFS, peak %.1f dBFS\n", tap.peakDb,
                tune.rmsDb, tune.peakDb);
    EXPECT_NEAR(tap.peakDb, -6, 1.5) << "the click peaks at -6 dBFS";
    // The music is made at about -17 dBFS RMS; at volume 0.5 that is 6 dB lower.
    EXPECT_NEAR(tune.rmsDb, -23, 4) << "peak " << tune.peakDb;
    EXPECT_LT(tune.peakDb, -1) << "nothing clips";
}

TEST(MixerDevice, PlacedVoicesLeanToTheirSideAndFallWithTheirGain) {
    // Three clicks 0.4 s apart: left, right, then centred at a quarter of the level; then a
    // looping voice is stopped before it sounds long.
    std::vector<int16_t> pcm;
    std::string why;
    std::vector<double> at;
    int loop = 0;
    const bool recorded = RecordDisk(pcm, why, [&](sdlaudio::MixerDevice& device) {
        const Clock::time_point start = Clock::now();
        auto now = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
        device.SetVolume(7, 1);
        Wait(0.3);
        at.push_back(now());
        // The placement begins with the side, from -1 for left to 1 for right, followed by the
        // distance gain.
        EXPECT_GT(device.StartVoice(7, "Click_Center", 1, false, {-1, 1}), 0);
        Wait(0.4);
        at.push_back(now());
        device.StartVoice(7, "Click_Center", 1, false, {1, 1});
        Wait(0.4);
        at.push_back(now());
        device.StartVoice(7, "Click_Center", 1, false, {0, 0.25f});
        Wait(0.4);
        at.push_back(now());
        loop = device.StartVoice(7, "Click_Center", 1, true, {0, 1});
        Wait(0.5);
        device.StopVoice(loop);
        // Placing a voice that was already stopped must not make it sound again; the last check of
        // this test listens for that.
        device.PlaceVoice(loop, 1, {0, 1});
        at.push_back(now());
        Wait(0.4);
        at.push_back(now());
        EXPECT_EQ(device.StartVoice(7, "Missing", 1, false, {}), 0) << "an unknown clip starts nothing";
    });
    if (!recorded)
        GTEST_SKIP() << why;
    // The output starts a little after the device opens; line the first click up with its call.
    double first = 0;
    while (first < 1 && Measure(pcm, first, first + 0.01).peakDb < -70) first += 0.01;
    // Turns a noted time into a time in the recording. If the first click was called at 0.30 s and
    // is heard at 0.35 s, the shift is 0.05 s and a call at 0.70 s is looked for at 0.75 s.
    const double shift = first - at[0];
    auto window = [&](size_t i) { return std::pair{at[i] + shift, at[i] + shift + 0.18}; };
    // Expected peaks, with -200 for a side that must be silent. The click peaks at -6 dBFS and a
    // gain of 0.25 takes off 12 dB, which gives the -18 of the centred case.
    struct Case {
        const char* what;
        size_t click;
        double leftDb, rightDb;
    } cases[] = {
        {"pan left", 0, -6, -200},
        {"pan right", 1, -200, -6},
        {"centred at gain 0.25", 2, -18, -18},
    };
    for (const Case& c : cases) {
        const auto [from, to] = window(c.click);
        const Level left = Measure(pcm, from, to, 0), right = Measure(pcm, from, to, 1);
        std::printf("%s: left peak %.1f dBFS, right peak %.1f dBFS\n", c.what, left.peakDb, right.peakDb);
        if (c.leftDb > -100)
            EXPECT_NEAR(left.peakDb, c.leftDb, 2) << c.what;
        else
            EXPECT_LT(left.peakDb, -60) << c.what;
        if (c.rightDb > -100)
            EXPECT_NEAR(right.peakDb, c.rightDb, 2) << c.what;
        else
            EXPECT_LT(right.peakDb, -60) << c.what;
    }
    // By 0.3 s a single click of about 0.18 s is over, so what is heard here must be a repeat.
    EXPECT_GT(Measure(pcm, at[3] + shift + 0.3, at[4] + shift - 0.05).peakDb, -20) << "the loop sounds on";
    // The first 0.05 s are left out because sound mixed before the stop may still come through.
    EXPECT_LT(Measure(pcm, at[4] + shift + 0.05, at[5] + shift).peakDb, -70) << "a stopped voice stays silent";
}

// How bright a stretch of sound is: the RMS of its sample-to-sample differences (which grow
// with the frequency) relative to its RMS, in dB.
double Brightness(const std::vector<int16_t>& pcm, double from, double to) {
    const size_t begin = std::min(pcm.size(), static_cast<size_t>(from * 44100) * 2);
    const size_t end = std::min(pcm.size(), static_cast<size_t>(to * 44100) * 2);
    double level = 0, change = 0;
    // The sample before this one in the same channel is two places back, so the loop starts one
    // frame in.
    for (size_t i = begin + 2; i < end; ++i) {
        level += double(pcm[i]) * pcm[i];
        const double d = double(pcm[i]) - pcm[i - 2];
        change += d * d;
    }
    // Loudness cancels out of the ratio: halving every sample divides both sums by 4. That lets a
    // quiet voice be compared with a loud one.
    return level > 0 ? 10 * std::log10(change / level) : -200;
}

TEST(MixerDevice, AVoiceBehindTheListenerIsQuieterAndDuller) {
    // The start of a bright clip (a plasma impact's crackle) three times, 0.35 s apart and
    // centred: ahead, straight behind, then started ahead and moved round behind at once.
    const std::string clip = "3D_PlasmaImpact";
    auto bytes = engine::ReadFile(std::string(STARFOLD_BUILD_DIR) + "/generated/sounds/" + clip + ".mp3");
    if (!bytes)
        GTEST_SKIP() << "no generated " << clip;
    std::vector<int16_t> pcm;
    std::string why;
    std::vector<double> at;
    const bool recorded = RecordDisk(pcm, why, [&](sdlaudio::MixerDevice& device) {
        ASSERT_TRUE(device.Load(clip, *bytes, &why)) << why;
        const Clock::time_point start = Clock::now();
        auto now = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
        device.SetVolume(7, 1);
        Wait(0.3);
        for (int i = 0; i < 3; ++i) {
            at.push_back(now());
            // The third value of the placement is 0 ahead and 1 behind. The second voice starts
            // behind and the third is moved there, so both StartVoice and PlaceVoice are tested
            // for the same effect.
            const int voice = device.StartVoice(7, clip, 1, false, {0, 1, i == 1 ? 1.0f : 0.0f});
            if (i == 2)
                device.PlaceVoice(voice, 1, {0, 1, 1});
            Wait(0.25);
            // The clip is cut off here, and the pause keeps its end out of the next voice's
            // window. The windows measured below last 0.15 s, within the 0.25 s a voice sounds.
            device.StopVoice(voice);
            Wait(0.1);
        }
    });
    if (!recorded)
        GTEST_SKIP() << why;
    double first = 0;
    while (first < 1 && Measure(pcm, first, first + 0.01).peakDb < -70) first += 0.01;
    const double shift = first - at[0];
    auto peak = [&](size_t i) { return Measure(pcm, at[i] + shift, at[i] + shift + 0.15).peakDb; };
    auto bright = [&](size_t i) { return Brightness(pcm, at[i] + shift, at[i] + shift + 0.15); };
    std::printf("ahead: peak %.1f dBFS, brightness %.1f dB; behind: %.1f dBFS, %.1f dB; moved behind: %.1f dBFS, "
                "%.1f dB\n",
                peak(0), bright(0), peak(1), bright(1), peak(2), bright(2));
    EXPECT_NEAR(peak(0), -13, 1.5) << "ahead plays as made";
    // The bounds follow the voice ahead: if that peaks at -13 dBFS, the others must lie between
    // -21 and -15.
    for (size_t i : {1, 2}) {
        EXPECT_LT(peak(i), peak(0) - 2) << "start " << i << " is quieter";
        EXPECT_GT(peak(i), peak(0) - 8) << "start " << i << " is still clearly heard";
        EXPECT_LT(bright(i), bright(0) - 2) << "start " << i << " is duller";
    }
}

TEST(MixerDevice, TheMostVoicesOfOneCombatClipAtOnceDoNotClip) {
    // As many plasma impacts (the most frequent of the combat clips, all made with the same
    // headroom) as the audio manager lets sound at once, started together in the middle (in
    // phase, the worst case), then one alone for comparison.
    const std::string clip = "3D_PlasmaImpact";
    auto bytes = engine::ReadFile(std::string(STARFOLD_BUILD_DIR) + "/generated/sounds/" + clip + ".mp3");
    if (!bytes)
        GTEST_SKIP() << "no generated " << clip;
    // Four equal clips in phase have four times the amplitude, about 12 dB more: from -13 dBFS to
    // about -1, below the limit of -0.3. This number is written out here, so it has to be changed
    // along with the audio manager's limit.
    constexpr int kTogether = 4;
    std::vector<int16_t> pcm;
    std::string why;
    double length = 0;
    const bool recorded = RecordDisk(pcm, why, [&](sdlaudio::MixerDevice& device) {
        auto loaded = device.Load(clip, *bytes, &why);
        ASSERT_TRUE(loaded) << why;
        length = *loaded;
        device.SetVolume(7, 1);
        Wait(0.2);
        // No wait between the starts, so that the peaks fall on each other as nearly as possible.
        for (int i = 0; i < kTogether; ++i) device.StartVoice(7, clip, 1, false, {0, 1});
        Wait(length + 0.3);
        device.StartVoice(7, clip, 1, false, {0, 1});
        Wait(length + 0.3);
    });
    if (!recorded)
        GTEST_SKIP() << why;
    // The middle of the pause between the group and the single voice. With a clip of 1 s the group
    // ends at 1.2 s, the split is at 1.35 s and the single voice starts at 1.5 s.
    const double split = 0.2 + length + 0.15;
    const Level together = Measure(pcm, 0, split), alone = Measure(pcm, split, pcm.size() / 2 / 44100.0);
    // A mix that is too loud is cut off at the limits of the sample type, so samples with these
    // values are a sign of clipping.
    int fullScale = 0;
    for (int16_t s : pcm) fullScale += s == INT16_MAX || s == INT16_MIN;
    std::printf("%d at once: peak %.1f dBFS, rms %.1f dBFS; alone: peak %.1f dBFS\n", kTogether, together.peakDb,
                together.rmsDb, alone.peakDb);
    EXPECT_NEAR(alone.peakDb, -13, 1.5) << "one alone peaks where it was made";
    EXPECT_GT(together.peakDb, alone.peakDb + 6) << "they add up";
    EXPECT_LT(together.peakDb, -0.3) << "with headroom left";
    EXPECT_EQ(fullScale, 0) << "no sample reached full scale";
}
