#pragma once

#include "ui/guide/ui_guide_mission_indicator.h"

namespace halvek {

class UILabListItem;

/// Marks a laboratory row when its research would count for the mission and can still be raised.
class UIGuideIndicatorLabItem : public UIGuideMissionIndicator {
public:
    static void Describe(Fields<UIGuideIndicatorLabItem>& fields);

private:
    void Retarget() override;

    Ref<Object> m_objIndicator;
    Ref<UILabListItem> m_uiLabItem;
};

} // namespace halvek
