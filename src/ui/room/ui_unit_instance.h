#pragma once

#include "ui/room/ui_unit_char_base.h"

namespace halvek {

class UINotiBase;

/// A soldier's figure, which merges with a partner that it is dropped on.
class UIUnitInstance : public UIUnitCharBase<UnitInstance> {
public:
    using Soldier = std::shared_ptr<UnitInstance>;

    /// In canvas world units.
    static constexpr float MERGE_DISTANCE = 10.0f;

    /// Soldiers of different characters merge only if the player agrees: the dragged one, then the target.
    static inline EventEx::Type<Soldier, Soldier> onTryMergeOtherUnits;

    static void Describe(Fields<UIUnitInstance>& fields);

    /// The nearest that is closer than the merge distance, and the first of equals.
    static Soldier GetMergeTarget(const std::vector<Soldier>& argTargets, Vector2 argPosition);
    static Soldier GetMergeTarget(const Soldier& argUnit);

    void Init(Soldier argUnit, Ref<RectTransform> argDragArea) override;
    void OnEndDrag(const PointerEvent& eventData) override;

protected:
    void OnCreate() override;

private:
    void OnAutoMerged(const AnyUnit& unit);

    Ref<UINotiBase> m_uiNotiAutoMerged;
};

} // namespace halvek
