/*
 * Runs the player's party: it creates the team and the core, keeps the static list of characters
 * in play, and turns touches into movement for the whole group. `InitController` has to come
 * before `CoProcessInit`, which uses the controller to build both team and core. Team events feed
 * the static list, while group orders go through the current team and mostly do nothing without
 * one. A press shuffles the members and sends them towards the touches; the release puts them in
 * formation around the last midpoint. Member indexes mean the same thing in all of this: a place
 * in `GetCharacters`.
 */
#include "game/battle/party_controller.h"

#include <numeric>

#include "engine/math/random.h"
#include "foundation/util/common_util.h"
#include "framework/fx/game_resource_pool_loader.h"
#include "framework/fx/spawn_pool_util.h"
#include "game/battle/game_character.h"
#include "game/battle/game_character_controller.h"
#include "game/battle/game_context.h"
#include "game/battle/game_controller.h"
#include "game/battle/game_core.h"
#include "game/battle/team_controller.h"
#include "game/battle/touch_plate.h"
#include "game/data/profile/user_manager.h"
#include "game/data/tables/character.h"
#include "game/stage/pickups/buff_item_drop.h"

namespace halvek {
namespace {

constexpr float kFormationSpacing = 9.0f;
constexpr float kFormationBackRowZ = -5.0f;

} // namespace

void PartyController::Describe(Fields<PartyController>& fields) {
    HALVEK_FIELDS(fields, m_prefabCharacter);
}

void PartyController::OnCreate() {
    StaticMonoBehaviour::OnCreate();
    m_sizeChar = Vector2(2.0f * G::GameSettings().PlayerRadius);
    // These events are static and outlive this object, so each handler added here has to be
    // deleted in `OnDestroy`.
    UserManager::onLoadComplete.Add({this, &PartyController::OnProfileLoaded});
    TeamController::onMemberAdded.Add({this, &PartyController::OnTeamMemberAdded});
    TeamController::onMemberDeleted.Add({this, &PartyController::OnTeamMemberDeleted});
}

void PartyController::OnDestroy() {
    StaticMonoBehaviour::OnDestroy();
    UserManager::onLoadComplete.Delete({this, &PartyController::OnProfileLoaded});
    TeamController::onMemberAdded.Delete({this, &PartyController::OnTeamMemberAdded});
    TeamController::onMemberDeleted.Delete({this, &PartyController::OnTeamMemberDeleted});
    // The list is static too, so this party's characters are taken out by hand.
    // `onPlayCharacterDeleted` is not raised for them.
    for (const Ref<GameCharacter>& character : GetCharacters()) std::erase(s_lstPlayCharacters, character);
}

void PartyController::InitController(Ref<GameController> controller) {
    _controller = controller;
    object().SetLayerRecursively(RenderLayer::Near);
}

Routine PartyController::CoProcessInit(GameResourcePoolLoader& loader, Ref<Transform> coreRoot, int tankId) {
    m_teamHeroes = TeamController::CreateTeam(_controller, m_prefabCharacter, UserManager::teamNormal(),
                                              transform(), m_sizeChar);
    co_yield CoProcessTeam(loader, m_teamHeroes);

    CreateCore(loader, coreRoot, tankId);
    // All cores are switched off before the first is handed to the controller and switched on, so
    // just one ends up active.
    for (const Ref<GameCore>& core : _cores) core->SetState(false);
    _controller->SetCore(_cores.front());
    _cores.front()->SetState(true);
    _partyAttackPower = 0.0f;
    _healDropPoint = 0;
    // Set last, so `isInitialized` stays false until team and core are both in place.
    _initialized = true;
}

Routine PartyController::CoProcessTeam(GameResourcePoolLoader& loader, Ref<TeamController> team) {
    if (!team) co_return;
    // Started as a routine of its own: the resources below are registered without waiting for the
    // members to be enabled.
    StartRoutine(team->CoEnableAllMembers());
    for (const Ref<GameCharacter>& character : team->gameCharacters()) character->AddGameResourcePool(loader);
}

void PartyController::CreateCore(GameResourcePoolLoader& loader, Ref<Transform> coreRoot, int tankId) {
    const Ref<Object> go = CommonUtil::AddChild(coreRoot ? &coreRoot->object() : nullptr, "Core");
    // Replaces any earlier list with exactly one core, which is why `front()` is valid in
    // `CoProcessInit`.
    _cores = {GameCore::Create(tankId, go, _controller)};
    loader.AddResourceEntries(GameCore::GetPreloadEntries(tankId));
}

// Null and already listed characters are ignored without an event, so a repeated call cannot list
// anyone twice.
void PartyController::AddPlayGameCharacter(Ref<GameCharacter> character) {
    if (!character || std::ranges::count(s_lstPlayCharacters, character) > 0) return;
    s_lstPlayCharacters.push_back(character);
    onPlayCharacterAdded.Call(character);
}

void PartyController::DelPlayGameCharacter(Ref<GameCharacter> character) {
    std::erase(s_lstPlayCharacters, character);
    // Raised even if the character was not in the list, so handlers must cope with one they do not
    // know.
    onPlayCharacterDeleted.Call(character);
}

/// A restore replaces the team and every unit, so those on the field are no longer the player's.
void PartyController::OnProfileLoaded() {
    if (m_teamHeroes) m_teamHeroes->ReplaceTeam(UserManager::teamNormal());
}

void PartyController::OnTeamMemberAdded(Ref<TeamController>, Ref<GameCharacterController> member) {
    if (member) AddPlayGameCharacter(member->gameCharacter());
}

void PartyController::OnTeamMemberDeleted(Ref<TeamController>, Ref<GameCharacterController> member) {
    if (member) DelPlayGameCharacter(member->gameCharacter());
}

PartyController::Characters PartyController::GetCharacters() const {
    return m_teamHeroes ? m_teamHeroes->gameCharacters() : Characters();
}

// Keeps the order of `GetCharacters`, which lets `_idxList` and `_partyPositions` index the result
// directly.
std::vector<Ref<GameCharacterController>> PartyController::characterControllers() const {
    std::vector<Ref<GameCharacterController>> members;
    for (const Ref<GameCharacter>& character : GetCharacters())
        members.push_back(character->CharacterController());
    return members;
}

void PartyController::StopMove() {
    if (m_teamHeroes) m_teamHeroes->StopMove();
}

void PartyController::SetAutoEvasion(bool enable) {
    if (m_teamHeroes) m_teamHeroes->SetAutoEvasion(enable);
}

void PartyController::ReleaseCharacter(Ref<GameCharacter> character) {
    TeamController::ReleaseCharacter(character);
}

Routine PartyController::ProcessInvincible(float duration) {
    co_yield NextFixedStep;
    // The team is checked after the wait, not before it, because it is used only then.
    if (m_teamHeroes) m_teamHeroes->SetInvincible(duration);
}

void PartyController::ShowCoreEffect(const std::string& effectName) {
    for (const Ref<GameCore>& core : _cores) {
        ParticleUtil::Spawn(ParticleCategory::Skill, effectName, core->transform(), RenderLayer::VeryNear,
                            false, true);
    }
}

void PartyController::ShowCharacterEffect(const std::string& effectName) {
    if (m_teamHeroes) m_teamHeroes->ShowCharacterEffect(effectName);
}

// Points above the maximum are lost. With a maximum of 10 and 8 points stored, a gain of 5 gives
// 13: one item drops and the count restarts at 0, not 3. The report follows the reset, so
// listeners see 0 and not a full count.
void PartyController::DropHealItemOnHit(int point, const Vector3& position) {
    const int maxPoint = G::GameSettings().HealDropPointMax;
    _healDropPoint += point;
    if (_healDropPoint >= maxPoint) {
        _healDropPoint = 0;
        BuffItemDrop::Spawn(*_controller, "CoreHealDrop", position, G::GameSettings().OnHitItemSpreadRangeX,
                            true);
    }
    _controller->OnHealDropPointChanged(_healDropPoint, maxPoint);
}

void PartyController::Press(bool pressed, Vector2 firstTouch, Vector2 secondTouch) {
    const std::optional<Vector3> first = TouchPlate::RaycastFloor(firstTouch);
    const std::optional<Vector3> second = TouchPlate::RaycastFloor(secondTouch);
    // Both touches must meet the floor. If one misses during a gather, this call changes nothing
    // and the gather goes on; a release needs no floor hit.
    if (pressed && first && second) {
        if (!_isGathering) OnInputPressed();
        OnInputPressing(first->x, second->x);
    } else if (!pressed && _isGathering) {
        OnInputReleased();
    }
}

void PartyController::OnInputPressed() {
    _isGathering = true;
    ++G::GameContext().ManualMoveCount;
    RebuildIdxList();
    _controller->OnInputPressed();
}

void PartyController::OnInputPressing(float firstX, float secondX) {
    const auto members = characterControllers();
    // The team may change size during a press, and a stale list would then index past the members
    // or leave some out.
    if (_idxList.size() != members.size()) RebuildIdxList();
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Even places in the shuffled list go to the first touch and odd ones to the second, so
        // five members split three and two. A single touch passes the same x twice and draws them
        // all to one spot.
        members[_idxList[i]]->OnGathering({i % 2 == 0 ? firstX : secondX, 0.0f, 0.0f});
    }
    // Remembered for the line-up on release: touches at x -4 and 10 give a centre of 3.
    _lastPartyPositionCenter = (firstX + secondX) * 0.5f;
}

