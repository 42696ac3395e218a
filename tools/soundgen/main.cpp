// soundgen SOURCE.json OUT_DIR
//
// Synthesises the clips described by SOURCE.json and writes each as OUT_DIR/<name>.mp3
// (MPEG-1 layer III, mono, 44.1 kHz, through libsndfile), then prints one line per clip
// with its length, peak, RMS and integrated loudness. A source is either
//   {"effects": {"<name>": {"voices": [...], "reverb": {...}}, ...}, "peakDb": -6}
// (each effect is scaled to the peak) or one piece of music
//   {"music": "<name>", "bpm": 60, "loop": true, "lufs": -18, "instruments": {...},
//    "tracks": [...], "reverb": {...}}
// (scaled to the loudness, but never above a peak of -1 dBFS). Voices, instruments and
// notes are described in Synth.h and Score.h. Any fault stops with a message naming the place.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <sndfile.h>

#include <nlohmann/json.hpp>

#include "engine/base/FileIO.h"
#include "tools/soundgen/Score.h"
#include "tools/soundgen/Synth.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace soundgen;

namespace {

constexpr double kMusicPeakCeilingDb = -1.0;

void WriteMp3(const Buffer& samples, const fs::path& file, double quality) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* f = sf_open(file.string().c_str(), SFM_WRITE, &info);
    if (!f)
        throw std::runtime_error(file.string() + ": cannot write: " + sf_strerror(nullptr));
    int mode = SF_BITRATE_MODE_CONSTANT;
    sf_command(f, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    sf_command(f, SFC_SET_COMPRESSION_LEVEL, &quality, sizeof quality);
    const sf_count_t written = sf_write_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    const int closed = sf_close(f);
    if (written != static_cast<sf_count_t>(samples.size()) || closed != 0)
        throw std::runtime_error(file.string() + ": the write did not complete");
}

// Cuts the tail that has decayed below -66 dBFS, ending on a short fade.
void TrimTail(Buffer& b) {
    const float floor = 0.0005f;
    size_t end = b.size();
    while (end > 0 && std::fabs(b[end - 1]) < floor) --end;
    const size_t fade = std::min<size_t>(kRate / 50, end);
    end = std::min(b.size(), end + fade);
    for (size_t i = 0; i < fade && i < end; ++i) b[end - 1 - i] *= static_cast<float>(i) / fade;
    b.resize(end);
}

void Report(const std::string& name, const Buffer& b) {
    const Levels l = Measure(b);
    std::printf("%-24s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  loudness %6.1f LUFS\n", name.c_str(),
                static_cast<double>(b.size()) / kRate, l.peakDb, l.rmsDb, l.lufs);
}

void Effects(const json& doc, const std::string& where, const fs::path& out) {
    const double peakDb = doc.value("peakDb", -6.0);
    for (auto it = doc["effects"].begin(); it != doc["effects"].end(); ++it) {
        const std::string at = where + ": " + it.key();
        const json& e = it.value();
        if (!e.is_object() || !e.contains("voices") || !e["voices"].is_array() || e["voices"].empty())
            throw std::runtime_error(at + ": needs a non-empty array \"voices\"");
        Buffer b;
        int n = 0;
        for (const json& v : e["voices"]) Render(ReadVoice(v, at + ": voice " + std::to_string(n++)), b);
        if (e.contains("reverb"))
            ApplyReverb(ReadReverb(e["reverb"], at + ": reverb"), b, false, b.size());
        const Levels l = Measure(b);
        if (l.peakDb <= -200)
            throw std::runtime_error(at + ": is silent");
        Scale(b, std::pow(10.0, (peakDb - l.peakDb) / 20));
        TrimTail(b);
        WriteMp3(b, out / (it.key() + ".mp3"), 0.5);
        Report(it.key(), b);
    }
}

void Music(const json& doc, const std::string& where, const fs::path& out) {
    const std::string name = doc["music"].get<std::string>();
    Buffer b = RenderMusic(doc, where);
    const Levels l = Measure(b);
    if (l.lufs <= -200)
        throw std::runtime_error(where + ": is silent");
    double gainDb = doc.value("lufs", -18.0) - l.lufs;
    gainDb = std::min(gainDb, kMusicPeakCeilingDb - l.peakDb);
    Scale(b, std::pow(10.0, gainDb / 20));
    WriteMp3(b, out / (name + ".mp3"), 0.6);
    Report(name, b);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen SOURCE.json OUT_DIR\n");
        return 2;
    }
    const std::string where = argv[1];
    try {
        std::optional<std::string> text = engine::ReadFile(where);
        if (!text)
            throw std::runtime_error(where + ": cannot be read");
        json doc;
        try {
            doc = json::parse(*text);
        } catch (const json::parse_error& e) {
            throw std::runtime_error(where + ": not valid JSON at byte " + std::to_string(e.byte));
        }
        fs::create_directories(argv[2]);
        if (doc.contains("effects") && doc["effects"].is_object())
            Effects(doc, where, argv[2]);
        else if (doc.contains("music") && doc["music"].is_string())
            Music(doc, where, argv[2]);
        else
            throw std::runtime_error(where + ": needs an object \"effects\" or a text \"music\"");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
