#pragma once

#include "game/battle/collision_manager.h"
#include "game/battle/targetable.h"

namespace halvek {

/// Finds the targets around its object. The budget applies before the sort, so only a tracker without a limit
/// is sure to put the nearest first.
class TargetTracker : public Component {
public:
    enum class SortingStyles { None, Nearest, Farthest };
    enum class PerimeterShapes { None, Box, Sphere };

    using TargetList = std::vector<Ref<Targetable>>;
    /// Takes the sorted targets, and answers with those to use.
    using PostSortDelegate = EventEx::TypeCheck<TargetList, const TargetList&>;

    static void Describe(Fields<TargetTracker>& fields);

    TargetList Targets() const;
    /// The first of `Targets()`, or empty, found without sorting them all.
    Ref<Targetable> FirstTarget() const;
    /// Ignores the hook.
    bool AnyTargets() const;

    int NumberOfTargets = 1;
    CollisionLayers TargetLayers;
    SortingStyles SortingStyle = SortingStyles::None;
    /// Half extents of a box along x and z; x is the radius of a circle.
    Vector3 Range{1.0f};
    PerimeterShapes PerimeterShape = PerimeterShapes::Box;
    /// Turns with the object.
    Vector3 PerimeterPositionOffset{};
    PostSortDelegate OnPostSortEvent;

private:
    bool IsUsable() const;
    /// Hands `visit` what the perimeter finds and `accept` wants, in query order and within `maxCount`, until
    /// it answers false.
    template <class Accept, class Visit>
    void ForEachFound(int maxCount, Accept accept, Visit visit) const;
    template <class Visit>
    void ForEachFound(int maxCount, Visit visit) const {
        ForEachFound(
            maxCount, [](const CollisionInfo& info) { return CollisionPredicate::TargetablePredicate(info); },
            visit);
    }
    void Sort(TargetList& targets) const;
    /// What the sort orders by, smallest first: the distance, or less it.
    float KeyOf(float sqrDistance) const;
};

HALVEK_ENUM(TargetTracker::SortingStyles, None, Nearest, Farthest);
HALVEK_ENUM(TargetTracker::PerimeterShapes, None, Box, Sphere);

} // namespace halvek
