/*
 * Declares the health display, which stores the last health and maximum received so that a change
 * to either can redraw both.
 */
#pragma once

#include "engine/scene/component.h"
#include "foundation/values/observable_type.h"

namespace halvek {

class GameCore;
class Label;
class Slider;

/// The health of the tank in play.
class UITankHp : public Component {
public:
    static void Describe(Fields<UITankHp>& fields);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnGameCoreChanged(const Ref<GameCore>& core);
    void OnCoreHpChanged(const ObEncInt& value);
    void OnCoreMaxHpChanged(const ObEncInt& value);
    void ApplyChanged();

    Ref<Slider> m_sliderHp;
    Ref<Label> m_txtHp;
    Ref<Label> m_txtHpRatio;
    // The core being observed, or null; OnGameCoreChanged swaps it together with the observers.
    Ref<GameCore> m_currentCore;
    int m_iCurHp = 0;
    int m_iMaxHp = 0;
};

} // namespace halvek
