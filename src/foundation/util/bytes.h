/*
 * Views text as bytes and bytes as text without copying, and packs and splits integers by shifts.
 * The views own nothing, so the viewed data must outlive them.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace halvek {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view TextOf(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Packing of bytes into words and of words into 32-bit integers.
namespace UtilBytes {

constexpr std::int32_t MakeLong(std::int16_t lowPart, std::int16_t highPart) {
    // The cast stops a negative low part from spreading its sign over the high one: MakeLong(-1,
    // 2) is 0x2FFFF, where without it the result would be -1.
    return highPart << 16 | static_cast<std::uint16_t>(lowPart);
}
constexpr std::int16_t LoWord(std::int32_t dword) {
    return static_cast<std::int16_t>(dword);
}
constexpr std::int16_t HiWord(std::int32_t dword) {
    return static_cast<std::int16_t>(dword >> 16);
}

constexpr std::int16_t MakeWord(std::uint8_t lowPart, std::uint8_t highPart) {
    return static_cast<std::int16_t>(lowPart | highPart << 8);
}
constexpr std::uint8_t LoByte(std::int16_t word) {
    return static_cast<std::uint8_t>(word);
}
constexpr std::uint8_t HiByte(std::int16_t word) {
    // The shift copies the sign downwards, but narrowing keeps just the wanted 8 bits.
    return static_cast<std::uint8_t>(word >> 8);
}

} // namespace UtilBytes
} // namespace halvek
