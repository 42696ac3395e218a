#pragma once
// Reads the frame headers of an MPEG-1/2 layer III stream: whether the bytes are one and
// how long it plays. No audio is decoded.
#include <optional>
#include <string>
#include <string_view>

namespace engine::audio {

struct Mp3Info {
    int sampleRate = 0;
    int channels = 0;
    int frames = 0;
    double seconds = 0;
};

// The stream's facts; none with `error` naming the fault when `bytes` are not a whole
// layer III stream (a leading ID3v2 tag is skipped, a trailing ID3v1 tag allowed).
std::optional<Mp3Info> ReadMp3Info(std::string_view bytes, std::string* error);

}  // namespace engine::audio
