/*
 * Converts between text grids and packed table files. Reading inflates the file, undoes the XOR,
 * and has IndexPayload check the layout and record where each cell lies; ToGrid then copies the
 * cells out for callers that want their own strings. Writing runs the same steps backwards:
 * EncodePayload, Scramble, Deflate. Scramble works on the inflated bytes in both directions, so
 * its place between the zlib step and the payload step must not change.
 */
#include "data/TableCodec.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "data/Game_MemoryStream.h"
#include "data/TableError.h"

namespace TableCodec {
namespace {

// No shipped table comes near this; it stops a hostile stream from inflating
// without bound.
constexpr std::size_t kMaxPayloadBytes = std::size_t{256} << 20;

// Both numbers count from 0 over the whole grid, so the first data row is reported as row 3.
std::string CellPlace(int row, int column) {
    return "row " + std::to_string(row) + ", column " + std::to_string(column);
}

// Inflates into storage that is not zeroed first: most of the first guess
// at the size is never touched.
PayloadBytes InflatePayload(std::span<const uint8_t> zlibBytes, const std::string& file) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        throw TableError(file, "zlib could not start inflating");
    // The first guess is eight times the input plus 4096, so 1000 bytes start with 12096. The
    // added constant keeps the buffer from being empty for tiny input, and the cap lets the later
    // casts to uInt fit.
    PayloadBytes out(std::min(zlibBytes.size() * 8 + 4096, kMaxPayloadBytes));
    zs.next_in = const_cast<Bytef*>(zlibBytes.data());
    zs.avail_in = static_cast<uInt>(zlibBytes.size());
    int status = Z_OK;
    std::size_t produced = 0;
    while (status == Z_OK) {
        // Grows only when the last round filled the buffer, doubling up to the cap. next_out is
        // set again after this because resize may move the storage.
        if (produced == out.size()) {
            if (out.size() >= kMaxPayloadBytes) {
                inflateEnd(&zs);
                throw TableError(file, "the inflated payload is larger than 256 MiB");
            }
            out.resize(std::min(out.size() * 2, kMaxPayloadBytes));
        }
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(out.size() - produced);
        status = inflate(&zs, Z_NO_FLUSH);
        produced = out.size() - zs.avail_out;
        // Z_BUF_ERROR means no progress was possible. With no input left the stream is cut short;
        // otherwise only output room was lacking, so the status is reset and the loop goes on.
        if (status == Z_BUF_ERROR && zs.avail_in == 0)
            break;
        if (status == Z_BUF_ERROR)
            status = Z_OK;
    }
    // Taken before inflateEnd, as the checks below need both after the zlib state is released.
    const char* message = zs.msg;
    const std::size_t unused = zs.avail_in;
    inflateEnd(&zs);
    if (status == Z_STREAM_END && unused != 0) {
        throw TableError(file, std::to_string(unused) + " bytes follow the end of the zlib stream");
    }
    if (status != Z_STREAM_END) {
        std::string why = status == Z_BUF_ERROR ? "the zlib stream is cut short"
                                                : std::string("not a valid zlib stream") +
                                                      (message ? std::string(" (") + message + ")" : "");
        throw TableError(file, why);
    }
    // Cuts off the part of the buffer that inflate never wrote, whose contents are indeterminate.
    out.resize(produced);
    return out;
}

// Reads the header with the stream, then indexes the cells in place.
CellIndex IndexPayload(PayloadBytes payload, const std::string& file, bool strict) {
    CellIndex index;
    Game_MemoryStream header(
        std::span<const uint8_t>(payload.data(), payload.size() < 8 ? payload.size() : 8));
    const int32_t rows = header.ReadInt();
    const int32_t columns = header.ReadInt();
    if (rows < 0 || columns < 0) {
        throw TableError(file, "the header gives a negative size (" + std::to_string(rows) + " rows, " +
                                   std::to_string(columns) + " columns)");
    }
    // Up to three rows may come without columns, as those are the name, type and comment rows and
    // hold no data.
    if (columns == 0 && rows > 3) {
        throw TableError(file, "the header gives " + std::to_string(rows) + " rows but no columns");
    }
    const std::size_t size = payload.size();
    std::size_t at = size < 8 ? size : 8;
    // Multiplied in 64 bits, because two large 32-bit counts would overflow an int.
    const uint64_t cellCount = static_cast<uint64_t>(rows) * static_cast<uint64_t>(columns);
    // A cell takes at least its two length bytes, so a 100-byte payload, with 92 bytes after the
    // header, can hold at most 46 cells. Checking this before the resize keeps a damaged header
    // from requesting a huge index.
    if (cellCount > (size - at) / 2) {
        throw TableError(file, "the header gives " + std::to_string(rows) + " rows x " +
                                   std::to_string(columns) + " columns, but the payload has only " +
                                   std::to_string(size - at) + " bytes of cells (truncated payload)");
    }
    index.rows = rows;
    index.columns = columns;
    index.cells.resize(cellCount);
    const uint8_t* bytes = payload.data();
    for (uint64_t k = 0; k < cellCount; ++k) {
        if (size - at < 2) {
            throw TableError(file, CellPlace(static_cast<int>(k / columns), static_cast<int>(k % columns)) +
                                       ": the payload ends before the cell's length");
        }
        // The low byte comes first: bytes 5 and 1 give 5 + 256 = 261.
        const uint32_t length = bytes[at] | (static_cast<uint32_t>(bytes[at + 1]) << 8);
        at += 2;
        // `at` never passes `size`, so the unsigned subtraction cannot wrap around.
        if (size - at < length) {
            throw TableError(file, CellPlace(static_cast<int>(k / columns), static_cast<int>(k % columns)) +
                                       ": the cell needs " + std::to_string(length) + " bytes, only " +
                                       std::to_string(size - at) + " remain (truncated payload)");
        }
        index.cells[k] = {static_cast<uint32_t>(at), length};
        at += length;
    }
    // Without `strict`, extra bytes after the last cell are ignored.
    if (strict && at != size) {
        throw TableError(file, std::to_string(size - at) + " bytes follow the last cell");
    }
    index.payload = std::move(payload);
    return index;
}

// Copies each cell into its own string, so the grid stays valid after the index and its payload
// are gone, as DecodeFile needs with its temporary index.
TableGrid ToGrid(const CellIndex& index) {
    TableGrid grid;
    grid.rows = index.rows;
    grid.columns = index.columns;
    grid.cells.reserve(index.cells.size());
    for (std::size_t k = 0; k < index.cells.size(); ++k) grid.cells.emplace_back(index.Cell(k));
    return grid;
}

}  // namespace

