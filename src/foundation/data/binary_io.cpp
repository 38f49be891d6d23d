/*
 * Implements the reader and writer for little-endian binary data and the compact encodings built
 * on them. The reader holds a view of what is left and shortens it with each read, while the
 * writer appends to a byte buffer. Strings and float arrays begin with a varint count, which
 * passes through CheckedCount before it is used. Values carry no type tags, so they must be read
 * in the order they were written.
 */
#include "foundation/data/binary_io.h"

#include <stdexcept>

#include "foundation/util/number_cast.h"

namespace halvek {
namespace {

constexpr int VARINT_GROUP_BITS = 7;
constexpr std::uint8_t VARINT_MORE = 0x80;
constexpr std::uint8_t VARINT_GROUP = 0x7F;
constexpr float CHANNEL_OF_BYTE = 0.00392157f;

} // namespace

std::string BinaryReader::ReadString() {
    return std::string(TextOf(ReadBytes(CheckedCount(BinaryIOExtensions::Read7BitEncodedInt(*this)))));
}

ByteView BinaryReader::ReadBytes(std::size_t count) {
    if (count > _rest.size()) throw std::runtime_error("Unable to read beyond the end of the data.");
    // The view moves on and the bytes cut from its front are returned without a copy, so they live
    // only as long as the caller's data. A failed read leaves the position unchanged.
    return std::exchange(_rest, _rest.subspan(count)).first(count);
}

std::size_t BinaryReader::CheckedCount(std::int32_t count, std::size_t bytesEach) const {
    // Dividing what is left avoids a product that could overflow: with 10 bytes left and 4 for
    // each item, a count of 2 passes and 3 throws.
    if (count < 0 || static_cast<std::size_t>(count) > _rest.size() / bytesEach) {
        throw std::runtime_error("A count exceeds the data that is left.");
    }
    return static_cast<std::size_t>(count);
}

void BinaryWriter::WriteString(std::string_view text) {
    BinaryIOExtensions::Write7BitEncodedInt(*this, static_cast<std::int32_t>(text.size()));
    WriteBytes(BytesOf(text));
}

void BinaryWriter::WriteBytes(ByteView bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

namespace BinaryIOExtensions {

void Write7BitEncodedInt(BinaryWriter& writer, std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    // 300 is written as 0xAC 0x02: its low seven bits, 0x2C, with the high bit set, then the
    // remaining 2. The unsigned copy lets the loop end for negative numbers, which take five
    // bytes.
    for (; bits >= VARINT_MORE; bits >>= VARINT_GROUP_BITS) {
        writer.Write(static_cast<std::uint8_t>(bits | VARINT_MORE));
    }
    writer.Write(static_cast<std::uint8_t>(bits));
}

std::int32_t Read7BitEncodedInt(BinaryReader& reader) {
    std::uint32_t bits = 0;
    // The shifts run 0, 7, 14, 21 and 28, so a fifth byte that still announces another ends in the
    // throw.
    for (int shift = 0; shift < 32; shift += VARINT_GROUP_BITS) {
        const auto byte = reader.Read<std::uint8_t>();
        bits |= static_cast<std::uint32_t>(byte & VARINT_GROUP) << shift;
        if (!(byte & VARINT_MORE)) return static_cast<std::int32_t>(bits);
    }
    throw std::runtime_error("Too many bytes in what should have been a 7 bit encoded Int32.");
}

void WriteZigZag7BitEncodedInt(BinaryWriter& writer, std::int32_t value) {
    // The right shift gives all ones for a negative number and zero otherwise, so 0, -1, 1, -2
    // become 0, 1, 2, 3.
    Write7BitEncodedInt(writer, (value << 1) ^ (value >> 31));
}

std::int32_t ReadZigZag7BitEncodedInt(BinaryReader& reader) {
    const auto bits = static_cast<std::uint32_t>(Read7BitEncodedInt(reader));
    return static_cast<std::int32_t>((bits >> 1) ^ (0u - (bits & 1u)));
}

void WriteFloats(BinaryWriter& writer, std::span<const float> values) {
    Write7BitEncodedInt(writer, static_cast<std::int32_t>(values.size()));
    for (const float value : values) writer.Write(value);
}

std::vector<float> ReadFloats(BinaryReader& reader) {
    std::vector<float> values(reader.CheckedCount(Read7BitEncodedInt(reader), sizeof(float)));
    for (float& value : values) value = reader.Read<float>();
    return values;
}

void WriteColor(BinaryWriter& writer, float r, float g, float b, float a) {
    for (const float channel : {r, g, b, a}) writer.Write(NumberCast<std::uint8_t>(channel * 255.0f));
}

void ReadColor(BinaryReader& reader, float& r, float& g, float& b, float& a) {
    for (float* channel : {&r, &g, &b, &a}) *channel = reader.Read<std::uint8_t>() * CHANNEL_OF_BYTE;
}

void WriteNullString(BinaryWriter& writer, std::optional<std::string_view> text) {
    writer.WriteString(text.value_or(""));
}

std::optional<std::string> ReadNullString(BinaryReader& reader) {
    std::string text = reader.ReadString();
    if (text.empty()) return std::nullopt;
    return text;
}

} // namespace BinaryIOExtensions
} // namespace halvek
