#pragma once

#include <algorithm>
#include <ranges>
#include <span>
#include <vector>

namespace halvek {

struct SkeletonData;

/// Thins animations by dropping each key whose values equal those of both its neighbours.
class SkeletonLesser {
public:
    static void LessAnimation(SkeletonData& data);

    /// A lazy view of `values` without the groups of `granuality` elements whose numbers are in the ascending
    /// `removeIndexes`. The first group has the number -`indexOffset`. Both arguments must outlive the view.
    template <class T>
    static auto RemoveElements(const std::vector<T>& values, std::span<const int> removeIndexes,
                               int granuality, int indexOffset) {
        return values | std::views::filter([=, first = values.data()](const T& value) {
                   const int group = static_cast<int>(&value - first) / granuality - indexOffset;
                   return !std::ranges::binary_search(removeIndexes, group);
               });
    }
};

} // namespace halvek
