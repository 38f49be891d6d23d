#pragma once

#include "foundation/data/json_asset_helper.h"
#include "foundation/util/collection_extensions.h"
#include "foundation/util/debug.h"

namespace halvek {

namespace Table {

/// The value under a key, or the default.
template <class Map>
typename Map::mapped_type TryGet(const Map& source, const typename Map::key_type& argKey) {
    return DictionaryExtensions::SafeGetAt(source, argKey);
}

template <class Map>
typename Map::mapped_type TryGet(const Map* source, const typename Map::key_type& argKey) {
    return source ? TryGet(*source, argKey) : typename Map::mapped_type();
}

} // namespace Table

/// The base of a row class `TValue`, and the one table of its rows, which is a JSON array in a text asset.
/// Rows are shared, so whoever holds one keeps it through a reload.
template <class TKey, class TValue>
class TableData {
public:
    using Rows = OrderedMap<TKey, std::shared_ptr<TValue>>;

    virtual ~TableData() = default;

    virtual TKey Id() const = 0;
    virtual void SetId(TKey id) = 0;

    /// Whether the last `Load` got to its end.
    static inline bool isLoaded = false;

    /// A file that is missing or damaged leaves the table empty. A null row, or one without its text id,
    /// throws. A later row replaces an earlier one of the same id, in that one's place.
    static void Load(const std::string& argPath) {
        isLoaded = false;
        Table().clear();
        const auto rows = JsonAssetHelper::LoadFromJson<std::vector<std::shared_ptr<TValue>>>(argPath);
        if (!rows) {
            Debug::LogErrorFormat("TableData.Load({0}) is failed!", argPath);
            return;
        }
        for (const std::shared_ptr<TValue>& row : *rows) {
            if (!HasId(row.get())) throw JsonError(argPath + ": a row is null or has no id");
            Table().insert_or_assign(static_cast<const TableData&>(*row).Id(), row);
        }
        isLoaded = true;
    }

    /// Null when there is no such row.
    static std::shared_ptr<TValue> GetData(const TKey& argId) { return Table().Get(argId); }

    /// The live table, in the order of the file.
    static Rows& Table() {
        static Rows s_dicTable;
        return s_dicTable;
    }

private:
    static bool HasId(const TableData* row) {
        return row && (std::is_integral_v<TKey> || row->Id() != TKey());
    }
};

} // namespace halvek
