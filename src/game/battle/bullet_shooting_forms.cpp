/*
 * Loads the bullet template and muzzles of a shooting form and fires them in volleys. `Load` fills
 * the shared lists, and a routine started on enabling then watches, at fixed steps, whether the
 * character may attack and the cool-down is over. The basic routine hands each volley to
 * `ProcessFire`, which may spread it over time; the detecting one fires a whole volley at once.
 * Both end in `Fire`.
 */
#include "game/battle/bullet_shooting_forms.h"

#include "engine/math/random.h"
#include "framework/fx/spawn_pool_util.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/game_character.h"
#include "game/battle/game_controller.h"
#include "game/battle/party_controller.h"

namespace halvek {

void BulletShootingForm::Describe(Fields<BulletShootingForm>& fields) {
    fields.Base<IClassShootingForm>();
    HALVEK_FIELDS(fields, BulletResource, BulletSpawns, AttackCooldDown, HealDropPointIncrease);
}

void BasicShootingForm::Describe(Fields<BasicShootingForm>& fields) {
    fields.Base<BulletShootingForm>();
    HALVEK_FIELDS(fields, AttackDelay, AttackInterval, AngleRandomVariation, AttachWithBullet);
}

void DetectShootingForm::Describe(Fields<DetectShootingForm>& fields) {
    fields.Base<BulletShootingForm>();
    HALVEK_FIELDS(fields, DetectRange, DetectOffset);
}

void BulletShootingFormBehaviour::Load(const IClassShootingForm& desc, GameCharacter&) {
    const auto& form = dynamic_cast<const BulletShootingForm&>(desc);
    _coolDown = form.AttackCooldDown;

    const Ref<Object> prefab = LoadTemplate(form.BulletResource);
    const Ref<BulletBase> bullet = prefab ? prefab->GetComponent<BulletBase>() : nullptr;
    // Leaves the muzzle lists empty, so volleys fire nothing and there is nothing to preload. Past
    // this point the stored template is known to have a `BulletBase`, which `GetPreloadEntries`
    // relies on.
    if (!bullet) return;
    BulletResource = prefab;
    _attackRange = bullet->GetEffectiveRange();
    for (const std::vector<Vector3f>& spawn : form.BulletSpawns) {
        // Both lists grow together, so one index serves both. An entry with only a position gets
        // zero angles.
        BulletSpawnPos.push_back(spawn.size() > 0 ? spawn[0] : Vector3f());
        BulletSpawnRot.push_back(spawn.size() > 1 ? spawn[1] : Vector3f());
    }
}

std::vector<GameResourceEntry> BulletShootingFormBehaviour::GetPreloadEntries() const {
    if (!BulletResource) return {};
    return {{.PoolName = std::string(SpawnPoolUtil::kInGameObject),
             .ResourceName = BulletResource->name(),
             .Prefab = BulletResource,
             .Count = static_cast<int>(spawnCount()),
             .ChildEntries =
                 BulletResource->GetComponent<BulletBase>()->GetPreloadEntries(_gameCharacter->Element())}};
}

float BulletShootingFormBehaviour::GetAttackCoolDownTime() const {
    return _coolDown * _gameCharacter->GetCooldownMultiplier();
}

void BulletShootingFormBehaviour::Fire(std::size_t index, float yaw, bool attach) {
    const Quaternion rotation = Euler(BulletSpawnRot[index]) * Euler(0.0f, yaw, 0.0f);
    const Ref<BulletBase> bullet =
        BulletBase::Spawn(_gameCharacter, BulletResource, BulletSpawnPos[index], rotation);
    // Counted before the test below, so a shot counts even when no bullet comes of it.
    ++_gameCharacter->TotalShootCount;
    if (!bullet || !bullet->isInFlight()) return;
    if (attach) bullet->object().SetParent(_gameCharacter->SpawnPoint()->object());
    if (index == 0) bullet->OnFireEvent();
}

void BasicShootingFormBehaviour::Load(const IClassShootingForm& desc, GameCharacter& character) {
    Desc = dynamic_cast<const BasicShootingForm&>(desc);
    BulletShootingFormBehaviour::Load(desc, character);
}

bool BasicShootingFormBehaviour::MayGoOn() {
    const bool canAttack = _gameCharacter->CanAttack();
    // Makes the next volley wait for `AttackDelay` again.
    if (!canAttack) m_bFireStarted = false;
    return canAttack;
}

Routine BasicShootingFormBehaviour::ProcessAutoFire() {
    while (true) {
        const std::int64_t step = Time::fixedStepCount();
        const Ref<PartyController> party = _gameCharacter->Controller()->Party();
        const bool gathering = party && party->IsGathering();
        // `MayGoOn` stands first for its side effect: behind the other tests, a ban on attacking
        // during the cool-down would go unnoticed and the delay would not be repeated.
        if (MayGoOn() && !gathering && !m_attackCoolDownTimer.Active()) co_yield ProcessFire();
        // Even a weapon without any waits fires only one volley a step.
        if (Time::fixedStepCount() == step) co_yield NextFixedStep;
    }
}

Routine BasicShootingFormBehaviour::ProcessFire() {
    // Started before the waits, so they count towards the cool-down. With a cool-down of 1 s, a
    // delay of 0.3 and three bullets 0.1 apart, the first volley fires at 0.3, 0.4 and 0.5, and
    // the next begins at about 1.0, without the delay.
    m_attackCoolDownTimer.Start(GetAttackCoolDownTime());
    if (!std::exchange(m_bFireStarted, true)) co_yield WaitFixedSeconds(Desc.AttackDelay);
    // The character may have lost its permission during the wait. The cool-down runs on
    // regardless.
    if (!MayGoOn()) co_return;

    for (std::size_t i = 0; i < spawnCount(); ++i) {
        Fire(i, Random::Range(-Desc.AngleRandomVariation, Desc.AngleRandomVariation), Desc.AttachWithBullet);
        // Without an interval the whole volley leaves in one step.
        if (Desc.AttackInterval <= 0.0f) continue;
        co_yield WaitFixedSeconds(Desc.AttackInterval);
        if (!MayGoOn()) co_return;
    }
}

void DetectShootingFormBehaviour::Load(const IClassShootingForm& desc, GameCharacter& character) {
    _desc = dynamic_cast<const DetectShootingForm&>(desc);
    BulletShootingFormBehaviour::Load(desc, character);
}

Routine DetectShootingFormBehaviour::ProcessAttack() {
    while (true) {
        const bool ready = _gameCharacter->CanAttack() && !m_attackCoolDownTimer.Active();
        // The box is searched only when the character is ready. An empty box starts no cool-down,
        // so the volley goes off at the first step that finds a target.
        if (ready && AnyTargets(BoxAt(_desc.DetectOffset, _desc.DetectRange))) {
            m_attackCoolDownTimer.Start(GetAttackCoolDownTime());
            for (std::size_t i = 0; i < spawnCount(); ++i) Fire(i, 0.0f, false);
        }
        co_yield NextFixedStep;
    }
}

} // namespace halvek
