#pragma once

#include "ui/guide/ui_guide_drag_indicator.h"

namespace halvek {

class IUnitInstance;
class UIUnitRoomNormal;

/// Drags one soldier onto another: the highest pair on the floor within its ranks.
class UIGuideIndicatorMerge : public UIGuideDragIndicator {
public:
    static void Describe(Fields<UIGuideIndicatorMerge>& fields);

private:
    void OnStart() override;
    void Retarget() override;
    void OnUnitMerged(std::shared_ptr<IUnitInstance> result);

    Ref<UIUnitRoomNormal> m_uiRoomNormal;
    int m_iMaxRank = 9;
    int m_iMinRank = 9;
};

} // namespace halvek
