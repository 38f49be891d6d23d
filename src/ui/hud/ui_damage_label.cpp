#include "ui/hud/ui_damage_label.h"

#include "engine/core/format.h"
#include "engine/time/time.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/label.h"
#include "framework/fx/spawn_pool_util.h"

#include <array>
#include <bit>
#include <cstdint>

namespace halvek {
namespace {

/// A damage's text. A battle deals a handful of damages over and over, and formatting one costs more than the
/// rest of a number's start, so the texts of the last few are kept. They are told apart by their bits, so
/// that no two values share a text unless they are the same.
const std::string& DamageText(float damage) {
    struct Known {
        std::uint32_t bits = 0;
        std::string text;
    };
    static std::array<Known, 16> known;
    static std::size_t next = 0;

    const auto bits = std::bit_cast<std::uint32_t>(damage);
    for (const Known& entry : known) {
        if (entry.bits == bits && !entry.text.empty()) return entry.text;
    }
    Known& entry = known[next];
    next = (next + 1) % known.size();
    entry = {bits, FormatValue(damage, "0")};
    return entry.text;
}

} // namespace

void UIDamageLabel::Describe(Fields<UIDamageLabel>& fields) {
    HALVEK_FIELDS(fields, m_txtLabel, m_fDuration, m_lanes);
}

void UIDamageLabel::OnCreate() {
    _animator = GetComponent<Animator>();
    _laneHashes.clear();
    for (const std::string& lane : m_lanes) _laneHashes.push_back(Animator::StringToHash(lane));
}

void UIDamageLabel::TakeNextLane() {
    if (!_animator || _laneHashes.empty()) return;
    _animator->Play(_laneHashes[s_nextLane % _laneHashes.size()]);
    ++s_nextLane;
}

double UIDamageLabel::Initialize(float argDamage, const Vector3& argPos) {
    m_fDeadTime = Time::time() + m_fDuration;
    if (m_txtLabel) m_txtLabel->SetText(DamageText(argDamage));
    transform().SetPosition(argPos);
    TakeNextLane();
    return m_fDeadTime;
}

bool UIDamageLabel::Expire(double endsAt) {
    if (endsAt != m_fDeadTime) return true;
    SpawnPool& pool = SpawnPoolUtil::GetPool(SpawnPoolUtil::kInGamePrefab);
    // A hidden number goes once it is shown again, unless it has been returned meanwhile.
    if (!isActiveAndEnabled()) return !pool.IsSpawned(object());
    // It goes back under the pool with its local placement: the next spawn places and turns it anew, and the
    // manager scales it, so the world placement that a move keeping the world works out would never be read.
    if (pool.Despawn(object()) && object().parent() != &pool.object())
        object().SetParent(pool.object(), Keep::Local);
    return true;
}

} // namespace halvek
