#pragma once

#include "framework/cloud/cloud_data.h"

namespace halvek {

/// One saved dictionary of mission records, in the order in which they were made. It reads as empty, and
/// makes no records, until it has been loaded.
template <class Record>
class MissionBook {
public:
    using Pointer = std::shared_ptr<Record>;
    using Records = OrderedMap<int, Pointer>;

    explicit MissionBook(std::string key)
        : _saved(std::move(key), ConflictRule::Latest, std::make_shared<Records>(),
                 std::make_shared<Records>()) {}

    const Records& records() const {
        static const Records kNone;
        return _saved.value() ? *_saved.value() : kNone;
    }

    Pointer Find(int id) const { return records().Get(id); }

    /// `start` is what `Record::Create` takes after the id.
    Pointer FindOrCreate(int id, auto start) {
        if (Pointer found = Find(id); found || !_saved.value()) return found;
        const Pointer made = Record::Create(id, start);
        _saved.value()->insert_or_assign(id, made);
        return made;
    }

    int CountComplete() const {
        return static_cast<int>(std::ranges::count_if(
            records(), [](const auto& entry) { return entry.second && entry.second->isComplete(); }));
    }

    void Remove(int id) { _saved.value()->erase(id); }
    void SaveLocal() { _saved.SaveLocal(); }

private:
    CloudData<Records> _saved;
};

} // namespace halvek
