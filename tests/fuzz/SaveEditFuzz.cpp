// Starts the game on a save it wrote itself (star 4, 12 hours of play) with
// some members changed by the input, and plays three simulated seconds. The
// edits give members values that parse but may make no sense: other numbers,
// extremes, texts, shorter or longer lists, a member dropped or renamed.
// Nothing of that may stop the game, and every save the game writes must load
// again without a correction.

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backends/headless/GameLoop.h"
#include "data/TablePaths.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/Random.h"
#include "state/SaveFiles.h"
#include "state/SaveLoad.h"

namespace {

using Json = nlohmann::ordered_json;

struct Setup {
    std::string dataDir;
    Json save;
    std::vector<std::string> members;
    engine::FixedFolders* folders = nullptr;
    engine::MemoryPrefs prefs;
};

Setup& State() {
    static Setup setup;
    return setup;
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Spill(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

Json NewValue(FuzzedDataProvider& in, const Json& old) {
    static constexpr int64_t kExtremes[] = {std::numeric_limits<int32_t>::max(),
                                            std::numeric_limits<int32_t>::min(),
                                            -1,
                                            0,
                                            1,
                                            9,
                                            10,
                                            11,
                                            1000001,
                                            std::numeric_limits<int64_t>::max()};
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0:
            return in.ConsumeIntegral<int32_t>();
        case 1:
            return kExtremes[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kExtremes) - 1)];
        case 2: {
            const float f = in.ConsumeFloatingPoint<float>();
            return std::isfinite(f) ? Json(f) : Json(0.0f);
        }
        case 3:
            return in.ConsumeRandomLengthString(24);
        case 4:
            return in.ConsumeBool();
        case 5:
            return old.is_number_integer() ? Json(old.get<int64_t>() + in.ConsumeIntegralInRange(-3, 3))
                                           : old;
        case 6:
            return Json::array();
        default:
            return nullptr;
    }
}

// One edit of the save: a member's value, an element of a list, a list's
// length, or the member itself dropped or renamed.
void Edit(FuzzedDataProvider& in, Json& save) {
    Setup& s = State();
    const std::string& name = s.members[in.ConsumeIntegralInRange<std::size_t>(0, s.members.size() - 1)];
    if (!save.contains(name))
        return;
    Json& value = save[name];
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
        case 1:
            value = NewValue(in, value);
            break;
        case 2:
            if (value.is_array() && !value.empty()) {
                Json& element = value[in.ConsumeIntegralInRange<std::size_t>(0, value.size() - 1)];
                if (element.is_object() && !element.empty()) {
                    auto it = element.begin();
                    std::advance(it, in.ConsumeIntegralInRange<std::size_t>(0, element.size() - 1));
                    it.value() = NewValue(in, it.value());
                } else {
                    element = NewValue(in, element);
                }
            }
            break;
        case 3:
            if (value.is_array()) {
                const std::size_t length = in.ConsumeIntegralInRange<std::size_t>(0, value.size() + 3);
                if (length < value.size())
                    value.erase(value.begin() + static_cast<std::ptrdiff_t>(length), value.end());
                while (value.size() < length) value.push_back(value.empty() ? Json(false) : value.back());
            }
            break;
        case 4:
            save.erase(name);
            break;
        default: {
            Json moved = std::move(value);
            save.erase(name);
            std::string renamed = name;
            renamed[in.ConsumeIntegralInRange<std::size_t>(0, renamed.size() - 1)] ^= 0x20;
            save[renamed] = std::move(moved);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Setup& s = State();
    // In memory where the machine has such a folder: the game saves every simulated second.
    std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/starfold-fuzz-save-XXXXXX"
                                                                    : "/tmp/starfold-fuzz-save-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        std::abort();
    s.dataDir = pattern;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(State().dataDir, ec);
    });
    std::string text = Slurp(STARFOLD_TEST_DATA "/saves/Star4Round1.json");
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    s.save = Json::parse(text);
    for (const auto& [name, value] : s.save.items()) s.members.push_back(name);
    s.folders = new engine::FixedFolders(s.dataDir, STARFOLD_BUILD_DIR "/StreamingAssets");
    engine::SetAppFolders(s.folders);
    TablePaths::SetStreamingAssets(STARFOLD_BUILD_DIR "/StreamingAssets");
    engine::SetPreferences(&s.prefs);
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Setup& s = State();
    FuzzedDataProvider in(data, size);
    Json save = s.save;
    for (int edits = in.ConsumeIntegralInRange(1, 6); edits > 0 && in.remaining_bytes() > 0; --edits)
        Edit(in, save);
    std::error_code ec;
    std::filesystem::remove_all(s.dataDir, ec);
    std::filesystem::create_directories(s.dataDir, ec);
    const std::string main = s.dataDir + "/ReadMe.json";
    // Bytes of the edited texts that are not UTF-8 are dropped (the reader fuzzer covers those).
    const std::string edited = "\xEF\xBB\xBF" + save.dump(-1, ' ', false, Json::error_handler_t::ignore);
    Spill(main, edited);
    Spill(s.dataDir + "/Corvane.json", "\xEF\xBB\xBF" + s.save.dump());
    engine::Random::Seed(7);
    GameLoop({true, 3.0, nullptr}).Run();

    // What the game wrote, it loads again as it stands.
    for (const char* file : {"/ReadMe.json", "/Corvane.json"}) {
        const std::string path = s.dataDir + file;
        std::string text = Slurp(path);
        if (SaveFiles::IsBlank(text))
            continue;
        std::vector<std::string> corrections;
        try {
            SaveLoad::Decode(text, path, corrections);
        } catch (const SaveFileError&) {
            if (text != edited)
                __builtin_trap();  // refused, but not the file this input put there
            continue;
        }
        if (!corrections.empty() && text != edited)
            __builtin_trap();  // the game wrote a value it would correct
    }
    return 0;
}
