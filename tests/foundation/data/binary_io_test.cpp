/*
 * Pins down the bytes of the compact number, colour and string encodings, reads them back in the
 * order written, and checks how damaged counts and file sizes are handled.
 */
#include "foundation/data/binary_io.h"

#include <gtest/gtest.h>

#include "foundation/data/util_file.h"

namespace halvek {
namespace {

using namespace BinaryIOExtensions;

TEST(BinaryIO, WritesAndReadsTheCompactEncodings) {
    BinaryWriter writer;
    Write7BitEncodedInt(writer, 300);
    Write7BitEncodedInt(writer, -1);
    WriteZigZag7BitEncodedInt(writer, -2);
    WriteZigZag7BitEncodedInt(writer, INT32_MIN);
    WriteColor(writer, 1, 0.5f, 0, 2);
    WriteNullString(writer, "");
    WriteNullString(writer, "A");
    // 300 splits into 44 with the continuation bit, 0xAC, and 2. Zigzag turns -2 into 3. Colour
    // parts are cut to a byte, not clamped: 0.5 gives 127, and 2 gives 510, which wraps to 254.
    EXPECT_EQ(writer.Written(), (Bytes{0xAC, 2,   255, 255, 255, 255, 15,  3, 255, 255,
                                       255,  255, 15,  255, 127, 0,   254, 0, 1,   'A'}));

    BinaryReader reader(writer.Written());
    EXPECT_EQ(Read7BitEncodedInt(reader), 300);
    EXPECT_EQ(Read7BitEncodedInt(reader), -1);
    EXPECT_EQ(ReadZigZag7BitEncodedInt(reader), -2);
    EXPECT_EQ(ReadZigZag7BitEncodedInt(reader), INT32_MIN);
    float r, g, b, a;
    ReadColor(reader, r, g, b, a);
    EXPECT_EQ(r, 1.0000002f);
    EXPECT_EQ(ReadNullString(reader), std::nullopt);
    EXPECT_EQ(ReadNullString(reader), "A");
}

TEST(BinaryIO, RefusesCountsThatTheDataCannotHold) {
    // In turn: the largest count, -1, two items with one byte left, and a number that never ends.
    for (const Bytes& bytes :
         {Bytes{255, 255, 255, 255, 7}, Bytes{255, 255, 255, 255, 15}, Bytes{2, 0}, Bytes(6, 0x80)}) {
        BinaryReader floats(bytes), text(bytes);
        EXPECT_THROW(ReadFloats(floats), std::runtime_error);
        EXPECT_THROW(text.ReadString(), std::runtime_error);
    }
}

TEST(UtilFile, NamesSizesInTheirUnit) {
    EXPECT_EQ(UtilFile::FileLengthToString(1023), "1023 Bytes");
    EXPECT_EQ(UtilFile::FileLengthToString(1536), "1.5 KB");
    EXPECT_EQ(UtilFile::FileLengthToString(1 << 30), "1 GB");
}

} // namespace
} // namespace halvek
