/*
 * Turns a held button into repeated purchases: a press buys at once, and Update buys again each
 * time the waiting time runs out.
 */
#include "ui/upgrade/ui_repeating_upgrade.h"

#include "engine/time/time.h"

namespace halvek {

void UIRepeatingUpgrade::Describe(Fields<UIRepeatingUpgrade>& fields) {
    HALVEK_FIELDS(fields, m_pressingLevelUp);
    HALVEK_ACTIONS(fields, LevelUpPressed, LevelUpReleased, OnPointerDown, OnPointerUp);
}

void UIRepeatingUpgrade::LevelUpPressed() {
    m_fLvUpPointerDown = Time::time();
    Update();
}

void UIRepeatingUpgrade::LevelUpReleased() {
    m_fLvUpPointerDown.reset();
    m_iLvUpCount = 0;
}

void UIRepeatingUpgrade::Update() {
    constexpr float kDefaultInterval = 1.0f;

    if (!m_fLvUpPointerDown || Time::time() < *m_fLvUpPointerDown) return;
    if (!RequestLevel()) return LevelUpReleased();
    // With a single entry of count 3 and 0.2 seconds, purchases 1 and 2 are followed by a wait of
    // 1 second and the third by 0.2.
    m_fLvUpPointerDown = Time::time() + m_pressingLevelUp.GetInterval(++m_iLvUpCount, kDefaultInterval);
}

} // namespace halvek