void PartyController::OnInputReleased() {
    _isGathering = false;
    _suppressedTouches.clear();
    ReLineUpPartyPosition();
    _controller->OnInputReleased();
}

void PartyController::RebuildIdxList() {
    _idxList.resize(GetCharacters().size());
    std::iota(_idxList.begin(), _idxList.end(), 0);
    // A Fisher-Yates shuffle: each entry swaps with one at or below its own place. It relies on
    // `Range` excluding its upper bound, as `i + 1` may be past the end.
    for (int i = std::ssize(_idxList) - 1; i > 0; --i)
        std::swap(_idxList[i], _idxList[Random::Range(0, i + 1)]);
}

std::vector<PartyController::ClassEntity> PartyController::BuildClassEntity() const {
    // Warriors are entered first even if none is present, so they lead the formation whatever the
    // joining order. Other classes follow in the order they are first met.
    std::vector<ClassEntity> classes{{CharacterClass::Warrior, {}}};
    const Characters characters = GetCharacters();
    for (int i = 0; i < std::ssize(characters); ++i) {
        const CharacterClass own = characters[i]->Descriptor()->Class;
        auto entity = std::ranges::find(classes, own, &ClassEntity::Class);
        // `insert` may reallocate the vector, so the iterator it returns replaces the old one
        // before use.
        if (entity == classes.end()) entity = classes.insert(entity, {own, {}});
        entity->Indexes.push_back(i);
    }
    return classes;
}

