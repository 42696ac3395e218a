// The MP3 frame reader on any bytes: it gives the stream's facts or a message, never
// reads past the input or crashes, and what it accepts is consistent.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/audio/Mp3Info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto info = engine::audio::ReadMp3Info(bytes, &error);
    if (info) {
        if (info->frames <= 0 || info->sampleRate < 8000 || info->sampleRate > 48000 || info->seconds <= 0 ||
            (info->channels != 1 && info->channels != 2))
            std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
