#pragma once

#include "engine/scene/component.h"
#include "services/config/firebase_notice_data.h"

namespace halvek {

class Label;

/// One line of the notice list.
class UINoticeItem : public Component {
public:
    static void Describe(Fields<UINoticeItem>& fields);

    /// Without a notice the row hides.
    void Initialize(std::shared_ptr<FirebaseNoticeData> notice);
    void OnClickDetail();

private:
    Ref<Label> m_txtTitle;
    Ref<Label> m_txtStartDate;
    std::shared_ptr<FirebaseNoticeData> m_noticeData;
};

} // namespace halvek
