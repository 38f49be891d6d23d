#pragma once

#include "foundation/values/observable_type.h"
#include "ui/dashboard/ui_dashboard_mode.h"

namespace halvek {

class Button;
class ChildMaker;
class Label;

/// The exploration screen: the characters found, and whichever way of finding new ones comes first.
class UIExplore : public UIDashboardMode {
public:
    static void Describe(Fields<UIExplore>& fields);

    DASHBOARD_MODE mode() const override { return DASHBOARD_MODE::EXPLORE; }

    void OnClickExplore();
    /// For the video button, once its video has been watched.
    void OnClickAdExplore();

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnOpened(const ObEncBool& opened);
    void OnTicketCount(const ObEncInt& tickets);
    void OnTicketCooltime(const ObInt& seconds);
    void OnAdCooltime(const ObInt& seconds);
    void ApplyButtons() const;

    Ref<Label> m_txtTicketCount;
    Ref<Label> m_txtTicketGenRemain;
    Ref<Object> m_objExplore;
    Ref<Button> m_btnExploreAd;
    Ref<Object> m_objExploreUnavailable;
    Ref<Label> m_txtExploreAdCooltime;
    Ref<Object> m_objItemRoot;
    Ref<Object> m_prefabItem;
    Ref<ChildMaker> m_makerItem;
    int m_iRemainTicket = 0;
    int m_iTicketCooltime = 0;
    int m_iAdCooltime = 0;
};

} // namespace halvek
