#pragma once

#include <mutex>

#include "engine/reflect/fields.h"
#include "foundation/values/masked.h"
#include "foundation/values/observable.h"

namespace halvek {

/// The value operations of an observable `T`.
template <class Holder, class T>
concept IObservableType = requires(Holder& holder, T value) {
    { holder.Value() } -> std::same_as<T>;
    { holder.PreValue() } -> std::same_as<T>;
    holder.SetValue(value);
    holder.ResetPrevalue();
};

/// A number or flag that screens watch. It remembers the value before the last change, and holds the current
/// one as an `EncT`: plain, or masked.
///
///     gold.AddObserver({this, &GoldLabel::OnGold}, true);
///     void GoldLabel::OnGold(const ObEncLong& gold);
template <class T, class EncT = T>
requires std::same_as<EncT, T> || IEncryptor<EncT, T>
class ObservableType final : public Observable<ObservableType<T, EncT>> {
public:
    static void Describe(Fields<ObservableType>& fields) requires std::is_arithmetic_v<T> {
        HALVEK_FIELDS(fields, preValue, curValue);
    }
    void OnAfterRead() { this->OnChanged(); }

    constexpr ObservableType() = default;
    constexpr ObservableType(T initValue) : curValue(initValue) {}

    T Value() const { return curValue; }
    /// Zero until the first change.
    T PreValue() const { return preValue; }

    /// Observers run before this returns, under a lock that they may take again.
    void SetValue(T newValue) {
        const std::lock_guard lock(thisLock);
        if (Equals(newValue)) return;
        preValue = Value();
        curValue = newValue;
        this->OnChanged();
    }

    void ResetPrevalue() { preValue = Value(); }

    bool Equals(T newValue) const { return newValue == Value(); }
    std::string ToString(std::string_view format = {}) const { return FormatValue(Value(), format); }

    operator T() const { return Value(); }

    template <class Number>
    requires std::is_arithmetic_v<Number>
    explicit operator Number() const { return NumberCast<Number>(Value()); }

    /// Counting is in place, so the postfix forms too give the observable, already counted.
    ObservableType& operator++() {
        SetValue(WrappingAdd<T>(Value(), 1));
        return *this;
    }
    ObservableType& operator--() {
        SetValue(WrappingSubtract<T>(Value(), 1));
        return *this;
    }
    ObservableType& operator++(int) { return ++*this; }
    ObservableType& operator--(int) { return --*this; }

private:
    T preValue{};
    EncT curValue{};
    std::recursive_mutex thisLock;
};

using ObBool = ObservableType<bool>;
using ObByte = ObservableType<std::uint8_t>;
using ObSByte = ObservableType<std::int8_t>;
using ObChar = ObservableType<char16_t>;
using ObShort = ObservableType<std::int16_t>;
using ObUShort = ObservableType<std::uint16_t>;
using ObInt = ObservableType<std::int32_t>;
using ObUInt = ObservableType<std::uint32_t>;
using ObLong = ObservableType<std::int64_t>;
using ObULong = ObservableType<std::uint64_t>;
using ObFloat = ObservableType<float>;
using ObDouble = ObservableType<double>;
using ObDecimal = ObservableType<Decimal>;

using ObEncBool = ObservableType<bool, EncBool>;
using ObEncByte = ObservableType<std::uint8_t, EncByte>;
using ObEncSByte = ObservableType<std::int8_t, EncSByte>;
using ObEncChar = ObservableType<char16_t, EncChar>;
using ObEncShort = ObservableType<std::int16_t, EncShort>;
using ObEncUShort = ObservableType<std::uint16_t, EncUShort>;
using ObEncInt = ObservableType<std::int32_t, EncInt>;
using ObEncUInt = ObservableType<std::uint32_t, EncUInt>;
using ObEncLong = ObservableType<std::int64_t, EncLong>;
using ObEncULong = ObservableType<std::uint64_t, EncULong>;
using ObEncFloat = ObservableType<float, EncFloat>;
using ObEncDouble = ObservableType<double, EncDouble>;
using ObEncDecimal = ObservableType<Decimal, EncDecimal>;

} // namespace halvek
