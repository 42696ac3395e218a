// Feeds arbitrary bytes to the UI package reader. The first byte picks the target:
//   0: the bytes are text markup (parsed and stripped);
//   1: the bytes are a component file next to a small valid package;
//   2: the bytes are the image file of that package;
//   3: the bytes are a look-up list checked against that package.
// Every input must either load or be refused with a message; a loaded package has every
// component built once.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/ui/Markup.h"
#include "engine/ui/Package.h"

namespace {

std::map<std::string, std::string> BaseFiles() {
    return {
        {"package.json", R"({"name": "FuzzPackage", "id": "fuzz0001"})"},
        {"images.json", R"({"images": [{"id": "i1", "name": "dot", "size": [8, 8], "shape": "circle", "fill": "#FFFFFF"}]})"},
        {"components/Base.json", R"({"id": "b1", "name": "Base", "size": [100, 100], "controllers": [
            {"name": "c", "pages": ["a", "b"]}], "children": [{"type": "text", "name": "t", "text": "x"}],
            "transitions": [{"name": "tr", "labels": {"Back": 0.5}, "frames": [{"target": "t", "prop": "alpha", "to": 1}]}]})"},
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::map<std::string, std::string> files = BaseFiles();
    switch (data[0] % 4) {
    case 0: {
        auto runs = engine::ui::ParseMarkup(rest);
        std::string stripped = engine::ui::StripMarkup(rest);
        if (stripped.size() > rest.size())
            __builtin_trap();  // stripping never adds text
        (void)runs;
        return 0;
    }
    case 1: files["components/Fuzz.json"] = rest; break;
    case 2: files["images.json"] = rest; break;
    case 3: break;
    }
    std::string error;
    auto package = engine::ui::Package::Load(files, &error);
    if (!package) {
        if (error.empty())
            __builtin_trap();  // a refusal always says why
        return 0;
    }
    for (const std::string& name : package->ComponentNames()) (void)package->CreateObject(name);
    if (data[0] % 4 == 3)
        (void)engine::ui::CheckLookups(*package, rest, "lookups/fuzz.json");
    return 0;
}
