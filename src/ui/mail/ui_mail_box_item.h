#pragma once

#include <limits>

#include "engine/scene/component.h"
#include "services/mail/mail_data.h"

namespace halvek {

class Button;
class Label;
class Slider;

/// One mail in a list: its texts, the time it has left, and the button that receives it. It keeps only the
/// mail's id, since a refresh replaces the records.
class UIMailBoxItem : public Component {
public:
    static void Describe(Fields<UIMailBoxItem>& fields);

    /// Null gives an empty row.
    virtual void Initialize(const IMailData* mail);

    bool isExistExpireTime() const { return m_objExpireTime && m_objExpireTime->activeSelf(); }

protected:
    virtual void SetSendTime(DateTime date);
    virtual void SetExpireTime(int hours);
    virtual void SetAttachment(const Attachments& /*attachments*/) {}
    virtual void OnClickRecv();

    void OnStart() override;
    void Update() override;

private:
    void CountDown();

    Ref<Label> m_txtTitle;
    Ref<Label> m_txtBody;
    Ref<Button> m_btnRecv;
    Ref<Label> m_txtSendTime;
    Ref<Label> m_txtExpireTime;
    Ref<Slider> m_sliderExpireTime;
    Ref<Object> m_objExpireTime;

    int m_iMailID = 0;
    DateTime m_dateExpire = DateTime::MaxValue;
    std::int64_t m_iRemainSec = 0;
};

} // namespace halvek
