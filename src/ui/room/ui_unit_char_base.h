/*
 * Declares the figure that soldiers and heroes share: a component that draws one unit and passes
 * its pointer input on through static events. Subclasses extend Init and the lifecycle hooks, and
 * put their own subscriptions into the shared list, which is cleared on destroy.
 */
#pragma once

#include "foundation/events/subscriptions.h"
#include "ui/common/ui_character_spine.h"
#include "ui/framework/effect.h"
#include "ui/room/unit_instance_ui.h"

namespace halvek {

class IUnitInstance;

/// A soldier or a hero standing in a room, with its feet at its unit's stored position. A drag moves both.
template <class T>
class UIUnitCharBase : public Component, public IUnitInstanceUI, public ICharacterUIEventHandler {
public:
    /// Soldiers and heroes have a set each.
    static inline EventEx::Type<UIUnitCharBase&, const PointerEvent&> onPointerDown, onBeginDrag, onDrag,
        onEndDrag;

    static void Describe(Fields<UIUnitCharBase>& fields);

    // Without a drag area the figure can be dragged anywhere. An override has to call this version
    // before it touches the character, which is spawned here.
    virtual void Init(std::shared_ptr<T> argUnit, Ref<RectTransform> argDragArea);

    const std::shared_ptr<T>& unit() const { return m_unit; }
    // Gives 0 as long as there is no unit.
    int characterID() const override;
    Transform& transform() const override { return Component::transform(); }
    RectTransform& rectTransform() const;
    // Falls back to the figure's own transform, so the character then hangs below the figure
    // itself.
    Transform& parentTransform() const { return m_trParent ? *m_trParent : transform(); }
    Rect worldBoundBox() const override;

    void FlipX(bool flip);
    void SavePosition();
    void BackupPosition();
    void PlayEffect(UNIT_EFFECT_TYPE type);
    void StopEffect(UNIT_EFFECT_TYPE type);

    void OnPointerDown(const PointerEvent& eventData) override;
    void OnBeginDrag(const PointerEvent& eventData) override { onBeginDrag.Call(*this, eventData); }
    void OnDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent& eventData) override { onEndDrag.Call(*this, eventData); }

protected:
    using AnyUnit = std::shared_ptr<IUnitInstance>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    bool Shows(const AnyUnit& unit) const;

    Subscriptions _subscriptions;

private:
    // The pointers lead to this object's own fields and must not outlive it.
    std::array<EffectOnEnable*, 6> Effects();
    EffectOnEnable* EffectOf(UNIT_EFFECT_TYPE type);
    void OnUnitSummoned(const AnyUnit& unit);
    void OnUnitMerged(const AnyUnit& unit);
    void OnUnitRewarded(const AnyUnit& unit);
    void Celebrate(UNIT_EFFECT_TYPE effect, CHARACTER_SPINE_ANI animation);

    Ref<UICharacterSpine> m_prefabUnitUI;
    /// For a character without a table row.
    float m_fUnitScale = 0.008f;
    Ref<Transform> m_trParent;
    // Null until Init is given a unit.
    std::shared_ptr<T> m_unit;
    // Stays null after Init if no prefab is set, so it needs its own check besides the unit's.
    Ref<UICharacterSpine> m_uiCharacter;
    Ref<RectTransform> m_rtDragArea;
    // Mutable because the const accessor fills it on first use.
    mutable Ref<RectTransform> m_rectTransform;
    EffectOnEnable m_effectNew;
    EffectOnEnable m_effectSummon;
    EffectOnEnable m_effectMerge;
    EffectOnEnable m_effectTarget;
    EffectOnEnable m_effectTargetRed;
    EffectOnEnable m_effectTargetGreen;
};

class UnitHero;
class UnitInstance;
// Keeps other sources from instantiating the template themselves; they link to the instances in
// the source file.
extern template class UIUnitCharBase<UnitHero>;
extern template class UIUnitCharBase<UnitInstance>;

/// A hero's figure. Heroes never merge.
class UIUnitHero : public UIUnitCharBase<UnitHero> {};

} // namespace halvek
