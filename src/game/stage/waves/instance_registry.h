#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace halvek {

/// Handles by instance id. They lie side by side in ascending order of id, since the whole list is walked far
/// more often than it changes; ids only grow, so adding is an append.
template <class Handle>
class InstanceRegistry {
public:
    const std::vector<Handle>& Values() const { return _values; }
    bool empty() const { return _ids.empty(); }

    /// An empty handle when there is none.
    Handle Get(std::int64_t id) const {
        const std::size_t place = PlaceOf(id);
        return Holds(place, id) ? _values[place] : Handle();
    }

    void Set(std::int64_t id, Handle value) {
        const std::size_t place = PlaceOf(id);
        if (Holds(place, id)) {
            _values[place] = std::move(value);
            return;
        }
        _ids.insert(_ids.begin() + place, id);
        _values.insert(_values.begin() + place, std::move(value));
    }

    void Remove(std::int64_t id) {
        const std::size_t place = PlaceOf(id);
        if (!Holds(place, id)) return;
        _ids.erase(_ids.begin() + place);
        _values.erase(_values.begin() + place);
    }

    void Clear() {
        _ids.clear();
        _values.clear();
    }

private:
    std::size_t PlaceOf(std::int64_t id) const { return std::ranges::lower_bound(_ids, id) - _ids.begin(); }
    bool Holds(std::size_t place, std::int64_t id) const { return place < _ids.size() && _ids[place] == id; }

    std::vector<std::int64_t> _ids;
    std::vector<Handle> _values;
};

} // namespace halvek
