#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/TableKey.h"

// The packed table format, in both directions. A file is one zlib stream;
// inflated, it is the payload XORed with the 22-byte key; the plain payload
// is the row count R and column count C (signed 32-bit little-endian) and then
// R x C cells, row-major, each an unsigned 16-bit byte length and that many
// bytes of UTF-8. Every error is a TableError naming the file (and the row
// and column of a damaged cell).

// A rectangular grid of text cells: row 0 holds the column names, rows 1 and
// 2 the type and comment rows, rows 3 and up the data.
struct TableGrid {
    int rows = 0;
    int columns = 0;
    std::vector<std::string> cells;  // rows x columns, row-major

    const std::string& Cell(int row, int column) const {
        return cells[static_cast<std::size_t>(row) * columns + column];
    }
    std::string& Cell(int row, int column) { return cells[static_cast<std::size_t>(row) * columns + column]; }
};

// Bytes whose storage is not zeroed when it grows: the inflater overwrites
// them anyway, and a table's payload is read once.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <class U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};
using PayloadBytes = std::vector<uint8_t, UninitializedAllocator<uint8_t>>;

// A decoded payload that keeps the cells where they lie: cell k of the
// row-major grid is `payload[offset, offset + length)`.
struct CellIndex {
    struct Span {
        uint32_t offset;
        uint32_t length;
    };
    int rows = 0;
    int columns = 0;
    PayloadBytes payload;
    std::vector<Span, UninitializedAllocator<Span>> cells;

    std::string_view Cell(std::size_t k) const {
        return {reinterpret_cast<const char*>(payload.data()) + cells[k].offset, cells[k].length};
    }
};

namespace TableCodec {

// Payload byte i ^= key byte (i mod 22), in place. Its own inverse.
void Scramble(std::span<uint8_t> bytes, const TableKey::Key& key);

// The zlib (RFC 1950) layer. `file` only names the source in errors.
std::vector<uint8_t> Inflate(std::span<const uint8_t> zlibBytes, const std::string& file);
std::vector<uint8_t> Deflate(std::span<const uint8_t> bytes, int level = 9);

// The plain payload. Encoding refuses a cell of 65,536 bytes or more.
// Decoding refuses negative counts, data rows without columns, a cell grid
// that runs past the end of the payload, and, when `strict`, bytes after the last cell. A payload shorter
// than 8 bytes reads its missing header bytes as 0.
std::vector<uint8_t> EncodePayload(const TableGrid& grid, const std::string& file);
TableGrid DecodePayload(std::span<const uint8_t> payload, const std::string& file, bool strict);

// The whole file: payload, XOR, deflate, and back.
std::vector<uint8_t> EncodeFile(const TableGrid& grid, const TableKey::Key& key, const std::string& file);
TableGrid DecodeFile(std::span<const uint8_t> fileBytes, const TableKey::Key& key, const std::string& file,
                     bool strict);
// The same checks, keeping the cells in the payload.
CellIndex IndexFile(std::span<const uint8_t> fileBytes, const TableKey::Key& key, const std::string& file,
                    bool strict);

}  // namespace TableCodec
