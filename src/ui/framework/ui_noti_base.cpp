#include "ui/framework/ui_noti_base.h"

#include "engine/time/time.h"

namespace halvek {

void UINotiBase::Describe(Fields<UINotiBase>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_fDuration, m_bUnscaledTime, m_bCloseOnStart, m_fReNotiLimitTime);
    HALVEK_ACTIONS(fields, Play, Stop);
}

void UINotiBase::Play() {
    const double now = m_bUnscaledTime ? Time::realtime() : Time::time();
    if (now < m_fNextPlayLimitTime) return;
    Stop();
    m_fNextPlayLimitTime = now + std::min(m_fReNotiLimitTime, m_fDuration);
    m_coShow = StartRoutine(CoShow());
}

void UINotiBase::Stop() {
    std::exchange(m_coShow, {}).Stop();
    Close();
}

void UINotiBase::OnStart() {
    if (m_bCloseOnStart) CloseSilently();
}

Routine UINotiBase::CoShow() {
    Open();
    const RoutineWait wait = m_bUnscaledTime ? WaitRealSeconds(m_fDuration) : WaitSeconds(m_fDuration);
    co_yield wait;
    Close();
}

} // namespace halvek
