#pragma once

#include "engine/reflect/fields.h"
#include "foundation/data/table_data.h"

namespace halvek {

/// A row of a balance table, whose id is its member `Key`.
template <class Row>
struct KeyedRow : TableData<int, Row> {
    int Id() const override { return Key; }
    void SetId(int id) override { Key = id; }

    int Key = 0;
};

/// A row of a content table, whose id is its member "Id".
template <class Row>
struct EntityRow : TableData<int, Row> {
    int Id() const override { return _Id; }
    void SetId(int id) override { _Id = id; }

protected:
    int _Id = 0;
};

} // namespace halvek
