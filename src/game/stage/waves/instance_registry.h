#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace halvek {

/// Handles by instance id. They lie side by side in ascending order of id, since the whole list is walked far
/// more often than it changes; ids only grow, so adding is an append.
///
/// A removal only marks its place, so that taking one of many bullets out does not move all those after it,
/// and a pooled object that comes back under its old id finds its place still there. The marked places are
/// closed up before the list is next walked, and as soon as they outnumber the rest.
template <class Handle>
class InstanceRegistry {
public:
    const std::vector<Handle>& Values() const {
        CloseUp();
        return _values;
    }
    bool empty() const { return _ids.size() == _removedCount; }

    /// An empty handle when there is none.
    Handle Get(std::int64_t id) const {
        const std::size_t place = PlaceOf(id);
        return Holds(place, id) ? _values[place] : Handle();
    }

    void Set(std::int64_t id, Handle value) {
        const std::size_t place = PlaceOf(id);
        if (place < _ids.size() && _ids[place] == id) {
            if (_removed[place]) {
                _removed[place] = false;
                --_removedCount;
            }
            _values[place] = std::move(value);
            return;
        }
        _ids.insert(_ids.begin() + place, id);
        _values.insert(_values.begin() + place, std::move(value));
        _removed.insert(_removed.begin() + place, false);
    }

    void Remove(std::int64_t id) {
        const std::size_t place = PlaceOf(id);
        if (!Holds(place, id)) return;
        _values[place] = Handle();
        _removed[place] = true;
        ++_removedCount;
        if (_removedCount > _ids.size() - _removedCount + kFewRemoved) CloseUp();
    }

    void Clear() {
        _ids.clear();
        _values.clear();
        _removed.clear();
        _removedCount = 0;
    }

private:
    /// Marked places that may wait for the next walk however short the list.
    static constexpr std::size_t kFewRemoved = 64;

    std::size_t PlaceOf(std::int64_t id) const { return std::ranges::lower_bound(_ids, id) - _ids.begin(); }
    bool Holds(std::size_t place, std::int64_t id) const {
        return place < _ids.size() && _ids[place] == id && !_removed[place];
    }

    /// Drops the marked places, keeping the order of the rest.
    void CloseUp() const {
        if (_removedCount == 0) return;
        std::size_t kept = 0;
        for (std::size_t place = 0; place < _ids.size(); ++place) {
            if (_removed[place]) continue;
            if (kept != place) {
                _ids[kept] = _ids[place];
                _values[kept] = std::move(_values[place]);
            }
            ++kept;
        }
        _ids.resize(kept);
        _values.resize(kept);
        _removed.assign(kept, false);
        _removedCount = 0;
    }

    // Mutable, as closing up changes nothing that a reader can see.
    mutable std::vector<std::int64_t> _ids;
    mutable std::vector<Handle> _values;
    /// Beside `_ids`: whether the place was removed and waits to be closed up.
    mutable std::vector<bool> _removed;
    mutable std::size_t _removedCount = 0;
};

} // namespace halvek
