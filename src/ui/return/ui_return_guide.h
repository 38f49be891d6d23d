#pragma once

#include "ui/framework/ui_popup_base.h"

namespace halvek {

struct ReturnInfo;

/// After a lost stage, points the player to the two ways of getting stronger: a return and upgrades.
class UIReturnGuide : public UIPopupBase {
public:
    static void Describe(Fields<UIReturnGuide>& fields);

    void OnClickReturn();
    void OnClickUpgrade();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnFailedStage(int) { m_bFailed = true; }
    void OnStartStage();
    void OnReturnStage(const ReturnInfo&) { CloseSilently(); }

    bool m_bFailed = false;
};

} // namespace halvek
