#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A growable in-memory byte stream with one read/write position. All values
// are little-endian. A read past the end yields zero bytes for the missing
// part, so a short stream reads as 0, false or the empty string.
class Game_MemoryStream {
public:
    // An empty stream for writing.
    Game_MemoryStream() = default;
    // A stream over a copy of `bytes`, positioned at its start.
    explicit Game_MemoryStream(std::vector<uint8_t> bytes) : buffer_(std::move(bytes)) {}
    explicit Game_MemoryStream(std::span<const uint8_t> bytes) : buffer_(bytes.begin(), bytes.end()) {}

    int16_t ReadShort();
    uint16_t ReadUShort();
    int32_t ReadInt();
    uint32_t ReadUInt();
    int64_t ReadLong();
    uint64_t ReadULong();
    float ReadFloat();
    double ReadDouble();
    // True only for the byte value 1; false at the end.
    bool ReadBool();
    // An unsigned 16-bit byte length, then that many bytes of UTF-8.
    std::string ReadUTF8String();

    void WriteShort(int16_t value);
    void WriteUShort(uint16_t value);
    void WriteInt(int32_t value);
    void WriteUInt(uint32_t value);
    void WriteLong(int64_t value);
    void WriteULong(uint64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteBool(bool value);
    // Throws std::length_error("字符串超出了最大限制") and writes nothing when
    // the text is 65,536 bytes or longer.
    void WriteUTF8String(std::string_view text);

    static constexpr std::size_t kMaxStringBytes = 65535;

    std::size_t Position() const { return position_; }
    void Seek(std::size_t position) { position_ = position < buffer_.size() ? position : buffer_.size(); }
    std::size_t Length() const { return buffer_.size(); }
    std::size_t Remaining() const { return buffer_.size() - position_; }
    const std::vector<uint8_t>& Bytes() const { return buffer_; }
    std::vector<uint8_t> TakeBytes() { return std::move(buffer_); }

private:
    // Copies up to `count` bytes into `out`, zero-filling what the stream lacks.
    void ReadRaw(void* out, std::size_t count);
    void WriteRaw(const void* in, std::size_t count);

    template <class T>
    T ReadValue();
    template <class T>
    void WriteValue(T value);

    std::vector<uint8_t> buffer_;
    std::size_t position_ = 0;
};
