#pragma once

#include "ui/guide/ui_guide_mission_indicator.h"

namespace halvek {

class UIUnitDetailInfo;
class UIUnitListItem;

/// Marks a unit's list row or detail popup when the mission is about that character, or about any.
class UIGuideIndicatorCharacter : public UIGuideMissionIndicator {
public:
    static void Describe(Fields<UIGuideIndicatorCharacter>& fields);

private:
    void OnStart() override;
    void Retarget() override;
    void OnSetCharacter(Ref<UIUnitDetailInfo> popup);
    void MarkFor(int characterId);

    Ref<Object> m_objIndicator;
    Ref<UIUnitListItem> m_uiUnit;
    Ref<UIUnitDetailInfo> m_uiUnitDetail;
    /// Only while the player holds a copy.
    bool m_bHasOnly = true;
};

} // namespace halvek
