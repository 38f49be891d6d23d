#pragma once

#include "engine/scene/transform.h"
#include "foundation/events/event_ex.h"
#include "foundation/values/observable_type.h"

namespace halvek {

class GameCharacter;
class GameCharacterController;
class GameController;
class IUnitInstance;
class Team;

/// Shows a saved team on the field, a character for each filled slot, and keeps the two in step. A drag on
/// the field moves the nearest character, and its new place is saved.
class TeamController : public Component {
public:
    using Member = Ref<GameCharacterController>;
    using Figure = std::shared_ptr<IUnitInstance>;

    static inline EventEx::Type<Ref<TeamController>, Member> onMemberAdded;
    /// Raised before the member's object is destroyed.
    static inline EventEx::Type<Ref<TeamController>, Member> onMemberDeleted;
    static inline EventEx::Type<Member> onCharacterMoved;

    /// Empty without a team or a template.
    static Ref<TeamController> CreateTeam(Ref<GameController> controller, Member prefab,
                                          const std::shared_ptr<Team>& team, Ref<Transform> parent,
                                          Vector2 size);
    static Vector3 GetCharacterPos(const Vector3& position) { return {position.x, 0.0f, 0.0f}; }

    void InitTeam(Ref<GameController> controller, Member prefab, const std::shared_ptr<Team>& team,
                  Vector2 size);
    void OnChangedTeam(std::shared_ptr<Team> team);

    /// In the order they joined.
    const std::vector<Ref<GameCharacter>>& gameCharacters() const { return m_lstCharacters; }
    /// By slot.
    const OrderedMap<int, Member>& members() const { return m_dicMembers; }
    Member GetMember(int index) const { return m_dicMembers.Get(index); }
    Member GetMember(const Figure& unit) const;
    Member GetLeader() const { return GetMember(0); }
    /// -1 for a stranger.
    int GetMemberIndex(const Member& member) const;
    int GetMemberIndex(const Ref<GameCharacter>& character) const;
    Member GetClosestCharCtrl(const Vector3& position, float minDistance) const;

    Member AddMember(int index, const Figure& unit, Vector2 size, Ref<GameController> controller);
    void DelMember(int index);
    void SwapMember(int a, int b);
    static void ReleaseCharacter(Ref<GameCharacter> character);
    Routine CoEnableAllMembers();

    /// Takes everyone off the field and brings on the members of `team`.
    void ReplaceTeam(const std::shared_ptr<Team>& team);

    void StopMove();
    void SetInvincible(float duration);
    void SetAutoEvasion(bool enable);
    void ProcessEnableCharacterCollision(bool enable);
    void ShowCharacterEffect(const std::string& effectName);
    /// Sends everyone back to the place that the player gave them.
    void ReturnManualPosition();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SyncSlot(int index);
    void OnAutoPlay(const ObEncBool& autoPlay);
    void OnControlPointerDown(Vector3 position);
    void OnControlDrag(Vector3 position);
    void OnControlEndDrag(Vector3 position);

    Ref<GameController> m_gameController;
    Member m_prefabCharCtrl;
    std::shared_ptr<Team> m_teamValue;
    Vector2 m_sizeCharacter{1.0f};
    std::vector<Ref<GameCharacter>> m_lstCharacters;
    OrderedMap<int, Member> m_dicMembers;
    /// Picked by the last press.
    Member m_charControl;
};

/// A marker for the normal team's object, without behaviour.
class TeamNormalController : public Component {};

} // namespace halvek