void Scramble(std::span<uint8_t> bytes, const TableKey::Key& key) {
    // Four key lengths make 88 bytes, eleven 64-bit words: XOR whole blocks
    // of those, then the tail byte by byte.
    constexpr std::size_t kBlock = TableKey::kSize * 4;
    // 88 is a multiple of both 22 and 8, so each block starts at key byte 0 and splits into whole
    // words. The memcpy calls avoid reading the data through a misaligned pointer.
    uint64_t words[kBlock / 8];
    uint8_t repeated[kBlock];
    for (std::size_t k = 0; k < kBlock; ++k) repeated[k] = key[k % TableKey::kSize];
    std::memcpy(words, repeated, kBlock);
    uint8_t* data = bytes.data();
    std::size_t i = 0;
    for (; i + kBlock <= bytes.size(); i += kBlock) {
        uint64_t block[kBlock / 8];
        std::memcpy(block, data + i, kBlock);
        for (std::size_t w = 0; w < kBlock / 8; ++w) block[w] ^= words[w];
        std::memcpy(data + i, block, kBlock);
    }
    // i is a multiple of 88 here, so the key starts over at k = 0. For 100 bytes, the block covers
    // 0 to 87 and bytes 88 to 99 use key bytes 0 to 11.
    for (std::size_t k = 0; i < bytes.size(); ++i, ++k) data[i] ^= repeated[k];
}

std::vector<uint8_t> Inflate(std::span<const uint8_t> zlibBytes, const std::string& file) {
    const PayloadBytes payload = InflatePayload(zlibBytes, file);
    return std::vector<uint8_t>(payload.begin(), payload.end());
}

std::vector<uint8_t> Deflate(std::span<const uint8_t> bytes, int level) {
    // compressBound gives the worst-case size, so the output has room for any input; compress2
    // then overwrites `size` with the length really used.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), level) != Z_OK) {
        throw std::runtime_error("zlib could not deflate the table");
    }
    out.resize(size);
    return out;
}

std::vector<uint8_t> EncodePayload(const TableGrid& grid, const std::string& file) {
    // Checked first because Cell computes a position without testing it against the vector's size.
    if (grid.cells.size() != static_cast<std::size_t>(grid.rows) * grid.columns) {
        throw TableError(file, "the grid holds " + std::to_string(grid.cells.size()) + " cells, not " +
                                   std::to_string(grid.rows) + " x " + std::to_string(grid.columns));
    }
    Game_MemoryStream stream;
    stream.WriteInt(grid.rows);
    stream.WriteInt(grid.columns);
    for (int i = 0; i < grid.rows; ++i) {
        for (int j = 0; j < grid.columns; ++j) {
            const std::string& cell = grid.Cell(i, j);
            // The length field has 16 bits, so 65535 bytes is the longest cell it can describe.
            if (cell.size() > Game_MemoryStream::kMaxStringBytes) {
                throw TableError(file, CellPlace(i, j) + ": the cell is " + std::to_string(cell.size()) +
                                           " bytes; a cell must be shorter than 65536 bytes");
            }
            stream.WriteUTF8String(cell);
        }
    }
    return stream.TakeBytes();
}

TableGrid DecodePayload(std::span<const uint8_t> payload, const std::string& file, bool strict) {
    // IndexPayload takes over its buffer, so the caller's bytes are copied first.
    return ToGrid(IndexPayload(PayloadBytes(payload.begin(), payload.end()), file, strict));
}

std::vector<uint8_t> EncodeFile(const TableGrid& grid, const TableKey::Key& key, const std::string& file) {
    std::vector<uint8_t> payload = EncodePayload(grid, file);
    Scramble(payload, key);
    return Deflate(payload);
}

TableGrid DecodeFile(std::span<const uint8_t> fileBytes, const TableKey::Key& key, const std::string& file,
                     bool strict) {
    return ToGrid(IndexFile(fileBytes, key, file, strict));
}

CellIndex IndexFile(std::span<const uint8_t> fileBytes, const TableKey::Key& key, const std::string& file,
                    bool strict) {
    // The inflated buffer is unscrambled in place and then moved into the index, so the cell bytes
    // are not copied. Views returned by CellIndex::Cell point into that buffer and must not
    // outlive it.
    PayloadBytes payload = InflatePayload(fileBytes, file);
    Scramble(payload, key);
    return IndexPayload(std::move(payload), file, strict);
}

}  // namespace TableCodec
