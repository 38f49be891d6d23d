/*
 * Keeps a slider and two labels in step with the health of the current GameCore. A change of core
 * moves the observers from the old one to the new, and each value they report is stored before the
 * whole display is redrawn from both.
 */
#include "ui/hud/ui_tank_hp.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "game/battle/game_core.h"

namespace halvek {

void UITankHp::Describe(Fields<UITankHp>& fields) {
    HALVEK_FIELDS(fields, m_sliderHp, m_txtHp, m_txtHpRatio);
}

void UITankHp::OnStart() {
    GameCore::onCoreChanged.Add({this, &UITankHp::OnGameCoreChanged});
    // A core may be in play before this component starts, and no change would then announce it.
    OnGameCoreChanged(GameCore::currentCore());
}

void UITankHp::OnDestroy() {
    GameCore::onCoreChanged.Delete({this, &UITankHp::OnGameCoreChanged});
    // Passing null takes the observers off the last core and lets go of it.
    OnGameCoreChanged(nullptr);
}

void UITankHp::OnGameCoreChanged(const Ref<GameCore>& core) {
    // Without this, the same core reported twice would have its observers taken off and added
    // again for nothing.
    if (core == m_currentCore) return;
    if (m_currentCore) {
        m_currentCore->Hp().DelObserver({this, &UITankHp::OnCoreHpChanged});
        m_currentCore->MaxHp().DelObserver({this, &UITankHp::OnCoreMaxHpChanged});
    }
    m_currentCore = core;
    if (core) {
        core->Hp().AddObserver({this, &UITankHp::OnCoreHpChanged}, true);
        core->MaxHp().AddObserver({this, &UITankHp::OnCoreMaxHpChanged}, true);
    }
}

void UITankHp::OnCoreHpChanged(const ObEncInt& value) {
    m_iCurHp = value.Value();
    ApplyChanged();
}

void UITankHp::OnCoreMaxHpChanged(const ObEncInt& value) {
    m_iMaxHp = value.Value();
    ApplyChanged();
}

void UITankHp::ApplyChanged() {
    // The blow that wrecks the tank takes more than it had left, and a wreck reads as empty.
    const int shown = std::max(m_iCurHp, 0);
    const auto current = static_cast<float>(shown);
    const auto maximum = static_cast<float>(m_iMaxHp);
    if (m_sliderHp) {
        m_sliderHp->SetRange(0.0f, maximum);
        m_sliderHp->SetValue(current);
    }
    if (m_txtHp) m_txtHp->SetText(Format("{0} / {1}", shown, m_iMaxHp));
    // 45 of 120 gives 0.375 and reads (37.5%). A maximum of 0, as before the first report, reads
    // as 0% and is not divided by.
    if (m_txtHpRatio) m_txtHpRatio->SetText(Format("({0:0.##%})", m_iMaxHp > 0 ? current / maximum : 0.0f));
}

} // namespace halvek
