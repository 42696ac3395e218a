/*
 * Turns a piece described in JSON into samples. The instruments are read and checked first; then
 * the note text of each track is walked token by token, and every pitch is rendered through copies
 * of its instrument's voice templates into one shared buffer. Reverb and loop folding come last
 * because they work on the whole mix. Faults detected here are thrown as std::runtime_error, with
 * the text in `where` telling the place.
 */
#include "tools/soundgen/Score.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace soundgen {
namespace {

struct Instrument {
    std::vector<nlohmann::json> voices;  // voice templates: "freq" and "freqEnd" multiply the note's
    double tail = 1;                     // seconds a note sounds past its written length
};

std::map<std::string, Instrument> ReadInstruments(const nlohmann::json& doc, const std::string& where) {
    std::map<std::string, Instrument> out;
    if (!doc.contains("instruments") || !doc["instruments"].is_object())
        throw std::runtime_error(where + ": needs an object \"instruments\"");
    for (auto it = doc["instruments"].begin(); it != doc["instruments"].end(); ++it) {
        const std::string at = where + ": instrument " + it.key();
        const nlohmann::json& j = it.value();
        if (!j.is_object() || !j.contains("voices") || !j["voices"].is_array() || j["voices"].empty())
            throw std::runtime_error(at + ": needs a non-empty array \"voices\"");
        Instrument ins;
        for (const auto& v : j["voices"]) {
            nlohmann::json probe = v;
            probe["length"] = 1;
            ReadVoice(probe, at);  // checks the template's keys and values
            ins.voices.push_back(v);
        }
        ins.tail = j.value("tail", 1.0);
        out[it.key()] = std::move(ins);
    }
    return out;
}

}  // namespace

// Equal temperament around A4, which is note 69 at 440 Hz. "C#3" is step 0 + 1 = 1, note 12 * 4 +
// 1 = 49, and 440 * 2^(-20/12), about 138.6 Hz.
double NoteFrequency(const std::string& name, const std::string& where) {
    static const std::map<char, int> kSteps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    auto bad = [&] { return std::runtime_error(where + ": \"" + name + "\" is not a note (like A4, C#3, Eb2)"); };
    if (name.empty() || !kSteps.count(name[0]))
        throw bad();
    int semitone = kSteps.at(name[0]);
    size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        // The step may leave the octave: "Cb4" gives 60 - 1 = 59, the same note as "B3".
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    // Exactly one digit must remain, so octaves run from 0 to 9; "C", "C10" and "C-1" are refused.
    if (i >= name.size() || name.find_first_not_of("0123456789", i) != std::string::npos || name.size() - i > 1)
        throw bad();
    const int octave = name[i] - '0';
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Buffer RenderMusic(const nlohmann::json& doc, const std::string& where) {
    const std::map<std::string, Instrument> instruments = ReadInstruments(doc, where);
    const double bpm = doc.value("bpm", 60.0);
    if (bpm <= 0)
        throw std::runtime_error(where + ": \"bpm\" must be above 0");
    const double beat = 60.0 / bpm;
    const bool loop = doc.value("loop", false);
    if (!doc.contains("tracks") || !doc["tracks"].is_array())
        throw std::runtime_error(where + ": needs an array \"tracks\"");
    Buffer out;
    double longest = 0;
    int trackNo = 0;
    for (const auto& track : doc["tracks"]) {
        const std::string at = where + ": track " + std::to_string(trackNo++);
        const std::string name = track.value("instrument", "");
        auto ins = instruments.find(name);
        if (ins == instruments.end())
            throw std::runtime_error(at + ": no instrument \"" + name + "\"");
        const double gain = track.value("gain", 1.0);
        std::istringstream notes(track.value("notes", ""));
        std::string token;
        double time = 0;
        while (notes >> token) {
            const size_t slash = token.find('/');
            if (slash == std::string::npos)
                throw std::runtime_error(at + ": \"" + token + "\" needs a length in beats after '/'");
            // atof gives 0 for text that is no number, so "A4/" and "A4/x" both end in the error
            // below.
            const double beats = std::atof(token.c_str() + slash + 1);
            if (beats <= 0)
                throw std::runtime_error(at + ": \"" + token + "\" has no length");
            const std::string pitches = token.substr(0, slash);
            // A rest "r" renders nothing and only moves the time on.
            if (pitches != "r") {
                std::istringstream chord(pitches);
                std::string pitch;
                // The pitches of a chord such as "C4+E4/2" all start at the same time, since
                // `time` advances only after the whole token.
                while (std::getline(chord, pitch, '+')) {
                    const double f = NoteFrequency(pitch, at);
                    // Each voice is copied by value, because the template's factors must be intact
                    // for the next note. A factor of 2 in "freq" turns A4 into 880 Hz.
                    for (nlohmann::json v : ins->second.voices) {
                        v["freq"] = f * v.value("freq", 1.0);
                        if (v.contains("freqEnd"))
                            v["freqEnd"] = f * v["freqEnd"].get<double>();
                        v["start"] = time + v.value("start", 0.0);
                        // The tail sounds into the following notes: 2 beats at 120 bpm with a tail
                        // of 1 last 2 seconds, while the next note starts after 1.
                        v["length"] = beats * beat + ins->second.tail;
                        v["gain"] = v.value("gain", 1.0) * gain;
                        Render(ReadVoice(v, at), out);
                    }
                }
            }
            time += beats * beat;
        }
        longest = std::max(longest, time);
    }
    // Only written lengths count, not tails. Zero is refused because ApplyReverb takes remainders
    // by this length when it folds a loop.
    const size_t loopLength = static_cast<size_t>(longest * kRate);
    if (loopLength == 0)
        throw std::runtime_error(where + ": the piece has no notes");
    // Never shortens the buffer; it adds silence where a track ends in rests.
    out.resize(std::max(out.size(), loopLength), 0.0f);
    Reverb reverb;
    if (doc.contains("reverb"))
        reverb = ReadReverb(doc["reverb"], where + ": reverb");
    // Called even without a "reverb" entry, as it also folds the tails of a looping piece.
    ApplyReverb(reverb, out, loop, loopLength);
    return out;
}

}  // namespace soundgen
