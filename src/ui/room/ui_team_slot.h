#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_event.h"
#include "foundation/events/event_ex.h"
#include "game/data/types/character_element.h"
#include "game/data/units/unit_instance_key.h"
#include "ui/room/unit_instance_ui.h"

namespace halvek {

class DamageMeter;
class IUnitInstance;
class Image;
class Label;
class Team;
class UISpriteLoader;
class Unit;

/// One place of a team bar. It only tells of a drag; the rooms supply the figure and decide the drop.
class UITeamSlot : public Component, public IPressHandler, public IDragHandler {
public:
    static inline EventEx::Type<UITeamSlot&, const PointerEvent&> onPointerDown, onDrag, onBeginDrag,
        onEndDrag;

    static void Describe(Fields<UITeamSlot>& fields);

    const std::shared_ptr<Team>& team() const { return m_teamWatching; }
    int slotIndex() const { return m_slotIndex; }
    UnitInstanceKey unitKey() const;
    std::shared_ptr<IUnitInstance> unit() const;

    /// Without a drag parent the member cannot be dragged out.
    void SetTeamSlot(std::shared_ptr<Team> argTeam, int argIndex, Ref<Transform> argDragParent);
    void SetCharacter(const std::shared_ptr<Unit>& unit);
    void SetCharacter(int argCharID, CharacterElement argElement);

    /// Whether a world rectangle overlaps the slot.
    bool CheckDropPoint(const Rect& argRect) const;
    void DelMember();
    void OnClickDelMember() { DelMember(); }
    void OnClickIcon();

    void SetEditing(bool editing);
    /// Marks the slot as the one that a drop would reach.
    void SetActive(bool active);
    void ShowIsEmpty(bool show);

    void OnPointerDown(const PointerEvent& eventData) override { onPointerDown.Call(*this, eventData); }
    void OnBeginDrag(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent& eventData) override;

    Transform& traDragParent() const { return m_trDragParent ? *m_trDragParent : transform(); }
    const Ref<IUnitInstanceUI>& uiDraggingMember() const { return m_uiTempDrag; }
    void AttachDragUI(const Ref<IUnitInstanceUI>& figure);
    Ref<IUnitInstanceUI> DetachDragUI() { return std::exchange(m_uiTempDrag, nullptr); }

    /// From now on the slot shows its member's share of the stage's damage.
    void UseDamageMeter();
    static Color GetDamageMeterColor(float fContribution);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnTeamChanged(const std::shared_ptr<Team>& team);
    void OnDamageMeterContribution(const std::shared_ptr<DamageMeter>& meter);
    void OnClearMeters();
    void OnShowDamageMeter(bool show);

    Ref<Image> m_imgBackground;
    Ref<Image> m_imgElement;
    Ref<UISpriteLoader> m_uiIcon;
    Ref<Object> m_objEditing;
    Ref<Object> m_objDelButton;
    Ref<Object> m_objEmptyRoot;
    Ref<Object> m_objEmptyMark;
    Ref<Object> m_objActive;
    std::shared_ptr<Team> m_teamWatching;
    int m_slotIndex = -1;
    int m_iCharID = -1;
    Ref<Transform> m_trDragParent;
    Ref<IUnitInstanceUI> m_uiTempDrag;
    Ref<Label> m_txtDamageContribution;
};

} // namespace halvek
