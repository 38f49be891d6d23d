#include "game/stage/feedback/damage_label_manager.h"

#include "engine/core/cached_cast.h"
#include "engine/core/errors.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "framework/fx/spawn_pool_util.h"
#include "game/battle/hit_info.h"
#include "game/stage/stage_hooks.h"

namespace halvek {
namespace {

/// A number's component, held by the handle of the component that implements it: a handle of the interface
/// would look for the component's lifetime through a cast across the class tree at every hit.
struct DamageNumber {
    explicit DamageNumber(const Object& label) {
        for (Component& component : label.components()) {
            if (IDamageLabel* found = CachedCast<IDamageLabel>(component)) {
                holder = component;
                number = found;
                return;
            }
        }
    }

    explicit operator bool() const { return static_cast<bool>(holder); }
    /// Only once it has been found to live.
    IDamageLabel* operator->() const { return number; }

    Ref<Component> holder;
    IDamageLabel* number = nullptr;
};

} // namespace

void DamageLabelManager::Describe(Fields<DamageLabelManager>& fields) {
    HALVEK_FIELDS(fields, m_camUI, m_trRootLabels, m_cacheDmgLabel, m_cacheDmgLabelBoss, m_cacheDmgLabelTank);
}

void DamageLabelManager::OnStart() {
    m_camMain = Camera::Main();
    for (CacheObject* cache : {&m_cacheDmgLabel, &m_cacheDmgLabelBoss, &m_cacheDmgLabelTank}) {
        cache->CreateSpawnPool(SpawnPoolUtil::kInGamePrefab);
    }
}

void DamageLabelManager::SubscribeShowDamage(const EventEx::On<bool>& argOnShow, bool argCallbackNow) {
    s_bShowDamage.Subscribe(argOnShow, argCallbackNow);
}

void DamageLabelManager::UnsubscribeShowDamage(const EventEx::On<bool>& argOnShow) {
    s_bShowDamage.Unsubscribe(argOnShow);
}

void DamageLabelManager::ShowDamageLabel(const Vector3& pos, const DamageInfo& di, bool isBoss) {
    if (instance() && isShowDamage()) instance()->AddDamageLabel(pos, di, isBoss);
}

void DamageLabelManager::ShowDamageLabelTank(const Vector3& pos, float argDamage) {
    if (instance() && isShowDamage()) instance()->AddDamageLabelTank(pos, argDamage);
}

void DamageLabelManager::AddDamageLabel(const Vector3& pos, const DamageInfo& di, bool isBoss) {
    SetDamageLabel(pos, static_cast<float>(di.Damage),
                   (isBoss ? m_cacheDmgLabelBoss : m_cacheDmgLabel).GetInstance());
}

void DamageLabelManager::AddDamageLabelTank(const Vector3& pos, float argDamage) {
    SetDamageLabel(pos, argDamage, m_cacheDmgLabelTank.GetInstance());
}

void DamageLabelManager::SetDamageLabel(const Vector3& pos, float argDamage, Ref<Object> label) {
    if (!label) return;
    try {
        ShowLabel(pos, argDamage, label);
    } catch (...) {
        // Only a number that is shown is sent back when its time is up, so one that could not be shown goes
        // back now rather than stay out of its pool for good.
        if (label) SpawnPoolUtil::GetPool(SpawnPoolUtil::kInGamePrefab).Despawn(*label);
        throw;
    }
}

void DamageLabelManager::ShowLabel(const Vector3& pos, float argDamage, Ref<Object> label) {
    Object& root = m_trRootLabels->object();
    const DamageNumber number(*label);
    if (number && label->parent() != &root) {
        // A number is placed anew by `Initialize` and scaled anew here, so of the placement that a move
        // keeping the world works out only the turn is needed, and only that is carried over.
        const Quaternion turn = label->transform().rotation();
        label->SetParent(root, Keep::Local);
        label->transform().SetRotation(turn);
    } else {
        label->SetParent(root);
    }
    label->transform().SetLocalScale(Vector3(1.0f));

    // Subtracted, because a negated zero would read "-0".
    const float loss = 0.0f - argDamage;
    if (number)
        m_showing.push_back({number->Initialize(loss, WorldPosToUiPos(m_camUI, m_camMain, pos)),
                             number.holder, number.number});
}

// The numbers are asked only once their time is up, and in the order they were shown, as each would have
// asked itself in its own frame step. One shown meanwhile, by a callback of one that goes, is kept.
void DamageLabelManager::Update() {
    const double now = Time::time();
    const std::size_t count = m_showing.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (now > m_showing[i].endsAt && HasGone(m_showing[i])) continue;
        if (kept != i) m_showing[kept] = m_showing[i];
        ++kept;
    }
    m_showing.erase(m_showing.begin() + static_cast<std::ptrdiff_t>(kept),
                    m_showing.begin() + static_cast<std::ptrdiff_t>(count));
}

bool DamageLabelManager::HasGone(Showing showing) {
    if (!showing.holder) return true;
    bool gone = true;
    Errors::Guard(showing.holder->object().name(), [&] { gone = showing.number->Expire(showing.endsAt); });
    return gone;
}

Vector3 DamageLabelManager::WorldPosToUiPos(Ref<Camera> uiCam, Ref<Camera> worldCam,
                                            const Vector3& gamePosition) {
    if (!uiCam) return Vector3(0.0f);
    // By way of the screen, since the two cameras paint different parts of it.
    return uiCam->ScreenToWorldPoint(worldCam->WorldToScreenPoint(gamePosition));
}

} // namespace halvek
