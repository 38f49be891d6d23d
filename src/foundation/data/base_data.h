#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "foundation/events/event_ex.h"

namespace halvek {

/// The base of a process-long store of values by key, which a derived class fills with a loader of its own.
template <class TKey, class TValue>
class BaseData {
public:
    using Loader = EventEx::Check<bool, const std::string&>;

    static OrderedMap<TKey, std::shared_ptr<TValue>>& dictionary() {
        static OrderedMap<TKey, std::shared_ptr<TValue>> s_dicData;
        return s_dicData;
    }

    static std::shared_ptr<TValue> GetData(const TKey& newKey) { return dictionary().Get(newKey); }

protected:
    /// False without a loader.
    static bool LoadData(const std::string& szData, const Loader& dataLoader) { return dataLoader(szData); }

private:
    static inline EventEx::TypeCheck<bool, const std::string&> s_dataLoader;
};

template <class T>
concept ILevelData = requires(const T& entry) {
    { entry.level() } -> std::same_as<int>;
};

/// Entries in rising order, each of which serves the levels below its own.
template <ILevelData T>
struct LevelData {
    /// The last entry also serves every level from its own up. Null when there are none.
    std::shared_ptr<T> GetData(int level) const {
        for (const std::shared_ptr<T>& entry : m_data) {
            if (entry->level() > level) return entry;
        }
        return m_data.empty() ? nullptr : m_data.back();
    }

    std::vector<std::shared_ptr<T>> m_data;
};

} // namespace halvek
