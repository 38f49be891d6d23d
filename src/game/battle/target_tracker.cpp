#include "game/battle/target_tracker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <type_traits>

namespace halvek {
namespace {

/// Reads the world positions of transforms that most often share their parent, as the monsters in reach do,
/// and looks up the latest change above them once for each run of one parent, not once for each of them.
/// Nothing may move while it is in use.
class SiblingPositions {
public:
    Vector3 Of(const Transform& at) {
        if (const Transform* above = at.parent(); above != _parent) {
            _parent = above;
            _latestAbove = 0;
            for (; above; above = above->parent())
                _latestAbove = std::max(_latestAbove, above->changeCount());
        }
        return at.PositionBelow(_latestAbove);
    }

private:
    /// At the top of the scene nothing lies above, which the first values say.
    const Transform* _parent = nullptr;
    std::uint64_t _latestAbove = 0;
};

} // namespace

void TargetTracker::Describe(Fields<TargetTracker>& fields) {
    HALVEK_FIELDS(fields, NumberOfTargets, TargetLayers, SortingStyle, Range, PerimeterShape,
                  PerimeterPositionOffset);
}

bool TargetTracker::IsUsable() const {
    return enabled() && NumberOfTargets != 0 && !TargetLayers.empty() &&
           PerimeterShape != PerimeterShapes::None;
}

template <class Accept, class Visit>
void TargetTracker::ForEachFound(int maxCount, Accept accept, Visit visit) const {
    const Vector3 center =
        transform().position() + LookRotation(transform().forward()) * PerimeterPositionOffset;
    if (PerimeterShape == PerimeterShapes::Sphere) {
        return CollisionManager::ForEachInCircle(TargetLayers, center.x, center.z, Range.x, maxCount, accept,
                                                 visit);
    }
    CollisionManager::ForEachInBox(TargetLayers, center.x - Range.x, center.z - Range.z, center.x + Range.x,
                                   center.z + Range.z, maxCount, accept, visit);
}

TargetTracker::TargetList TargetTracker::Targets() const {
    if (!IsUsable()) return {};
    TargetList targets;
    ForEachFound(NumberOfTargets, [&](const CollisionInfo& info) {
        targets.push_back(info.Targetable);
        return true;
    });
    if (SortingStyle != SortingStyles::None) Sort(targets);
    if (!OnPostSortEvent.isEmpty()) targets = OnPostSortEvent.Call(targets);
    return targets;
}

bool TargetTracker::AnyTargets() const {
    if (!IsUsable()) return false;
    bool any = false;
    ForEachFound(1, [&](const CollisionInfo&) {
        any = true;
        return false;
    });
    return any;
}

Ref<Targetable> TargetTracker::FirstTarget() const {
    if (!IsUsable()) return {};
    if (!OnPostSortEvent.isEmpty()) {
        const TargetList targets = Targets();
        return targets.empty() ? nullptr : targets.front();
    }
    const CollisionInfo* first = nullptr;
    if (SortingStyle == SortingStyles::None) {
        ForEachFound(NumberOfTargets, [&](const CollisionInfo& info) {
            first = &info;
            return false;
        });
        return first ? first->Targetable : nullptr;
    }

    // A stable sort puts first the earliest of the smallest keys. A key is the root of a square, which never
    // falls as the square grows, so the root is only taken of a square that beats the best one so far. The
    // candidates are weighed as the grid is walked, without copying them out; a distance that is not a number
    // leaves the order to the sort.
    //
    // Most candidates lose to the best one so far, whatever the rest of the filter would say of them, so the
    // filter is taken apart: a living target is weighed first, and only one that could win is asked whether
    // its object is there. Each box found then counts against the budget, wanted or not, so a walk that
    // spends it all may have missed a wanted one, and leaves the answer to the sort.
    //
    // A candidate is scored by its square, turned about for the farthest, so that the lowest score wins
    // either way. No comparison with a score that is not a number holds, so nothing loses to the first
    // candidate before there is one.
    //
    // The sign is handed in as a type, so that the walk for the nearest, the common case, takes no product.
    const Vector3 origin = transform().position();
    SiblingPositions positions;
    const std::size_t budget = CollisionManager::Budget(NumberOfTargets);
    std::size_t found = 0;
    float firstScore = std::numeric_limits<float>::quiet_NaN(), firstKey = 0.0f;
    bool unordered = false;
    const auto weigh = [&](auto sign) __attribute__((always_inline)) {
        ForEachFound(
            NumberOfTargets, [](const CollisionInfo&) { return true; },
            // Kept in the walk, as it is the weighing of every candidate.
            [&](const CollisionInfo& info) __attribute__((always_inline)) {
                ++found;
                const Targetable* candidate = info.Targetable.Get();
                if (!candidate) return true;
                const float square = SqrLength(positions.Of(candidate->transform()) - origin);
                const float score = static_cast<float>(decltype(sign)::value) * square;
                // A candidate that loses is told by one test, and only the rest are asked whether their
                // distance is a number.
                if (score >= firstScore) return true;
                if (!CollisionPredicate::IsPresent(info)) return true;
                if (!first) {
                    std::tie(first, firstScore, firstKey) = std::tuple(&info, score, KeyOf(square));
                    return true;
                }
                if (std::isnan(score) || std::isnan(firstScore)) {
                    unordered = true;
                    return false;
                }
                if (const float key = KeyOf(square); key < firstKey)
                    std::tie(first, firstScore, firstKey) = std::tuple(&info, score, key);
                return true;
            });
    };
    if (SortingStyle == SortingStyles::Nearest) {
        weigh(std::integral_constant<int, 1>());
    } else {
        weigh(std::integral_constant<int, -1>());
    }
    if (unordered || found >= budget) {
        const TargetList targets = Targets();
        return targets.empty() ? nullptr : targets.front();
    }
    return first ? first->Targetable : nullptr;
}

float TargetTracker::KeyOf(float sqrDistance) const {
    const float sign = SortingStyle == SortingStyles::Nearest ? 1.0f : -1.0f;
    return sign * std::sqrt(sqrDistance);
}

void TargetTracker::Sort(TargetList& targets) const {
    // World positions are worked out on demand, so take each distance once.
    using Ranked = std::pair<float, Ref<Targetable>>;
    const Vector3 origin = transform().position();
    SiblingPositions positions;
    std::vector<Ranked> ranked;
    ranked.reserve(targets.size());
    for (const Ref<Targetable>& target : targets)
        ranked.emplace_back(KeyOf(SqrLength(positions.Of(target->transform()) - origin)), target);
    std::ranges::stable_sort(ranked, {}, &Ranked::first);
    std::ranges::transform(ranked, targets.begin(), &Ranked::second);
}

} // namespace halvek
