/*
 * Sets a character up for battle and then moves it at each fixed step. `Init` adds the components
 * and starts a routine that loads the model; at its end the collision box is made and `_isEnabled`
 * raised, without which `FixedUpdate` does nothing. Input calls only record `_gatherPos` and
 * `_formationPos`. The manual or auto update turns these into a `SetMove`, and `UpdateMove`
 * carries the character towards `_moveTarget` from the next step on.
 */
#include "game/battle/game_character_controller.h"

#include "framework/skeleton/fast_spine.h"
#include "game/battle/character_animator.h"
#include "game/battle/game_character.h"
#include "game/battle/game_controller.h"
#include "game/battle/resource_request.h"
#include "game/battle/target_tracker.h"
#include "game/data/settings/g.h"
#include "game/data/tables/character.h"
#include "game/data/units/unit_instance.h"
#include "game/stage/pickups/buff_item_drop.h"

namespace halvek {

void GameCharacterController::Describe(Fields<GameCharacterController>& fields) {
    HALVEK_FIELDS(fields, m_spine, m_animator, m_prefabShadow);
}

float GameCharacterController::ClampXRange(float x) {
    const float limit = G::GameSettings().PlayerMoveLimit;
    return Clamp(x, -limit, limit);
}

void GameCharacterController::OnCreate() {
    if (!m_animator) m_animator = GetComponent<CharacterAnimator>();
}

void GameCharacterController::OnDestroy() {
    _collision = nullptr;
}

// Keeps the instance for `unitInstance()`, which stays null when the other overload is called
// directly.
bool GameCharacterController::Init(Ref<GameController> controller,
                                   std::shared_ptr<IUnitInstance> unitInstance, Vector2 size) {
    if (!unitInstance) return false;
    m_unitInstance = std::move(unitInstance);
    return Init(controller, m_unitInstance->GetUserUnit(), size);
}

bool GameCharacterController::Init(Ref<GameController> controller, const std::shared_ptr<Unit>& unit,
                                   Vector2 size) {
    _controller = controller;
    _character = object().AddComponent<GameCharacter>();
    if (!_character->Init(controller, this, transform(), unit)) {
        // Raised here because the routine that would otherwise raise it is not started.
        m_bInitComplete = true;
        return false;
    }
    // Comes before the routine, since `InitComplete` turns the tracker on and `UpdateLooting`
    // reads it without a check.
    AddSensors();
    StartRoutine(CoSetUp(size));
    return true;
}

void GameCharacterController::AddSensors() {
    const GameSettings& settings = G::GameSettings();
    _buffItemTargetTracker = object().AddComponent<TargetTracker>();
    TargetTracker& tracker = *_buffItemTargetTracker;
    tracker.NumberOfTargets = CollisionManager::kAll;
    tracker.TargetLayers = {CollisionLayer::Item};
    tracker.PerimeterShape = TargetTracker::PerimeterShapes::Sphere;
    tracker.Range = {settings.PlayerBuffItemRange, settings.PlayerBuffItemRange, 0.0f};
    // The field lies in x and z, so the y of a two-dimensional setting becomes depth.
    tracker.PerimeterPositionOffset = {settings.PlayerBuffItemRangeOffset.x, 0.0f,
                                       settings.PlayerBuffItemRangeOffset.y};
    tracker.SetEnabled(false);

    // Half sizes, with the centre moved half the depth forward: a range of 6 by 20 gives a box 3
    // to each side, from the character to 20 ahead.
    const Vector2 half = settings.PlayerTargetDetectionRange * 0.5f;
    _detectionPosOffset = {0.0f, 0.0f, half.y};
    _detectionRange = {half.x, 0.0f, half.y};
}

Routine GameCharacterController::CoSetUp(Vector2 size) {
    // A failed load only ends the inner routine, so the character still joins the fight, without
    // its model.
    co_yield CoLoadModel(_character->Descriptor()->Id);
    InitComplete(size);
    _character->InitComplete(size);
}

Routine GameCharacterController::CoLoadModel(int characterId) {
    if (!m_spine) co_return;
    ResourceRequest<int, SkeletonDataAsset> model(characterId, CharacterSpineModelBack);
    co_yield model.CoLoad();
    if (!model.Result) {
        Debug::LogErrorFormat("GameCharacterController.CoLoadModel( {0} ) is failed!", characterId);
        co_return;
    }
    m_spine->Load(model.Result);
    const Ref<Transform> shadow = AddShadow();
    if (m_animator) m_animator->Initialize(shadow);
}

Ref<Transform> GameCharacterController::AddShadow() {
    if (!m_prefabShadow) return {};
    const Ref<Object> shadow = Instantiate(*m_prefabShadow, object());
    shadow->SetName("Shadow");
    shadow->SetLayerRecursively(RenderLayer::Near);
    shadow->transform().SetLocalPosition({});
    return shadow->transform();
}

void GameCharacterController::InitComplete(Vector2 size) {
    const Vector3 at = transform().position();
    _collision =
        CollisionManager::CreateInstance(CollisionLayer::Player, object(), at.x, at.z, size.x, size.y, {});
    _isEnabled = true;
    SetTrackerEnable(true);
    m_bInitComplete = true;
}

void GameCharacterController::SetTrackerEnable(bool enable) {
    if (_buffItemTargetTracker) _buffItemTargetTracker->SetEnabled(enable);
}

// Copies the range by which auto play judges its reach; until the first call it is 0.
void GameCharacterController::OnShootingFormChanged() {
    if (!_character) return;
    _isMeleeForm = _character->isMeleeSkill();
    _attackRange = _character->skillAttackRange();
}

void GameCharacterController::FixedUpdate() {
    if (!_isEnabled) return;
    // Moving first lets an arrival clear `_moveMode` before the decision below, so the next move
    // is chosen in the same step.
    UpdateMove();
    _character->CanAutoPlay() ? UpdateAuto() : UpdateManual();
    // Cleared after the update, which has by then turned the last drag position into a move.
    if (std::exchange(_gatherStop, false)) _gatherPos.reset();
    UpdateLooting();
    CollisionManager::SetPosition(_collision, transform().position());
}

void GameCharacterController::SetMove(const Vector3& target, float speed, MoveMode mode) {
    // Only x is clamped: with a limit of 9, a target at 12 becomes 9.
    _moveTarget = {ClampXRange(target.x), target.y, target.z};
    _moveSpeed = speed;
    _moveMode = mode;
}

void GameCharacterController::SetPosition(const Vector3& position) {
    // `MoveMode::None` ends any move under way, and passing through `SetMove` gives the clamped
    // target used below.
    SetMove(position, G::GameSettings().PlayerGatheringMoveSpeed, MoveMode::None);
    transform().SetLocalPosition(_moveTarget);
}

void GameCharacterController::StopMove() {
    // Left in place, either position would start a new move at the next update.
    _gatherPos.reset();
    _formationPos.reset();
    SetPosition(transform().localPosition());
}

bool GameCharacterController::CanMove() const {
    return !_character->IsFaint() && !_character->HoldMove();
}

void GameCharacterController::UpdateMove() {
    // Target and mode are kept meanwhile, so the move goes on once the character is free again.
    if (_moveMode == MoveMode::None || !CanMove()) return;
    const Vector3 next =
        MoveTowards(transform().localPosition(), _moveTarget, _moveSpeed * Time::fixedDeltaTime());
    transform().SetLocalPosition(next);
    if (next == _moveTarget) _moveMode = MoveMode::None;
}

bool GameCharacterController::TakesInput() const {
    return !_ignoreInputHandle && !_character->HoldMove() && !_character->IsAdventurer;
}

void GameCharacterController::OnGathering(const Vector3& position) {
    // Clamped already here because `UpdateAuto` compares it with the clamped `_moveTarget`.
    // Otherwise a drag beyond the edge would restart the move at each step and never leave
    // `ToGather`.
    if (TakesInput()) _gatherPos = Vector3(ClampXRange(position.x), position.y, position.z);
}

void GameCharacterController::OnGatherEnd(const Vector3& position, const Vector3& formation) {
    // Checked here as well, as the check in `OnGathering` would not keep the two lines after it
    // from running.
    if (!TakesInput()) return;
    OnGathering(position);
    _formationPos = formation;
    _gatherStop = true;
}

void GameCharacterController::IgnoreInputHandle() {
    _ignoreInputHandle = true;
    // Positions already recorded are still served; then `Gather` passes on to `ToAuto`.
    SetAiState(AiState::Gather);
}

void GameCharacterController::UpdateLooting() {
    for (const Ref<Targetable>& item : _buffItemTargetTracker->Targets()) {
        if (const Ref<BuffItemDrop> buff = item->GetComponent<BuffItemDrop>())
            buff->SetTarget(transform(), 1.0f);
    }
}

} // namespace halvek
