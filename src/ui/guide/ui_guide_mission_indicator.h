#pragma once

#include "foundation/events/subscriptions.h"
#include "ui/framework/ui_popup_base.h"

namespace halvek {

class UIGuideMission;

/// A pointer: it is open while the guide shows the hint of an unfinished mission that it serves. As it
/// stands it marks a fixed place; a subclass chooses what to point at. Its root must be a separate child.
class UIGuideMissionIndicator : public UIPopupBase {
public:
    static void Describe(Fields<UIGuideMissionIndicator>& fields);

    using UIPopupBase::Open;
    void Open(EventEx::On<> onClose) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Runs whenever the pointer opens.
    virtual void Retarget() {}
    /// Whether the present mission is one of those it serves.
    bool IsListed() const;

    Subscriptions _subscriptions;

private:
    void OnGuideChanged(Ref<UIGuideMission> guide);

    /// The text ids of the missions' names.
    std::vector<std::string> m_questNames;
};

} // namespace halvek
