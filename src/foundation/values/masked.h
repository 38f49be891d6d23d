#pragma once

#include <array>
#include <bit>

#include "engine/core/format.h"
#include "engine/reflect/json_form.h"
#include "foundation/util/number_cast.h"
#include "foundation/values/decimal.h"

namespace halvek {

/// Holds the key that numbers are masked with in this process.
class EncryptManager {
public:
    static constexpr std::int64_t Key() {
        // A static value is masked by the compiler, before there is a clock to ask.
        return std::is_constant_evaluated() ? COMPILE_TIME_KEY : ProcessKey();
    }

private:
    static constexpr std::int64_t COMPILE_TIME_KEY = 0x2545'F491'4F6C'DD1D;

    static std::int64_t ProcessKey() {
        static const std::int64_t key = ReadLocalTicks();
        return key;
    }
    static std::int64_t ReadLocalTicks();
};

/// A holder that keeps a `T` in some disguise.
template <class Holder, class T>
concept IEncryptor = requires(Holder holder, T value) {
    { holder.ToSystemType() } -> std::same_as<T>;
    holder.SetValue(value);
};

/// Negative, zero or positive. NaN comes before every number.
template <class T>
constexpr int CompareValues(const T& a, const T& b) {
    if (a == b) return 0;
    if (a != a) return b != b ? 0 : -1;
    return a < b ? -1 : 1;
}

/// A number that lies in memory only XORed with a key, out of reach of a search for its value, and otherwise
/// behaves as the plain one. Each value keeps the key it was masked with; one that was never set reads as 0.
template <class T>
class Masked {
public:
    constexpr Masked() = default;
    constexpr Masked(T initValue) { Encrypt(initValue); }

    constexpr T Value() const { return Decrypt(); }
    constexpr void SetValue(T value) { Encrypt(value); }
    constexpr T ToSystemType() const { return Decrypt(); }
    constexpr operator T() const { return Decrypt(); }

    constexpr void Encrypt(T value) {
        encKey = static_cast<Word>(std::same_as<T, bool> ? EncryptManager::Key() & 1 : EncryptManager::Key());
        encValue = Toggled(std::bit_cast<Words>(value));
    }
    constexpr T Decrypt() const { return std::bit_cast<T>(Toggled(encValue)); }

    /// Integers wrap at their bounds.
    constexpr Masked& operator+=(T amount) { return *this = WrappingAdd(Value(), amount); }
    constexpr Masked& operator-=(T amount) { return *this = WrappingSubtract(Value(), amount); }
    constexpr Masked& operator*=(T factor) { return *this = static_cast<T>(Value() * factor); }
    constexpr Masked& operator/=(T divisor) { return *this = static_cast<T>(Value() / divisor); }
    constexpr Masked& operator++() { return *this += 1; }
    constexpr Masked& operator--() { return *this -= 1; }
    constexpr Masked operator++(int) { return std::exchange(*this, WrappingAdd<T>(Value(), 1)); }
    constexpr Masked operator--(int) { return std::exchange(*this, WrappingSubtract<T>(Value(), 1)); }

    constexpr int CompareTo(const Masked& other) const { return CompareValues(Value(), other.Value()); }
    constexpr bool Equals(const Masked& other) const { return Value() == other.Value(); }
    std::size_t GetHashCode() const { return std::hash<T>()(Value()); }
    std::string ToString(std::string_view format = {}) const { return FormatValue(Value(), format); }

private:
    using Word = std::conditional_t<
        sizeof(T) == 1, std::uint8_t,
        std::conditional_t<sizeof(T) == 2, std::uint16_t,
                           std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
    using Words = std::array<Word, sizeof(T) / sizeof(Word)>;

    constexpr Words Toggled(Words words) const {
        for (Word& word : words) word ^= encKey;
        return words;
    }

    Word encKey = 0;
    Words encValue{};
};

using EncBool = Masked<bool>;
using EncByte = Masked<std::uint8_t>;
using EncSByte = Masked<std::int8_t>;
using EncChar = Masked<char16_t>;
using EncShort = Masked<std::int16_t>;
using EncUShort = Masked<std::uint16_t>;
using EncInt = Masked<std::int32_t>;
using EncUInt = Masked<std::uint32_t>;
using EncLong = Masked<std::int64_t>;
using EncULong = Masked<std::uint64_t>;
using EncFloat = Masked<float>;
using EncDouble = Masked<double>;
using EncDecimal = Masked<Decimal>;

/// Stored plain, as {"camValue": 42}. Content may also write the bare number.
template <class T>
requires std::is_arithmetic_v<T>
struct JsonForm<Masked<T>> {
    static void Read(Masked<T>& masked, const Json& json, JsonReader& reader) {
        T camValue{};
        reader.Read(camValue, json.IsObject() ? json["camValue"] : json);
        masked = camValue;
    }
    static Json Write(const Masked<T>& masked) { return Json::Members{{"camValue", masked.Value()}}; }
};

} // namespace halvek
