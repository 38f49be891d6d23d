#pragma once

#include "engine/reflect/fields.h"
#include "foundation/data/json_asset_helper.h"
#include "foundation/util/debug.h"

namespace halvek {

/// Reads a file of rows into a map by one of their members; a later row replaces an earlier one. The map is
/// empty when the file is missing or unreadable.
template <class Row>
OrderedMap<int, std::shared_ptr<Row>> ReadRows(const std::string& path, int Row::*key) {
    OrderedMap<int, std::shared_ptr<Row>> table;
    const auto rows = JsonAssetHelper::LoadFromJson<std::vector<std::shared_ptr<Row>>>(path);
    if (!rows) {
        DebugEmpty::LogErrorFormat("{0}.Load() is failed!", TypeOf<Row>().name);
        return table;
    }
    for (const std::shared_ptr<Row>& row : *rows) {
        if (row) table.insert_or_assign((*row).*key, row);
    }
    return table;
}

} // namespace halvek