void PartyController::BuildPartyPositions() {
    std::vector<int> order;
    for (const ClassEntity& entity : BuildClassEntity())
        std::ranges::copy(entity.Indexes, std::back_inserter(order));

    // Stored by member index, not by formation order, so `LineUpPartyPosition` can pair places
    // with members directly.
    _partyPositions.resize(order.size());
    const auto placeRow = [this](std::span<const int> row, float z) {
        // Centres the row on x 0: three members stand at -9, 0 and 9, two at -4.5 and 4.5.
        const float middle = (std::ssize(row) - 1) * 0.5f;
        for (int i = 0; i < std::ssize(row); ++i)
            _partyPositions[row[i]] = {(i - middle) * kFormationSpacing, 0.0f, z};
    };
    // Rounds up, so the front row takes the odd member: five split into three in front and two
    // behind.
    const std::size_t frontCount = (order.size() + 1) / 2;
    placeRow(std::span(order).first(frontCount), 0.0f);
    placeRow(std::span(order).subspan(frontCount), kFormationBackRowZ);
}

void PartyController::LineUpPartyPosition(float centerX) {
    _lastPartyPositionCenter = centerX;
    // Rebuilt on every line-up, so that the places match the team's present size and classes.
    BuildPartyPositions();
    const Vector3 center(centerX, 0.0f, 0.0f);
    const auto members = characterControllers();
    for (std::size_t i = 0; i < members.size(); ++i)
        members[i]->OnGatherEnd(center, center + _partyPositions[i]);
}

void PartyController::ReLineUpPartyPosition() {
    // Does nothing until a press or a line-up has set a centre.
    if (_lastPartyPositionCenter) LineUpPartyPosition(*_lastPartyPositionCenter);
}

Routine PartyController::ProcessMoveCenter() {
    const GameSettings& settings = G::GameSettings();
    const auto members = characterControllers();
    // At least one fixed step, so the division below cannot be by zero when the setting is 0.
    const float duration = std::max(settings.EndlessTagMoveCenterDuration, Time::fixedDeltaTime());
    for (std::size_t i = 0; i < std::min(members.size(), settings.EndlessTagCenterPositions.size()); ++i) {
        const Vector3& place = settings.EndlessTagCenterPositions[i];
        // Speed is proportional to distance so that all arrive together: over 1.5 seconds, a
        // member 6 units away moves at 4 and one 3 units away at 2. Members beyond the number of
        // configured places get no order.
        const float speed = Distance(members[i]->transform().localPosition(), place) / duration;
        members[i]->SetMove(place, speed, GameCharacterController::MoveMode::ToPoint);
    }
    co_yield WaitFixedSeconds(duration);
}

Routine PartyController::ProcessGatherItems() {
    co_yield WaitFixedSeconds(G::GameSettings().EndlessTagGatherItemsDelay);
    // Characters and items are looked up after the delay, so items that appear during it are
    // gathered too. All of them fly to the first member.
    const Characters characters = GetCharacters();
    if (characters.empty()) co_return;
    for (const Ref<ItemDrop>& item :
         SpawnPoolUtil::GetActiveObjects<ItemDrop>(SpawnPoolUtil::kInGameObject)) {
        item->SetTarget(characters.front()->transform(), G::GameSettings().EndlessTagGatherItemsSpeed);
    }
}

Routine PartyController::ProcessEnableCharacterCollision(bool enable, float delay) {
    co_yield WaitFixedSeconds(delay);
    if (m_teamHeroes) m_teamHeroes->ProcessEnableCharacterCollision(enable);
}

} // namespace halvek
