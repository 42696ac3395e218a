// Feeds arbitrary bytes to the table parser. The first byte picks the layer:
// odd, the rest is a plain cell-grid payload (scrambled and deflated here, so
// the fuzzer reaches the grid reader directly); even, the rest is a whole
// packed file. Every input must either parse or raise TableError; a parsed
// table is walked to the end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "data/GameDataTableParser.h"
#include "data/TableCodec.h"
#include "data/TableError.h"
#include "data/TableKey.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::span<const uint8_t> rest(data + 1, size - 1);
    std::vector<uint8_t> file;
    if (data[0] & 1) {
        std::vector<uint8_t> payload(rest.begin(), rest.end());
        TableCodec::Scramble(payload, TableKey::Default());
        file = TableCodec::Deflate(payload, 1);
    } else {
        file.assign(rest.begin(), rest.end());
    }
    try {
        GameDataTableParser parser(file, "fuzz.data", TableKey::Default());
        const auto& names = parser.FieldName();
        while (!parser.Eof()) {
            for (const auto& name : names) (void)parser.GetFieldValue(name);
            (void)parser.GetFieldValue("ID");
            parser.Next();
        }
        parser.Dispose();
    } catch (const TableError&) {
    }
    return 0;
}
