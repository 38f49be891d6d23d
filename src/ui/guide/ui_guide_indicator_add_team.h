#pragma once

#include "ui/guide/ui_guide_drag_indicator.h"

namespace halvek {

class RectTransform;
class Team;
class UITeam;
class UIUnitRoomHero;
class UIUnitRoomNormal;

/// Drags the strongest soldier on the floor, or the first hero, to the first empty slot of the team.
class UIGuideIndicatorAddTeam : public UIGuideDragIndicator {
public:
    static void Describe(Fields<UIGuideIndicatorAddTeam>& fields);

    void Close() override;

private:
    void OnStart() override;
    void Retarget() override;
    void Place(float along) override;
    void OnTeamChanged(std::shared_ptr<Team> team);
    void PointFromSoldier(Vector2 slot);
    void PointFromHero(Vector2 slot);

    Ref<UIUnitRoomNormal> m_uiRoomNormal;
    Ref<UIUnitRoomHero> m_uiRoomHero;
    Ref<UITeam> m_uiTeam;
    /// Shifts by `m_offsetSlotPos` along the stroke, since a figure is placed by its feet and a slot is not.
    Ref<RectTransform> m_rtTrArrow;
    Vector2 m_offsetSlotPos{};
    /// Shown in a hero room that has nobody to drag.
    Ref<Object> m_objSwitchRoom;
};

} // namespace halvek
