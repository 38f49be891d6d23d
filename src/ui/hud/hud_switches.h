#pragma once

#include "engine/scene/component.h"
#include "foundation/values/observable_type.h"

namespace halvek {

/// Switches whether the team moves about the tank by itself.
class UIButtonAuto : public Component {
public:
    static void Describe(Fields<UIButtonAuto>& fields);

    void OnClickAuto();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnAutoPlay(const ObEncBool& value);

    Ref<Object> m_objActive;
};

/// Switches the damage meter, and the shares in the team bar with it.
class UIButtonDamageMeter : public Component {
public:
    static void Describe(Fields<UIButtonDamageMeter>& fields);

    void OnClickShowMeter(bool show);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnShowMeter(bool show);

    Ref<Object> m_objOn;
    Ref<Object> m_objOff;
};

} // namespace halvek
