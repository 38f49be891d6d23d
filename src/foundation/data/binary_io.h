#pragma once

#include <bit>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/util/bytes.h"

namespace halvek {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory.");

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

/// Reads little-endian values from bytes that the caller keeps alive. Reading past the end throws.
class BinaryReader {
public:
    explicit BinaryReader(ByteView bytes) : _rest(bytes) {}
    explicit BinaryReader(std::string_view bytes) : _rest(BytesOf(bytes)) {}

    template <Arithmetic T>
    T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return Read<std::uint8_t>() != 0;
        } else {
            T value;
            std::memcpy(&value, ReadBytes(sizeof(T)).data(), sizeof(T));
            return value;
        }
    }

    /// A varint byte count and that many bytes.
    std::string ReadString();
    ByteView ReadBytes(std::size_t count);

    /// Vouches for a count read from the data before anything is allocated for it: throws unless that many
    /// items of at least `bytesEach` can still follow.
    std::size_t CheckedCount(std::int32_t count, std::size_t bytesEach = 1) const;

    std::size_t Remaining() const { return _rest.size(); }

private:
    ByteView _rest;
};

/// Collects little-endian values as bytes.
class BinaryWriter {
public:
    template <Arithmetic T>
    void Write(T value) {
        WriteBytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof(T)});
    }

    void WriteString(std::string_view text);
    void WriteBytes(ByteView bytes);

    const Bytes& Written() const { return _bytes; }
    Bytes Take() { return std::exchange(_bytes, {}); }

private:
    Bytes _bytes;
};

/// The compact encodings of the game's own binary files.
namespace BinaryIOExtensions {

/// Seven bits a byte, lowest first; the high bit says that another byte follows.
void Write7BitEncodedInt(BinaryWriter& writer, std::int32_t value);
std::int32_t Read7BitEncodedInt(BinaryReader& reader);

/// A varint that keeps small negative numbers short.
void WriteZigZag7BitEncodedInt(BinaryWriter& writer, std::int32_t value);
std::int32_t ReadZigZag7BitEncodedInt(BinaryReader& reader);

void WriteFloats(BinaryWriter& writer, std::span<const float> values);
std::vector<float> ReadFloats(BinaryReader& reader);

/// One byte a channel. A full channel reads back a hair above 1.
void WriteColor(BinaryWriter& writer, float r, float g, float b, float a);
void ReadColor(BinaryReader& reader, float& r, float& g, float& b, float& a);

/// No text and the empty text are stored alike, and both read back as none.
void WriteNullString(BinaryWriter& writer, std::optional<std::string_view> text);
std::optional<std::string> ReadNullString(BinaryReader& reader);

} // namespace BinaryIOExtensions
} // namespace halvek
