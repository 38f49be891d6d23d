#include "game/battle/target_tracker.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace halvek {
namespace {

/// How far ahead the walk asks for a transform, and half as far as it asks for the targetable before it.
constexpr std::size_t kFetchAhead = 4;

/// Each candidate's world position is two fetches from memory away, which the walk overlaps by asking early.
void FetchAhead(CollisionManager::Results found, std::size_t at) {
    if (at + 2 * kFetchAhead < found.size()) __builtin_prefetch(found[at + 2 * kFetchAhead].Targetable.Get());
    if (at + kFetchAhead < found.size()) {
        const Transform& ahead = found[at + kFetchAhead].Targetable->transform();
        __builtin_prefetch(&ahead);
        __builtin_prefetch(reinterpret_cast<const char*>(&ahead + 1) - 1);
    }
}

} // namespace

void TargetTracker::Describe(Fields<TargetTracker>& fields) {
    HALVEK_FIELDS(fields, NumberOfTargets, TargetLayers, SortingStyle, Range, PerimeterShape,
                  PerimeterPositionOffset);
}

bool TargetTracker::IsUsable() const {
    return enabled() && NumberOfTargets != 0 && !TargetLayers.empty() &&
           PerimeterShape != PerimeterShapes::None;
}

CollisionManager::Results TargetTracker::Query(int maxCount) const {
    const Vector3 center =
        transform().position() + LookRotation(transform().forward()) * PerimeterPositionOffset;
    const CollisionCondition condition = CollisionPredicate::TargetablePredicate;
    if (PerimeterShape == PerimeterShapes::Sphere) {
        return CollisionManager::QueryByCircle(TargetLayers, center.x, center.z, Range.x, maxCount,
                                               condition);
    }
    return CollisionManager::QueryByBox(TargetLayers, center.x - Range.x, center.z - Range.z,
                                        center.x + Range.x, center.z + Range.z, maxCount, condition);
}

TargetTracker::TargetList TargetTracker::Targets() const {
    if (!IsUsable()) return {};
    const CollisionManager::Results found = Query(NumberOfTargets);
    TargetList targets;
    targets.reserve(found.size());
    for (const CollisionInfo& info : found) targets.push_back(info.Targetable);
    if (SortingStyle != SortingStyles::None) Sort(targets);
    if (!OnPostSortEvent.isEmpty()) targets = OnPostSortEvent.Call(targets);
    return targets;
}

bool TargetTracker::AnyTargets() const {
    return IsUsable() && !Query(1).empty();
}

Ref<Targetable> TargetTracker::FirstTarget() const {
    if (!IsUsable()) return {};
    if (!OnPostSortEvent.isEmpty()) {
        const TargetList targets = Targets();
        return targets.empty() ? nullptr : targets.front();
    }
    const CollisionManager::Results found = Query(NumberOfTargets);
    if (found.empty()) return {};
    if (SortingStyle == SortingStyles::None) return found.front().Targetable;

    // A stable sort puts first the earliest of the smallest keys. A key is the root of a square, which never
    // falls as the square grows, so the root is only taken of a square that beats the best one so far.
    const bool nearest = SortingStyle == SortingStyles::Nearest;
    const Vector3 origin = transform().position();
    Ref<Targetable> first = found.front().Targetable;
    float firstSquare = SqrDistance(*first, origin);
    float firstKey = KeyOf(firstSquare);
    for (std::size_t i = 1; i < found.size(); ++i) {
        FetchAhead(found, i);
        const CollisionInfo& info = found[i];
        const float square = SqrDistance(*info.Targetable, origin);
        if (std::isnan(square) || std::isnan(firstSquare)) return Targets().front();
        if (nearest ? square >= firstSquare : square <= firstSquare) continue;
        if (const float key = KeyOf(square); key < firstKey)
            std::tie(first, firstSquare, firstKey) = std::tuple(info.Targetable, square, key);
    }
    return first;
}

float TargetTracker::SqrDistance(const Targetable& target, const Vector3& origin) {
    return SqrLength(target.transform().position() - origin);
}

float TargetTracker::KeyOf(float sqrDistance) const {
    const float sign = SortingStyle == SortingStyles::Nearest ? 1.0f : -1.0f;
    return sign * std::sqrt(sqrDistance);
}

void TargetTracker::Sort(TargetList& targets) const {
    // World positions are worked out on demand, so take each distance once.
    using Ranked = std::pair<float, Ref<Targetable>>;
    const Vector3 origin = transform().position();
    std::vector<Ranked> ranked;
    ranked.reserve(targets.size());
    for (const Ref<Targetable>& target : targets)
        ranked.emplace_back(KeyOf(SqrDistance(*target, origin)), target);
    std::ranges::stable_sort(ranked, {}, &Ranked::first);
    std::ranges::transform(ranked, targets.begin(), &Ranked::second);
}

} // namespace halvek
