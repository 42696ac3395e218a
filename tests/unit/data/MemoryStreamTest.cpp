/*
 * Checks a byte stream that writes fixed-width numbers and length-prefixed UTF-8 texts and reads
 * them back. The bytes carry no type marks, so reads have to follow the order of the writes. The
 * two ends treat trouble differently: reading too far yields zeros or a shortened text, while
 * writing a text that is too long throws.
 */
#include "data/Game_MemoryStream.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace {

TEST(Game_MemoryStream, WritesLittleEndianAndReadsEveryWidthBack) {
    Game_MemoryStream out;
    out.WriteShort(-2);
    out.WriteUShort(0xBEEF);
    out.WriteInt(std::numeric_limits<int32_t>::min());
    out.WriteUInt(0xDEADBEEF);
    out.WriteLong(-5000000000LL);
    out.WriteULong(0x0123456789ABCDEFULL);
    out.WriteFloat(1.5f);
    out.WriteDouble(-2.25);
    out.WriteBool(true);
    out.WriteBool(false);
    out.WriteUTF8String("星褶");
    out.WriteUTF8String("");
    const auto& bytes = out.Bytes();
    // The terms before the parentheses add up to 42, so the first text's two-byte length sits at
    // offsets 42 and 43, and the whole stream is 52 bytes. The ASSERT keeps the indexing below in
    // range.
    ASSERT_EQ(bytes.size(), 2u + 2 + 4 + 4 + 8 + 8 + 4 + 8 + 1 + 1 + (2 + 6) + 2);
    EXPECT_EQ(bytes[0], 0xFE);  // -2, low byte first
    EXPECT_EQ(bytes[2], 0xEF);
    EXPECT_EQ(bytes[3], 0xBE);
    EXPECT_EQ(bytes[42], 0x06);  // length prefix of the six UTF-8 bytes
    EXPECT_EQ(bytes[43], 0x00);

    Game_MemoryStream in(bytes);
    EXPECT_EQ(in.ReadShort(), -2);
    EXPECT_EQ(in.ReadUShort(), 0xBEEF);
    EXPECT_EQ(in.ReadInt(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(in.ReadUInt(), 0xDEADBEEFu);
    EXPECT_EQ(in.ReadLong(), -5000000000LL);
    EXPECT_EQ(in.ReadULong(), 0x0123456789ABCDEFULL);
    EXPECT_EQ(in.ReadFloat(), 1.5f);
    EXPECT_EQ(in.ReadDouble(), -2.25);
    EXPECT_TRUE(in.ReadBool());
    EXPECT_FALSE(in.ReadBool());
    EXPECT_EQ(in.ReadUTF8String(), "星褶");
    EXPECT_EQ(in.ReadUTF8String(), "");
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(Game_MemoryStream, ReadsPastTheEndYieldZeroForTheMissingPart) {
    // The short takes 0x34 as its low and 0x12 as its high byte, which leaves 0x78 as the lowest
    // byte of the int.
    Game_MemoryStream in(std::vector<uint8_t>{0x34, 0x12, 0x78});
    EXPECT_EQ(in.ReadShort(), 0x1234);
    EXPECT_EQ(in.ReadInt(), 0x78);  // one byte present, three missing
    EXPECT_EQ(in.ReadLong(), 0);
    EXPECT_FALSE(in.ReadBool());
    EXPECT_EQ(in.ReadUTF8String(), "");
    EXPECT_EQ(in.ReadDouble(), 0.0);

    // A string whose length runs past the end gives the bytes that are there.
    Game_MemoryStream cut(std::vector<uint8_t>{5, 0, 'a', 'b'});
    EXPECT_EQ(cut.ReadUTF8String(), "ab");
}

TEST(Game_MemoryStream, BoolIsTrueOnlyForTheByteOne) {
    // Any nonzero byte other than 1 must read as false, unlike a C++ conversion to bool.
    Game_MemoryStream in(std::vector<uint8_t>{1, 0, 2, 0xFF});
    EXPECT_TRUE(in.ReadBool());
    EXPECT_FALSE(in.ReadBool());
    EXPECT_FALSE(in.ReadBool());
    EXPECT_FALSE(in.ReadBool());
}

TEST(Game_MemoryStream, RefusesAStringOf65536BytesAndWritesNothing) {
    Game_MemoryStream out;
    out.WriteUTF8String(std::string(65535, 'x'));
    // 65,535 is the largest length two bytes can hold, and the prefix adds two. The same total
    // after the refused write shows that no stray prefix was left behind.
    EXPECT_EQ(out.Length(), 65537u);
    try {
        out.WriteUTF8String(std::string(65536, 'y'));
        FAIL() << "a 65,536-byte string was written";
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "字符串超出了最大限制");
    }
    EXPECT_EQ(out.Length(), 65537u);
}

}  // namespace
