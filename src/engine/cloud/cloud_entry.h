#pragma once

#include "engine/cloud/cloud_store.h"
#include "engine/time/date_time.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace halvek {

/// Which copy of an entry wins when the device's and the cloud's differ.
enum class ConflictRule { Latest = 0, Highest = 1, Lowest = 2 };

/// What the service knows of one entry of the saved game.
struct CloudRecord {
    std::string key;
    ConflictRule rule;
    CloudScalar value;
    bool (*canHold)(const CloudScalar&);
    /// Set on this device since the last save. Otherwise the cloud's copy wins under any rule.
    bool isWritten = false;

    /// Makes the record part of the saved game for as long as it lives.
    static std::shared_ptr<CloudRecord> Join(CloudRecord record);
};

/// A typed entry of the saved game: int, int64, float, double, bool, date or text.
template <class T>
class CloudEntry {
public:
    CloudEntry(std::string key, ConflictRule rule, const T& value, T defaultValue)
        : _record(CloudRecord::Join({std::move(key), rule, ToScalar(value), &CanHold})),
          _defaultValue(std::move(defaultValue)) {}

    const std::string& Key() const { return _record->key; }
    const T& DefaultValue() const { return _defaultValue; }
    T Value() const { return static_cast<T>(std::get<Stored>(_record->value)); }

    void SetValue(const T& value) {
        _record->value = ToScalar(value);
        _record->isWritten = true;
    }

private:
    static constexpr bool kIsDate = std::is_same_v<T, DateTime>;
    static constexpr bool kIsInt = std::is_same_v<T, int>;
    using Stored = std::conditional_t<kIsDate || kIsInt, std::int64_t,
                                      std::conditional_t<std::is_same_v<T, float>, double, T>>;

    static CloudScalar ToScalar(const T& value) {
        if constexpr (kIsDate) {
            return value.Ticks();
        } else {
            return Stored(value);
        }
    }

    static bool CanHold(const CloudScalar& scalar) {
        const Stored* stored = std::get_if<Stored>(&scalar);
        if constexpr (kIsDate) return stored && *stored >= 0 && *stored <= DateTime::MaxTicks;
        if constexpr (kIsInt) return stored && std::in_range<int>(*stored);
        return stored != nullptr;
    }

    std::shared_ptr<CloudRecord> _record;
    T _defaultValue;
};

} // namespace halvek
