/*
 * Keeps characters on the field in step with the slots of one team and lets the player drag them
 * about. A team change runs through OnChangedTeam into SyncSlot, which compares what a slot shows
 * with what the team wants there and then swaps, removes or adds a character. The slot map and the
 * character list are filled by AddMember and emptied by DelMember, while SwapMember touches the
 * map alone. A press picks a character, later drag events steer that pick, and the end of the drag
 * writes its place into the team's slot and saves.
 */
#include "game/battle/team_controller.h"

#include "engine/scene/instantiate.h"
#include "game/battle/character_animator.h"
#include "game/battle/game_character.h"
#include "game/battle/game_character_controller.h"
#include "game/battle/touch_plate.h"
#include "game/data/profile/user_manager.h"

namespace halvek {
namespace {

/// A press picks a character only within this distance.
constexpr float kPickRadius = 15.0f;

} // namespace

// The checks come before the object is made, so a refused call leaves nothing behind in the scene.
// The parent is optional.
Ref<TeamController> TeamController::CreateTeam(Ref<GameController> controller, Member prefab,
                                               const std::shared_ptr<Team>& team, Ref<Transform> parent,
                                               Vector2 size) {
    if (!team || !prefab) return {};
    const Ref<Object> go =
        Object::Create(Format("Team_{0}", team->teamName()), parent ? &parent->object() : nullptr);
    const Ref<TeamController> teamController = go->AddComponent<TeamController>();
    teamController->InitTeam(controller, prefab, team, size);
    return teamController;
}

// The fields must be set before OnChangedTeam runs: it ignores a team other than m_teamValue, and
// the characters it adds are built from the template, size and controller stored here.
void TeamController::InitTeam(Ref<GameController> controller, Member prefab,
                              const std::shared_ptr<Team>& team, Vector2 size) {
    m_gameController = controller;
    m_prefabCharCtrl = prefab;
    m_teamValue = team;
    m_sizeCharacter = size;
    OnChangedTeam(team);
}

// The old members go before the new team is stored, so the sync starts from empty slots. A figure
// that belongs to both teams still gets a new character.
void TeamController::ReplaceTeam(const std::shared_ptr<Team>& team) {
    for (const int index : m_dicMembers.Keys()) DelMember(index);
    m_teamValue = team;
    OnChangedTeam(team);
}

// These subscriptions last until OnDestroy, unlike the touch events, which are held only between
// OnEnable and OnDisable. A disabled controller therefore still follows changes of its team.
void TeamController::OnCreate() {
    Team::onChanged.Add({this, &TeamController::OnChangedTeam});
    UserManager::isAutoPlay().AddObserver({this, &TeamController::OnAutoPlay}, false);
}

void TeamController::OnDestroy() {
    Team::onChanged.Delete({this, &TeamController::OnChangedTeam});
    UserManager::isAutoPlay().DelObserver({this, &TeamController::OnAutoPlay});
}

void TeamController::OnEnable() {
    TouchPlate::onPointerDown.Add({this, &TeamController::OnControlPointerDown});
    TouchPlate::onDrag.Add({this, &TeamController::OnControlDrag});
    TouchPlate::onEndDrag.Add({this, &TeamController::OnControlEndDrag});
}

void TeamController::OnDisable() {
    TouchPlate::onPointerDown.Delete({this, &TeamController::OnControlPointerDown});
    TouchPlate::onDrag.Delete({this, &TeamController::OnControlDrag});
    TouchPlate::onEndDrag.Delete({this, &TeamController::OnControlEndDrag});
}

// The event is shared by all controllers, so a change of another team is filtered out here.
void TeamController::OnChangedTeam(std::shared_ptr<Team> team) {
    if (!team || team != m_teamValue) return;
    for (int index = 0; index < std::ssize(team->members()); ++index) SyncSlot(index);
}

// Existing characters are moved where possible instead of being rebuilt. If slots 0 and 1 show A
// and B and the team wants B and A, slot 0 finds B in slot 1 and swaps, and slot 1 then already
// matches.
void TeamController::SyncSlot(int index) {
    const Member current = GetMember(index);
    const Figure shown = current ? current->unitInstance() : nullptr;
    const Figure wanted = m_teamValue->GetMemberUnit(index);
    if (TeamExtensions::IsEqual(shown, wanted)) return;

    // A slot that should be empty sends its character to the slot the team now gives it, or
    // deletes it if there is none. With A and B shown and the team wanting nothing and A, the swap
    // yields B and A, and the second pass deletes B. The test for home == index stops a swap with
    // itself from recursing forever.
    if (!wanted) {
        const int home = m_teamValue->GetMemberIndex(shown);
        if (home < 0 || home == index) return DelMember(index);
        // Whoever the swap brings here may have to go too.
        SwapMember(index, home);
        return SyncSlot(index);
    }
    if (const Member elsewhere = GetMember(wanted)) return SwapMember(index, GetMemberIndex(elsewhere));

    // The old character has to go first: AddMember would overwrite its map entry and leave it in
    // m_lstCharacters.
    DelMember(index);
    if (const Member added = AddMember(index, wanted, m_sizeCharacter, m_gameController)) {
        added->SetPosition(m_teamValue->GetMember(index)->position());
    }
}

TeamController::Member TeamController::GetMember(const Figure& unit) const {
    for (const auto& [index, member] : m_dicMembers) {
        if (TeamExtensions::IsEqual(member->unitInstance(), unit)) return member;
    }
    return {};
}

int TeamController::GetMemberIndex(const Member& member) const {
    for (const auto& [index, own] : m_dicMembers) {
        if (own == member) return index;
    }
    return -1;
}

int TeamController::GetMemberIndex(const Ref<GameCharacter>& character) const {
    return character ? GetMemberIndex(character->CharacterController()) : -1;
}

// The member enters the list and the map only after Init succeeds, so a failure changes neither
// and destroys the new object. Listeners of onMemberAdded find it in both.
TeamController::Member TeamController::AddMember(int index, const Figure& unit, Vector2 size,
                                                 Ref<GameController> controller) {
    if (!unit || !m_prefabCharCtrl) {
        Debug::LogErrorFormat("TeamController.AddMember('{0}', 'Unit = {1}') is failed.", index,
                              unit ? std::to_string(unit->characterID()) : "null");
        return {};
    }
    const Member member = Instantiate(*m_prefabCharCtrl, object());
    if (!member->Init(controller, unit, size)) {
        member->object().Destroy();
        return {};
    }
    member->object().SetName(std::to_string(unit->characterID()));
    m_lstCharacters.push_back(member->gameCharacter());
    m_dicMembers.insert_or_assign(index, member);
    onMemberAdded.Call(this, member);
    return member;
}

// An empty slot is left alone. Listeners are told once the member is out of both collections, but
// while its object still exists.
void TeamController::DelMember(int index) {
    const Member member = GetMember(index);
    if (!member) return;
    const Ref<GameCharacter> character = member->gameCharacter();
    ReleaseCharacter(character);
    character->ReturnPooledChildren();
    std::erase(m_lstCharacters, character);
    m_dicMembers.erase(index);
    onMemberDeleted.Call(this, member);
    // Forgetting the pick keeps a drag in progress from steering a deleted member.
    if (m_charControl == member) m_charControl = {};
    // Hidden, it can neither finish loading and open fire, nor take on another effect before it goes.
    member->object().SetActive(false);
    member->object().Destroy();
}

// An empty side is erased rather than stored as an empty entry, because the loops over the map use
// its members without testing them. Swapping with an empty slot is thus a plain move.
void TeamController::SwapMember(int a, int b) {
    const auto put = [this](int index, const Member& member) {
        if (member) {
            m_dicMembers.insert_or_assign(index, member);
        } else {
            m_dicMembers.erase(index);
        }
    };
    const Member first = GetMember(a);
    put(a, GetMember(b));
    put(b, first);
}

void TeamController::ReleaseCharacter(Ref<GameCharacter> character) {
    if (!character) return;
    if (character->Animator()) character->Animator()->ResetAnimation();
    character->StopShootingSkill();
}

Routine TeamController::CoEnableAllMembers() {
    // The copy keeps the loop valid if the map changes while the routine is suspended.
    const std::vector<Member> members = m_dicMembers.Values();
    for (const Member& member : members) {
        if (member && !member->isInitialized()) co_yield NextFrame;
    }
}

void TeamController::StopMove() {
    for (const auto& [index, member] : m_dicMembers) member->StopMove();
}

void TeamController::SetInvincible(float duration) {
    for (const Ref<GameCharacter>& character : m_lstCharacters) character->SetInvincible(duration);
}

void TeamController::SetAutoEvasion(bool enable) {
    for (const auto& [index, member] : m_dicMembers) member->SetAutoEvasion(enable);
}

void TeamController::ProcessEnableCharacterCollision(bool enable) {
    for (const auto& [index, member] : m_dicMembers) {
        for (const auto& box : {member->Collision(), member->gameCharacter()->Collision()}) {
            if (box) box->SetEnable(enable);
        }
    }
}

void TeamController::ShowCharacterEffect(const std::string& effectName) {
    for (const Ref<GameCharacter>& character : m_lstCharacters) {
        ParticleUtil::Spawn(ParticleCategory::Skill, effectName, character->transform(),
                            RenderLayer::VeryNear, true, true);
    }
}

// The limit shrinks with each hit: from 15, members at 12 and then 9 lower it to 12 and 9, and the
// second wins. A member exactly at the limit is not taken, and of two equally near the first in
// the map stays.
TeamController::Member TeamController::GetClosestCharCtrl(const Vector3& position, float minDistance) const {
    Member closest;
    for (const auto& [index, member] : m_dicMembers) {
        const float distance = Distance(position, member->transform().position());
        if (distance >= minDistance) continue;
        closest = member;
        minDistance = distance;
    }
    return closest;
}

// A press out of reach of everyone clears the earlier pick, so the drag that follows moves nobody.
void TeamController::OnControlPointerDown(Vector3 position) {
    Debug::LogFormat("OnControlPointerDown({0})", position);
    m_charControl = GetClosestCharCtrl(position, kPickRadius);
    if (m_charControl) m_charControl->OnGatherStart(GetCharacterPos(position));
}

void TeamController::OnControlDrag(Vector3 position) {
    Debug::LogFormat("OnControlDrag({0})", position);
    if (m_charControl) m_charControl->OnGathering(GetCharacterPos(position));
}

void TeamController::OnControlEndDrag(Vector3 position) {
    Debug::LogFormat("OnControlEndDrag({0})", position);
    if (!m_charControl) return;
    // Only x survives: a touch at (4, 6, 2) puts the character at (4, 0, 0).
    const Vector3 place = GetCharacterPos(position);
    m_charControl->OnGatherEnd(place, place);
    if (!m_teamValue) return;
    // The slot is looked up by figure and takes the new place before the team is saved.
    if (const auto slot = m_teamValue->GetMember(m_teamValue->GetMemberIndex(m_charControl->unitInstance())))
        slot->SetPosition(place);
    UserManager::SaveTeam();
    onCharacterMoved.Call(m_charControl);
}

// Only switching auto play off has an effect here: the characters return to their saved places.
void TeamController::OnAutoPlay(const ObEncBool& autoPlay) {
    if (!autoPlay.Value()) ReturnManualPosition();
}

void TeamController::ReturnManualPosition() {
    if (!m_teamValue) return;
    for (const auto& [index, member] : m_dicMembers) {
        const auto slot = m_teamValue->GetMember(m_teamValue->GetMemberIndex(member->unitInstance()));
        if (slot) member->OnGatherEnd(slot->position(), slot->position());
    }
}

} // namespace halvek
