/*
 * Copies values to and from a byte vector at one shared position. The typed methods pass through
 * ReadValue and WriteValue to ReadRaw and WriteRaw, which do the bounds handling. No type marks
 * are stored, so reads must repeat the order and widths of the writes, and a stream just written
 * needs a Seek back before it is read.
 */
#include "data/Game_MemoryStream.h"

#include <bit>
#include <cstring>
#include <stdexcept>

// Values are copied as they lie in memory, without swapping bytes, so the host's order becomes the
// stream's order.
static_assert(std::endian::native == std::endian::little, "the stream assumes a little-endian host");

// The position moves only by what was there: a 4-byte read with 3 bytes left copies 3, zeroes the
// fourth and stops at the end. Remaining() therefore cannot wrap below zero.
void Game_MemoryStream::ReadRaw(void* out, std::size_t count) {
    const std::size_t available = count < Remaining() ? count : Remaining();
    if (available > 0)
        std::memcpy(out, buffer_.data() + position_, available);
    if (available < count)
        std::memset(static_cast<uint8_t*>(out) + available, 0, count - available);
    position_ += available;
}

// Overwrites in place and grows only for the part past the end: 4 bytes written at position 2 of a
// 4-byte buffer make it 6 long.
void Game_MemoryStream::WriteRaw(const void* in, std::size_t count) {
    // An empty view may carry a null pointer, which memcpy must not be given.
    if (count == 0)
        return;
    if (position_ + count > buffer_.size())
        buffer_.resize(position_ + count);
    std::memcpy(buffer_.data() + position_, in, count);
    position_ += count;
}

template <class T>
T Game_MemoryStream::ReadValue() {
    T value;
    ReadRaw(&value, sizeof value);
    return value;
}

template <class T>
void Game_MemoryStream::WriteValue(T value) {
    WriteRaw(&value, sizeof value);
}

int16_t Game_MemoryStream::ReadShort() {
    return ReadValue<int16_t>();
}
uint16_t Game_MemoryStream::ReadUShort() {
    return ReadValue<uint16_t>();
}
int32_t Game_MemoryStream::ReadInt() {
    return ReadValue<int32_t>();
}
uint32_t Game_MemoryStream::ReadUInt() {
    return ReadValue<uint32_t>();
}
int64_t Game_MemoryStream::ReadLong() {
    return ReadValue<int64_t>();
}
uint64_t Game_MemoryStream::ReadULong() {
    return ReadValue<uint64_t>();
}
float Game_MemoryStream::ReadFloat() {
    return ReadValue<float>();
}
double Game_MemoryStream::ReadDouble() {
    return ReadValue<double>();
}
bool Game_MemoryStream::ReadBool() {
    // Read as a byte because a bool may not hold values other than 0 and 1; a stored 2 gives
    // false.
    return ReadValue<uint8_t>() == 1;
}

std::string Game_MemoryStream::ReadUTF8String() {
    const std::size_t length = ReadUShort();
    // A length that runs past the end is cut: a prefix of 10 with 4 bytes left returns those 4.
    const std::size_t available = length < Remaining() ? length : Remaining();
    if (available == 0)
        return {};
    std::string text(reinterpret_cast<const char*>(buffer_.data() + position_), available);
    position_ += available;
    return text;
}

void Game_MemoryStream::WriteShort(int16_t value) {
    WriteValue(value);
}
void Game_MemoryStream::WriteUShort(uint16_t value) {
    WriteValue(value);
}
void Game_MemoryStream::WriteInt(int32_t value) {
    WriteValue(value);
}
void Game_MemoryStream::WriteUInt(uint32_t value) {
    WriteValue(value);
}
void Game_MemoryStream::WriteLong(int64_t value) {
    WriteValue(value);
}
void Game_MemoryStream::WriteULong(uint64_t value) {
    WriteValue(value);
}
void Game_MemoryStream::WriteFloat(float value) {
    WriteValue(value);
}
void Game_MemoryStream::WriteDouble(double value) {
    WriteValue(value);
}
void Game_MemoryStream::WriteBool(bool value) {
    WriteValue<uint8_t>(value ? 1 : 0);
}

void Game_MemoryStream::WriteUTF8String(std::string_view text) {
    // Checked before anything is written, as the cast below keeps only 16 bits and would store
    // 65,536 as 0. The limit counts bytes, not characters.
    if (text.size() > kMaxStringBytes)
        throw std::length_error("字符串超出了最大限制");
    WriteUShort(static_cast<uint16_t>(text.size()));
    WriteRaw(text.data(), text.size());
}
