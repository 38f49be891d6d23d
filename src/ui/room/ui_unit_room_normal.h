/*
 * Declares the soldiers' room, which joins figures, drag marks and summon panel in one class.
 * Handlers of observed numbers copy them into the plain members below, and the Apply methods build
 * the labels from these copies, so a label can be redrawn when just one of its numbers changes.
 * The summon gauge is polled from Update instead.
 */
#pragma once

#include "engine/widgets/animator.h"
#include "foundation/values/observable_type.h"
#include "game/data/profile/unit_generator.h"
#include "ui/room/ui_unit_room.h"

namespace halvek {

class ChildMaker;
class Label;
class Slider;
class UIButtonRvDailyCount;
class UnitNormal;

/// The room of the soldiers, with its capacity, the marks that guide a merge, and the summon panel (which has
/// a source file of its own).
class UIUnitRoomNormal : public UIUnitRoom<UIUnitInstance, UnitInstance> {
public:
    // InitDots makes this many dots; the room's present size comes separately, through OnRoomSize.
    static constexpr int MAX_UNIT_ROOM_SIZE = 30;
    // Hashed once at compile time; OnSummonUnit plays this state at each summon.
    static constexpr int HASH_PRESSED = Animator::StringToHash("Pressed");

    // Static, so that randomUnitGenPosition can be called without a room at hand; OnCreate puts
    // the room's own randomUnitPosition behind it.
    static inline EventEx::TypeCheck<Vector2> onReqRandomUnitPosition;

    static void Describe(Fields<UIUnitRoomNormal>& fields);

    /// Where any new unit is put; the origin while there is no room.
    static Vector2 randomUnitGenPosition() { return onReqRandomUnitPosition.Call(); }

    ROOM_TYPE type() const override { return ROOM_TYPE::NORMAL; }

    void OnClickSummonUnit();
    void OnClickAutoPlay();
    void OnClickAdRefillSummonCount();

protected:
    void AddUserUnits() override;
    Ref<UIUnitInstance> AddUnitUI(const UnitPtr& instance) override;
    bool DelUnitUI(const UnitPtr& instance) override;
    void OnLoadComplete() override;
    void OnCreate() override;
    void OnStart() override;
    // The remaining time is read anew at every update, whereas the interval it is measured against
    // arrives through OnUnitGenInterval.
    void Update() override { UpdateUnitGenRemainTime(); }

private:
    using Kind = std::shared_ptr<UnitNormal>;
    using Step = UnitGenerator::SUMMON_STEP;

    void Init(const std::vector<Kind>& kinds);
    void InitUnitNormal(const UnitNormal& kind);
    // The kind is not needed, since a figure is found by the soldier itself.
    void OnUnitNormalAdded(const Kind&, const UnitPtr& instance) { AddUnitUI(instance); }
    void OnUnitNormalDeleted(const Kind&, const UnitPtr& instance) { DelUnitUI(instance); }

    void InitDots(int argUnitCount);
    void OnRoomSize(const ObEncInt& argRoomSize);
    void UpdateNormalUnitCount();
    void ApplyNormalUnitCapacity();

    void OnUnitUIBeginDrag(FigureBase& argUnitUI, const PointerEvent& argData);
    void OnUnitUIDrag(FigureBase& argUnitUI, const PointerEvent& argData);
    void OnUnitUIEndDrag(FigureBase& argUnitUI, const PointerEvent& argData);
    void MoveRedMark(const Ref<UIUnitInstance>& figure);
    void ClearDragMarks();

    void StartSummonPanel();
    void OnUnitGenInterval(const ObEncFloat& interval);
    void UpdateUnitGenRemainTime();
    void OnGenPointMax(const ObEncInt& value);
    void OnGenPoint(const ObEncInt& value);
    void ApplyGenPoint();
    void OnSummonStep(Step step);
    void OnSeasonTicket(const ObBool& argInSeason);
    void OnSummonUnit(const UnitGenerator::Figure& unit);
    void ApplySummonRemainCount();
    void OnSpeedUpRemainTime(const ObInt& seconds);
    void OnAutoPlayRemainTime(const ObInt& seconds);
    void OnAutoPlayOpened(const ObEncBool& opened);

    /// The soldier being dragged over the floor, its partners, and the one that a drop would merge it with.
    UnitPtr m_unitDragging;
    // Filled when a drag begins, thinned by DelUnitUI, and emptied by ClearDragMarks.
    std::vector<UnitPtr> m_lstMergetTargets;
    // The one figure marked red, or null while the drag picks no partner.
    Ref<UIUnitInstance> m_unitTargetUI;

    Ref<Label> m_txtCapacity;
    Ref<ChildMaker> m_makerDots;
    int m_iUnitNormalCount = 0;
    int m_iRoomSize = 0;

    Ref<Slider> m_sliderUnitGenRemainTime;
    Ref<Label> m_txtGenPoint;
    Ref<Animator> m_aniSummon;
    Ref<Object> m_objSummonEffect;
    Ref<Object> m_objAutoPlayRoot;
    Ref<Object> m_objSpeedUp;
    Ref<Label> m_txtSpeedUpRemainTime;
    Ref<Object> m_objAutoPlay;
    Ref<Label> m_txtAutoPlayRemainTime;
    Ref<Object> m_objSummonRemainHelp;
    Ref<Object> m_objSummonRemainHelpSlow;
    Ref<Object> m_objSummonRemainHelpFinal;
    Ref<Label> m_txtSummonRemainCount;
    // The colours of the remaining count for the steps NORMAL, SLOW and FINAL, in this order.
    Color m_colSummonNormal{0.0f, 1.0f, 0.0f};
    Color m_colSummonSlow = Color::White();
    Color m_colSummonFinal{1.0f, 0.0f, 0.0f};
    Ref<UIButtonRvDailyCount> m_btnSummonCountRefill;
    Ref<Label> m_txtSummonCountRefillAmount;
    // Holds the largest float until OnUnitGenInterval brings the real interval.
    float m_fGenInterval = std::numeric_limits<float>::max();
    int m_iGenPointMax = 0;
    int m_iGenPoint = 0;
    // Kept so that OnSummonUnit can redraw the count in the colour of the present step.
    Step m_eSummonStep = Step::NORMAL;
    int m_iSummonCount = 0;
    // Set by OnSummonStep alone, while m_iSummonCount is also refreshed at each summon.
    int m_iSummonMaxCount = 0;
};

} // namespace halvek
