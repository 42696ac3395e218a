/*
 * Builds and measures sound in a buffer of float samples. ReadVoice turns JSON into a checked
 * Voice, and Render adds that voice to the buffer, so several calls mix. ApplyReverb works on the
 * finished mix and can fold it to a loop length; Measure reads levels without changing the buffer,
 * and Scale applies a gain. Phases, filters and noise start afresh inside each call, so no state
 * carries over from one call to the next.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>

namespace soundgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Callers pass the field's own default as `fallback`, so a missing key leaves the default in
// place, while a value of the wrong type throws.
double Num(const nlohmann::json& j, const char* key, double fallback, const std::string& where) {
    if (!j.contains(key))
        return fallback;
    if (!j[key].is_number())
        throw std::runtime_error(where + ": \"" + key + "\" must be a number");
    return j[key].get<double>();
}

// Without this check a misspelt key would be ignored and the default used unnoticed.
void CheckKeys(const nlohmann::json& j, const std::set<std::string>& known, const std::string& where) {
    if (!j.is_object())
        throw std::runtime_error(where + ": must be an object");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!known.count(it.key()))
            throw std::runtime_error(where + ": unknown key \"" + it.key() + "\"");
}

// A small deterministic noise source (xorshift), the same on every build.
struct Noise {
    // The state must not be 0, which xorshift maps to itself; from any other start it never gets
    // there.
    uint32_t s = 0x9E3779B9u;
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // Maps the 32-bit state to about -1 to 1.
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
};

// Amplitude to decibels: 0.5 gives about -6. Silence gives -200 instead of minus infinity.
double DbOf(double linear) {
    return linear > 0 ? 20 * std::log10(linear) : -200;
}

// Second-order filter whose coefficients are already divided by a0. z1 and z2 carry the past, so
// each signal needs its own instance and its samples in order. z1 is updated first because it
// needs the old z2.
struct Biquad {
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double Run(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two filters of K-weighting at our sample rate.
std::pair<Biquad, Biquad> KWeighting() {
    const double g = 3.999843853973347, q1 = 0.7071752369554196, f1 = 1681.974450955533;
    const double A = std::pow(10.0, g / 40), w1 = kTwoPi * f1 / kRate, c1 = std::cos(w1);
    const double al1 = std::sin(w1) / (2 * q1), sa = 2 * std::sqrt(A) * al1;
    const double a0s = (A + 1) - (A - 1) * c1 + sa;
    // The values follow Biquad's field order b0, b1, b2, a1, a2, each divided by a0s because Run
    // has no such term.
    Biquad shelf{A * ((A + 1) + (A - 1) * c1 + sa) / a0s, -2 * A * ((A - 1) + (A + 1) * c1) / a0s,
                 A * ((A + 1) + (A - 1) * c1 - sa) / a0s, 2 * ((A - 1) - (A + 1) * c1) / a0s,
                 ((A + 1) - (A - 1) * c1 - sa) / a0s};
    const double q2 = 0.5003270373238773, f2 = 38.13547087602444, w2 = kTwoPi * f2 / kRate;
    const double c2 = std::cos(w2), al2 = std::sin(w2) / (2 * q2), a0h = 1 + al2;
    Biquad high{(1 + c2) / 2 / a0h, -(1 + c2) / a0h, (1 + c2) / 2 / a0h, -2 * c2 / a0h, (1 - al2) / a0h};
    return {shelf, high};
}

}  // namespace

Voice ReadVoice(const nlohmann::json& j, const std::string& where) {
    CheckKeys(j, {"wave", "start", "freq", "freqEnd", "ratio", "index", "indexEnd", "attack", "hold", "decay",
                  "length", "gain", "lowpass", "highpass"},
              where);
    Voice v;
    if (j.contains("wave")) {
        if (!j["wave"].is_string())
            throw std::runtime_error(where + ": \"wave\" must be a text");
        v.wave = j["wave"].get<std::string>();
        if (v.wave != "sine" && v.wave != "fm" && v.wave != "noise")
            throw std::runtime_error(where + ": unknown wave \"" + v.wave + "\"");
    }
    v.start = Num(j, "start", v.start, where);
    v.freq = Num(j, "freq", v.freq, where);
    v.freqEnd = Num(j, "freqEnd", v.freqEnd, where);
    v.ratio = Num(j, "ratio", v.ratio, where);
    v.index = Num(j, "index", v.index, where);
    v.indexEnd = Num(j, "indexEnd", v.indexEnd, where);
    v.attack = Num(j, "attack", v.attack, where);
    v.hold = Num(j, "hold", v.hold, where);
    v.decay = Num(j, "decay", v.decay, where);
    v.length = Num(j, "length", v.length, where);
    v.gain = Num(j, "gain", v.gain, where);
    v.lowpass = Num(j, "lowpass", v.lowpass, where);
    v.highpass = Num(j, "highpass", v.highpass, where);
    // Render divides by length and decay and takes the logarithm of a ratio with freq. An attack
    // of 0 is fine, since its branch is then never entered.
    if (v.length <= 0 || v.freq <= 0 || v.attack < 0 || v.decay <= 0)
        throw std::runtime_error(where + ": length, freq and decay must be above 0, attack not below");
    return v;
}

// Adds the voice to what `out` already holds and lengthens the buffer when the voice ends beyond
// it.
void Render(const Voice& v, Buffer& out) {
    const size_t begin = static_cast<size_t>(v.start * kRate);
    const size_t count = static_cast<size_t>(v.length * kRate);
    if (out.size() < begin + count)
        out.resize(begin + count, 0.0f);
    // A straight fade to zero at the end avoids a click. It lasts 10 ms, or a quarter of a short
    // voice: 5 ms for 20 ms.
    const double release = std::min(0.01, v.length / 4);
    // The glide is even in pitch, not in Hz: from 200 to 800 it passes 400 halfway. A freqEnd of 0
    // or less means no glide.
    const double glide = v.freqEnd > 0 ? std::log(v.freqEnd / v.freq) / v.length : 0;
    // A negative indexEnd keeps the index constant.
    const double indexEnd = v.indexEnd < 0 ? v.index : v.indexEnd;
    const bool isNoise = v.wave == "noise", isFm = v.wave == "fm";
    Noise noise;
    double phase = 0, modPhase = 0;
    double lp1 = 0, lp2 = 0, hpIn = 0, hpOut = 0;
    const double lpA = v.lowpass > 0 ? 1 - std::exp(-kTwoPi * v.lowpass / kRate) : 1;
    const double hpA = v.highpass > 0 ? std::exp(-kTwoPi * v.highpass / kRate) : 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Linear attack, hold at 1, then exponential decay. With attack 0.1, hold 0.2 and decay
        // 0.5, the level at 0.8 s is exp(-1), about 0.37.
        double env;
        if (t < v.attack)
            env = t / v.attack;
        else if (t < v.attack + v.hold)
            env = 1;
        else
            env = std::exp(-(t - v.attack - v.hold) / v.decay);
        if (t > v.length - release)
            env *= (v.length - t) / release;
        // The time test is needed because the attack also starts at 0; without it the voice would
        // end at its first sample.
        if (env < 1e-5 && t > v.attack + v.hold)
            break;  // decayed past hearing (-100 dB)
        const double f = v.freq * std::exp(glide * t);
        double s;
        if (isNoise) {
            double x = noise.Next();
            // Two one-pole low-passes in a row give a steeper cut than one.
            lp1 += lpA * (x - lp1);
            lp2 += lpA * (lp1 - lp2);
            x = v.lowpass > 0 ? lp2 : x;
            if (v.highpass > 0) {
                // Uses the previous input, so hpIn may be replaced only after this line.
                hpOut = hpA * (hpOut + x - hpIn);
                hpIn = x;
                x = hpOut;
            }
            s = x;
        } else {
            const double idx = v.index + (indexEnd - v.index) * (t / v.length);
            s = std::sin(phase + (isFm ? idx * std::sin(modPhase) : 0.0));
            modPhase = std::fmod(modPhase + kTwoPi * f * v.ratio / kRate, kTwoPi);
        }
        // The phase is summed step by step, as sin(2*pi*f*t) would jump in phase while f glides.
        // fmod keeps it small and therefore precise.
        phase = std::fmod(phase + kTwoPi * f / kRate, kTwoPi);
        out[begin + i] += static_cast<float>(s * env * v.gain);
    }
}

Reverb ReadReverb(const nlohmann::json& j, const std::string& where) {
    CheckKeys(j, {"mix", "size", "damp"}, where);
    Reverb r;
    r.mix = Num(j, "mix", r.mix, where);
    // With size at most 0.98 the comb feedback stays at or below 0.9744, so the echoes die away.
    r.size = std::clamp(Num(j, "size", r.size, where), 0.0, 0.98);
    r.damp = std::clamp(Num(j, "damp", r.damp, where), 0.0, 1.0);
    return r;
}

void ApplyReverb(const Reverb& r, Buffer& in, bool wrap, size_t loopLength) {
    if (r.mix > 0) {
        // Four damped combs in parallel, then two all-passes (Schroeder's network).
        static const int kCombs[] = {1557, 1617, 1491, 1422};
        static const int kAllpasses[] = {556, 441};
        const double feedback = 0.7 + 0.28 * r.size;
        // Room for the echoes after the last dry sample: size 0.5 gives a feedback of 0.84 and 3
        // seconds.
        const size_t tail = static_cast<size_t>(kRate * (1 + 4 * r.size));
        Buffer wet(in.size() + tail, 0.0f);
        for (int delay : kCombs) {
            Buffer line(delay, 0.0f);
            double filtered = 0;
            for (size_t i = 0; i < wet.size(); ++i) {
                const float x = i < in.size() ? in[i] : 0.0f;
                // `line` is a ring: this slot was written `delay` samples ago and must be read
                // before it is overwritten.
                const float y = line[i % delay];
                // A low-pass inside the feedback loop, so high tones fade sooner; a damp of 0
                // turns it off.
                filtered = y * (1 - r.damp) + filtered * r.damp;
                line[i % delay] = static_cast<float>(x + filtered * feedback);
                wet[i] += y / 4;
            }
        }
        for (int delay : kAllpasses) {
            Buffer line(delay, 0.0f);
            for (size_t i = 0; i < wet.size(); ++i) {
                const float buffered = line[i % delay];
                const float x = wet[i];
                line[i % delay] = x + buffered * 0.5f;
                wet[i] = buffered - x;
            }
        }
        in.resize(wet.size(), 0.0f);
        for (size_t i = 0; i < wet.size(); ++i) in[i] += static_cast<float>(wet[i] * r.mix);
    }
    // Runs even when mix is 0. The remainder lets tails longer than the loop go round repeatedly:
    // with loopLength 100, sample 250 is added to sample 50. loopLength must be above 0 here.
    if (wrap && in.size() > loopLength) {
        for (size_t i = loopLength; i < in.size(); ++i) in[(i - loopLength) % loopLength] += in[i];
        in.resize(loopLength);
    }
}

Levels Measure(const Buffer& b) {
    Levels l;
    double peak = 0, sum = 0;
    for (float s : b) {
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
        sum += static_cast<double>(s) * s;
    }
    l.peakDb = DbOf(peak);
    // The factor is 10, not 20, because the mean of squares is a power; the floor of 1e-20 gives
    // -200.
    l.rmsDb = b.empty() ? -200 : 10 * std::log10(std::max(sum / b.size(), 1e-20));
    // Integrated loudness: K-weighted mean square over 400 ms blocks (75 % overlap), gated at
    // -70 LUFS and then 10 LU under the mean of the blocks that passed.
    auto [shelf, high] = KWeighting();
    std::vector<double> z(b.size());
    for (size_t i = 0; i < b.size(); ++i) z[i] = high.Run(shelf.Run(b[i]));
    const size_t block = kRate * 4 / 10, step = block / 4;
    std::vector<double> blocks;
    for (size_t at = 0; at + block <= z.size(); at += step) {
        double s = 0;
        for (size_t i = at; i < at + block; ++i) s += z[i] * z[i];
        blocks.push_back(s / block);
    }
    // A sound shorter than one block is measured as a single block of its own length.
    if (blocks.empty()) {
        double s = 0;
        for (double v : z) s += v * v;
        blocks.push_back(z.empty() ? 0 : s / z.size());
    }
    auto loud = [](double ms) { return -0.691 + 10 * std::log10(std::max(ms, 1e-20)); };
    // Averages powers, not decibels. 0 means that no block passed the gate, which the caller reads
    // as silence.
    auto gatedMean = [&](double gate) {
        double s = 0;
        int n = 0;
        for (double m : blocks)
            if (loud(m) > gate) {
                s += m;
                ++n;
            }
        return n ? s / n : 0.0;
    };
    const double absolute = gatedMean(-70);
    // The second gate depends on the first mean, hence two passes. Equal numbers of blocks at -20
    // and -50 average to about -23; the gate at -33 then drops the quiet ones and leaves -20.
    l.lufs = absolute > 0 ? loud(gatedMean(loud(absolute) - 10)) : -200;
    return l;
}

// `gain` is a linear factor, not decibels: 0.5 lowers the level by about 6 dB.
void Scale(Buffer& b, double gain) {
    for (float& s : b) s = static_cast<float>(s * gain);
}

}  // namespace soundgen
