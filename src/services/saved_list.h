#pragma once

#include <algorithm>

#include "framework/cloud/cloud_data.h"

namespace halvek {

/// A cloud-saved list of what a player has had and may not have again. Unset, it reads as empty.
template <class T>
class SavedList {
public:
    explicit SavedList(std::string key)
        : _data(std::move(key), ConflictRule::Latest, {}, std::make_shared<std::vector<T>>()) {}

    bool isLoaded() const { return _data.isLoaded(); }

    const std::vector<T>& items() const {
        static const std::vector<T> kNone;
        return _data.value() ? *_data.value() : kNone;
    }
    bool Contains(const T& item) const { return std::ranges::count(items(), item) > 0; }

    /// Also writes the local copy.
    void Append(T item) {
        Add(std::move(item));
        SaveLocal();
    }
    /// Leaves the local copy to a later `SaveLocal`, so that many can be written at once: each write stores
    /// the whole list.
    void Add(T item) {
        if (!_data.value()) _data.Assign(std::make_shared<std::vector<T>>());
        _data.value()->push_back(std::move(item));
    }
    void SaveLocal() { _data.SaveLocal(); }

private:
    CloudData<std::vector<T>> _data;
};

} // namespace halvek
