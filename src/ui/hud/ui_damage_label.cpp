#include "ui/hud/ui_damage_label.h"

#include "engine/core/format.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "framework/fx/spawn_pool_util.h"

namespace halvek {

void UIDamageLabel::Describe(Fields<UIDamageLabel>& fields) {
    HALVEK_FIELDS(fields, m_txtLabel, m_fDuration);
}

void UIDamageLabel::Initialize(float argDamage, const Vector3& argPos) {
    m_fDeadTime = Time::time() + m_fDuration;
    if (m_txtLabel) m_txtLabel->SetText(FormatValue(argDamage, "0"));
    transform().SetPosition(argPos);
}

void UIDamageLabel::Update() {
    if (Time::time() > m_fDeadTime) SpawnPoolUtil::Despawn(SpawnPoolUtil::kInGamePrefab, transform());
}

} // namespace halvek
