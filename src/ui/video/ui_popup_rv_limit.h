#pragma once

#include "foundation/util/time_format.h"
#include "ui/framework/ui_popup_base.h"

namespace halvek {

class Label;

/// Counts down the wait between two videos, when a button has refused one for that.
class UIPopupRvLimit : public UIPopupBase {
public:
    static void Describe(Fields<UIPopupRvLimit>& fields);

    /// The message is given the wait and its index. The two time formats must last.
    static void SetLimitMessageFormat(std::string format,
                                      const TimeFormat& timeFormat = TimeFormat::EnglishFullText,
                                      const TimeFormat& timeFormatRemainSec = TimeFormat::DefaultHours);

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void OnLimitRewardedTime(int index, float endTime);

    Ref<Label> m_txtMessage;
    Ref<Label> m_txtRemainSec;
    double m_fEndTime = 0.0;
    int m_iRemainSec = -1;

    static inline std::string s_szMessageFormat;
    static inline const TimeFormat* s_timeFormat = &TimeFormat::EnglishFullText;
    static inline const TimeFormat* s_timeFormatRemainSec = &TimeFormat::DefaultHours;
};

} // namespace halvek
