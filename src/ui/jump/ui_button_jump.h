#pragma once

#include "engine/scene/component.h"
#include "foundation/values/observable_type.h"

namespace halvek {

class IntervalProcessor;
class Label;

/// The HUD's jump button, with the tickets and the time to the next. It is hidden until jumps are open.
class UIButtonJump : public Component {
public:
    static void Describe(Fields<UIButtonJump>& fields);

    void OnClickJump();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnTicketCount(const ObEncInt& count);
    void OnTicketMaxCount(const ObEncInt& count);
    void OnOpened(const ObEncBool& opened) { object().SetActive(opened.Value()); }
    void OnStartGame();
    void ShowTickets() const;
    void ShowRemainTime();

    Ref<Label> m_txtTicketCount;
    Ref<Label> m_txtTicketGenTime;
    int m_iTicketCount = 0;
    int m_iTicketMaxCount = 0;
    Ref<IntervalProcessor> m_intervalProcessor;
};

} // namespace halvek
