#pragma once

#include "engine/scene/component.h"

namespace halvek {

class UIAchievementItem;

/// Makes the achievement row on its object stand alone, on any screen. A press claims the step that is
/// ready, or else toggles a tooltip.
class UIAchievementShortcut : public Component {
public:
    static void Describe(Fields<UIAchievementShortcut>& fields);

    void OnClickShortcut();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnLoadComplete();

    int m_iAchievementID = 0;
    Ref<Object> m_objTooltip;
    Ref<UIAchievementItem> m_uiItem;
};

} // namespace halvek
