#pragma once

#include "ui/framework/ui_popup_base.h"

namespace halvek {

/// A toast: a popup that closes itself after a while. The wait runs on its own object, so its root must be a
/// separate child.
class UINotiBase : public UIPopupBase {
public:
    static void Describe(Fields<UINotiBase>& fields);

    /// Shows the toast afresh, unless the last showing began within the limit.
    void Play();
    void Stop();

protected:
    void OnStart() override;
    void OnDisable() override { Stop(); }

    float m_fDuration = 3.0f;
    bool m_bUnscaledTime = false;
    bool m_bCloseOnStart = true;
    float m_fReNotiLimitTime = 0.0f;

private:
    Routine CoShow();

    RoutineHandle m_coShow;
    double m_fNextPlayLimitTime = 0.0;
};

} // namespace halvek
