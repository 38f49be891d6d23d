#include "game/battle/target_tracker.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>

namespace halvek {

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

    // A stable sort puts first the earliest of the smallest keys.
    const Vector3 origin = transform().position();
    Ref<Targetable> first = found.front().Targetable;
    float firstKey = SortKey(*first, origin);
    for (const CollisionInfo& info : std::span(found).subspan(1)) {
        const float key = SortKey(*info.Targetable, origin);
        if (std::isnan(key) || std::isnan(firstKey)) return Targets().front();
        if (key < firstKey) std::tie(first, firstKey) = std::pair(info.Targetable, key);
    }
    return first;
}

float TargetTracker::SortKey(const Targetable& target, const Vector3& origin) const {
    const float sign = SortingStyle == SortingStyles::Nearest ? 1.0f : -1.0f;
    return sign * Distance(target.transform().position(), origin);
}

void TargetTracker::Sort(TargetList& targets) const {
    // World positions are worked out on demand, so take each distance once.
    using Ranked = std::pair<float, Ref<Targetable>>;
    const Vector3 origin = transform().position();
    std::vector<Ranked> ranked;
    ranked.reserve(targets.size());
    for (const Ref<Targetable>& target : targets) ranked.emplace_back(SortKey(*target, origin), target);
    std::ranges::stable_sort(ranked, {}, &Ranked::first);
    std::ranges::transform(ranked, targets.begin(), &Ranked::second);
}

} // namespace halvek
