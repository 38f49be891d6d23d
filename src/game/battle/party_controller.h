#pragma once

#include "foundation/events/event_ex.h"
#include "framework/core/static_mono_behaviour.h"
#include "game/battle/bullet_shooting_forms.h"
#include "game/battle/condition_item.h"
#include "game/data/types/character_class.h"

namespace halvek {

class GameCharacterController;
class GameController;
class GameCore;
class GameResourcePoolLoader;
class TeamController;

/// The player's side of the battle: it builds the team and the tank, lists the characters in play and passes
/// orders to them all. Its object must stand at the world's origin, unturned and unscaled.
class PartyController : public StaticMonoBehaviour<PartyController> {
public:
    using Characters = std::vector<Ref<GameCharacter>>;
    using CharacterFaintDelegate = EventEx::Type<float>;
    using InfiniteStarChangeDelegate = EventEx::Type<int>;
    using InfiniteTagCoolDownDelegate = EventEx::TypeCheck<float, int>;

    /// The members of one class, by their place in `GetCharacters`.
    struct ClassEntity {
        CharacterClass Class{};
        std::vector<int> Indexes;
    };

    static inline EventEx::Type<Ref<GameCharacter>> onPlayCharacterAdded;
    static inline EventEx::Type<Ref<GameCharacter>> onPlayCharacterDeleted;

    static void Describe(Fields<PartyController>& fields);

    /// In the order they joined.
    static const Characters& playCharacters() { return s_lstPlayCharacters; }
    static void AddPlayGameCharacter(Ref<GameCharacter> character);
    static void DelPlayGameCharacter(Ref<GameCharacter> character);

    void InitController(Ref<GameController> controller);
    /// The loader must outlive the routine.
    Routine CoProcessInit(GameResourcePoolLoader& loader, Ref<Transform> coreRoot, int tankId);

    bool isInitialized() const { return _initialized; }

    const Ref<TeamController>& currentTeam() const { return m_teamHeroes; }
    const std::vector<Ref<GameCore>>& Cores() const { return _cores; }
    /// Empty while there is no team.
    Characters GetCharacters() const;
    Characters GetAllPlayedCharacters() const { return GetCharacters(); }
    std::vector<Ref<GameCharacterController>> characterControllers() const;
    int CurrentTeamIndex() const { return 0; }

    ConditionItem<PartyCondition>& GetCondition(PartyCondition type) { return _condition.GetItem(type); }
    float PartyAttackPower() const { return _partyAttackPower; }
    int PartyPowerUpItemCount() const { return _partyPowerUpItemCount; }
    /// The party has no power-ups that add up.
    void IncreasePartyPowerUpCount(int /*count*/) {}

    void StopMove();
    void SetAutoEvasion(bool enable);
    void ReleaseCharacter(Ref<GameCharacter> character);
    /// One member's hit protects them all, from the next fixed step.
    void OnCharacterInvincible(float duration) { StartRoutine(ProcessInvincible(duration)); }
    void OnCharacterFaint(float duration) { OnCharacterFaintEvent.Call(duration); }

    void ShowCoreEffect(const std::string& effectName);
    void ShowCharacterEffect(const std::string& effectName);
    /// Counts towards the next healing pickup, and drops it at `position` when it is earned.
    void DropHealItemOnHit(int point, const Vector3& position);

    // Moving the whole party at once, by screen positions. Play moves one member at a time instead: see
    // `TeamController`.
    void Press(bool pressed, Vector2 touch) { Press(pressed, touch, touch); }
    void Press(bool pressed, Vector2 firstTouch, Vector2 secondTouch);
    bool IsGathering() const { return _isGathering; }
    bool IsHoverUi() const { return false; }
    /// Touches arrive through `Press`, so there is nothing to poll.
    void UpdateInput() {}
    void SetBlockInput(bool enable) { _isBlockInput = enable; }
    bool isBlockInput() const { return _isBlockInput; }
    void LineUpPartyPosition(float centerX);
    void ReLineUpPartyPosition();

    // The steps of handing over to another team.
    Routine ProcessMoveCenter();
    Routine ProcessGatherItems();
    Routine ProcessEnableCharacterCollision(bool enable, float delay);
    void OnInfiniteStarChange(int count) { OnInfiniteStarChangeEvent.Call(count); }
    float GetInfiniteTagCoolDownRemainTime(int index) const {
        return OnInfiniteTagCoolDownGetEvent.Call(index);
    }

    CharacterFaintDelegate OnCharacterFaintEvent;
    InfiniteStarChangeDelegate OnInfiniteStarChangeEvent;
    InfiniteTagCoolDownDelegate OnInfiniteTagCoolDownGetEvent;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine CoProcessTeam(GameResourcePoolLoader& loader, Ref<TeamController> team);
    void CreateCore(GameResourcePoolLoader& loader, Ref<Transform> coreRoot, int tankId);
    void OnProfileLoaded();
    void OnTeamMemberAdded(Ref<TeamController> team, Ref<GameCharacterController> member);
    void OnTeamMemberDeleted(Ref<TeamController> team, Ref<GameCharacterController> member);
    Routine ProcessInvincible(float duration);

    void OnInputPressed();
    void OnInputPressing(float firstX, float secondX);
    void OnInputReleased();
    void RebuildIdxList();
    std::vector<ClassEntity> BuildClassEntity() const;
    void BuildPartyPositions();

    static inline constinit Characters s_lstPlayCharacters;

    Ref<GameCharacterController> m_prefabCharacter;

    Ref<GameController> _controller;
    Ref<TeamController> m_teamHeroes;
    std::vector<Ref<GameCore>> _cores;
    ConditionItemSet<PartyCondition> _condition;
    Vector2 m_sizeChar{1.0f};
    bool _initialized = false;
    int _healDropPoint = 0;
    EncInt _partyPowerUpItemCount;
    EncFloat _partyAttackPower;
    OrderedMap<int, ShiftShootingGroup> _shiftShootingGroups;

    bool _isGathering = false;
    bool _isBlockInput = false;
    /// Touches that a gather is to pass over. No control claims one, so it stays empty.
    std::vector<int> _suppressedTouches;
    /// Each member's place relative to the formation's centre.
    std::vector<Vector3> _partyPositions;
    /// The members in a random order; two touches take them alternately.
    std::vector<int> _idxList;
    std::optional<float> _lastPartyPositionCenter;
};

} // namespace halvek
