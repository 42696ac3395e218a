#pragma once
// The synthesis of soundgen: voices (sine, FM, filtered noise) with envelopes and pitch
// glides, instruments for note sequences, a small reverb, and level measurement.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace soundgen {

constexpr int kRate = 44100;
using Buffer = std::vector<float>;

// One sounding voice. Times in seconds, frequencies in Hz, gains linear.
struct Voice {
    std::string wave = "sine";  // "sine", "fm" or "noise"
    double start = 0;
    double freq = 440;
    double freqEnd = 0;   // glide target (exponential over the voice); 0 = none
    double ratio = 1;     // fm: modulator frequency / carrier frequency
    double index = 0;     // fm: modulation index at the start ...
    double indexEnd = -1; // ... and at the end (-1 = same)
    double attack = 0.005;
    double hold = 0;
    double decay = 0.2;   // exponential decay time constant after attack and hold
    double length = 0.5;  // the voice is cut (with a short release) after this
    double gain = 1;
    double lowpass = 0;   // noise: cut-off of a two-pole low-pass, 0 = none
    double highpass = 0;  // noise: cut-off of a one-pole high-pass, 0 = none
};

// Reads a voice from JSON; unknown keys are errors (`where` names the place).
Voice ReadVoice(const nlohmann::json& j, const std::string& where);
// Adds `v` into `out` (grown as needed).
void Render(const Voice& v, Buffer& out);

struct Reverb {
    double mix = 0;     // wet level, 0 = none
    double size = 0.5;  // 0..1: comb feedback (decay length)
    double damp = 0.3;  // 0..1: high-frequency damping
};
Reverb ReadReverb(const nlohmann::json& j, const std::string& where);
// Adds the reverb of `in` to it; when `wrap`, the tail past `loopLength` samples is folded
// onto the start (a seamless loop) and the buffer is cut to `loopLength`.
void ApplyReverb(const Reverb& r, Buffer& in, bool wrap, size_t loopLength);

struct Levels {
    double peakDb = -200;
    double rmsDb = -200;
    double lufs = -200;  // integrated loudness (K-weighted, gated)
};
Levels Measure(const Buffer& b);
void Scale(Buffer& b, double gain);

}  // namespace soundgen
