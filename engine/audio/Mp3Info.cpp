/*
 * Measures a layer III stream by walking from frame header to frame header. ReadMp3Info steps over
 * a tag at either end; HeaderAt then decodes four bytes into a frame's size, which leads to the
 * next header, and its sample count, which adds to the duration. Bytes between frames that are not
 * a header fail the read, as there is no search for the next frame.
 */
#include "engine/audio/Mp3Info.h"

#include <cstdint>

namespace engine::audio {
namespace {

// Kilobits per second by the header's four-bit index; 0 stands for free format and -1 for the
// forbidden index.
constexpr int kBitrateV1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1};
constexpr int kBitrateV2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1};
constexpr int kRateV1[3] = {44100, 48000, 32000};

// char may be signed, and a byte of 0xFF would then compare as -1.
uint8_t At(std::string_view b, size_t i) {
    return static_cast<uint8_t>(b[i]);
}

struct Frame {
    int size = 0;
    int samples = 0;
    int rate = 0;
    int channels = 0;
};

// The frame whose header starts at `pos`, none when it is not a layer III header.
std::optional<Frame> HeaderAt(std::string_view b, size_t pos) {
    if (pos + 4 > b.size() || At(b, pos) != 0xFF || (At(b, pos + 1) & 0xE0) != 0xE0)
        return std::nullopt;
    const int version = (At(b, pos + 1) >> 3) & 3;  // 0 = 2.5, 2 = 2, 3 = 1
    const int layer = (At(b, pos + 1) >> 1) & 3;    // 1 = layer III
    const int bitrateIndex = At(b, pos + 2) >> 4;
    const int rateIndex = (At(b, pos + 2) >> 2) & 3;
    if (version == 1 || layer != 1 || rateIndex == 3)
        return std::nullopt;
    const bool v1 = version == 3;
    const int kbps = v1 ? kBitrateV1[bitrateIndex] : kBitrateV2[bitrateIndex];
    if (kbps <= 0)
        return std::nullopt;  // free format or a forbidden index
    Frame f;
    // Version 2 halves the rate and 2.5 quarters it: 44100 becomes 22050 or 11025.
    f.rate = kRateV1[rateIndex] / (v1 ? 1 : version == 2 ? 2 : 4);
    f.samples = v1 ? 1152 : 576;
    const int padding = (At(b, pos + 2) >> 1) & 1;
    // At 128 kbit/s and 44100 Hz in version 1 this is 144 * 128000 / 44100 = 417 bytes, or 418
    // with padding.
    f.size = (v1 ? 144 : 72) * kbps * 1000 / f.rate + padding;
    f.channels = (At(b, pos + 3) >> 6) == 3 ? 1 : 2;
    return f;
}

}  // namespace

std::optional<Mp3Info> ReadMp3Info(std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& what) -> std::optional<Mp3Info> {
        if (error)
            *error = what;
        return std::nullopt;
    };
    size_t pos = 0;
    if (bytes.size() >= 10 && bytes.substr(0, 3) == "ID3") {
        size_t size = 0;
        // The tag's size holds seven bits per byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257.
        for (size_t i = 6; i < 10; ++i) size = (size << 7) | (At(bytes, i) & 0x7F);
        // The size leaves out the 10-byte header and the 10-byte footer that the flag announces.
        pos = 10 + size + ((At(bytes, 5) & 0x10) ? 10 : 0);
    }
    size_t end = bytes.size();
    if (end >= 128 && bytes.substr(end - 128, 3) == "TAG")
        end -= 128;
    Mp3Info info;
    long long samples = 0;
    while (pos < end) {
        std::optional<Frame> f = HeaderAt(bytes, pos);
        if (!f)
            return fail("no MP3 frame at byte " + std::to_string(pos));
        // The first frame fixes the rate, and the others must match it because the total of
        // samples is divided by one rate at the end. The channel count comes from the first frame
        // alone.
        if (info.frames == 0) {
            info.sampleRate = f->rate;
            info.channels = f->channels;
        } else if (f->rate != info.sampleRate) {
            return fail("the sample rate changes at byte " + std::to_string(pos));
        }
        if (pos + static_cast<size_t>(f->size) > end)
            return fail("the MP3 frame at byte " + std::to_string(pos) + " is cut short");
        pos += static_cast<size_t>(f->size);
        samples += f->samples;
        ++info.frames;
    }
    // Also reached when the leading tag claims to run to the end or past it, since the loop then
    // does not start.
    if (info.frames == 0)
        return fail("no MP3 frames");
    info.seconds = static_cast<double>(samples) / info.sampleRate;
    return info;
}

}  // namespace engine::audio
