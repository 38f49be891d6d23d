#pragma once

#include "ui/framework/ui_popup_global.h"

namespace halvek {

class ChildMaker;

/// The popup that lists every daily mission.
class UIDailyMission : public UIPopupGlobal<UIDailyMission> {
public:
    static void Describe(Fields<UIDailyMission>& fields);

    /// Builds the rows anew.
    void Initialize();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<Object> m_objItemRoot;
    Ref<Object> m_prefabItem;
    Ref<ChildMaker> m_makerItem;
};

} // namespace halvek
