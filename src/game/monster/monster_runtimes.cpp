/*
 * Pairs descriptor classes with the runtime classes that carry them out, in separate registries
 * for behaviours, actions and patterns. RegisterAll has to run before anything can be built: it
 * files a factory under a name made from the descriptor class, and the Create functions look for
 * that name. Actions and patterns use RuntimeNameOf on both sides, while a behaviour is looked up
 * by its descriptor's GetComponentName, which must therefore agree with BehaviourRuntimeName. An
 * unknown name and an exception during building both end in Skip, which reports the loss and
 * yields null.
 */
#include "game/monster/monster_runtimes.h"

#include <algorithm>
#include <map>

#include "engine/core/errors.h"

#include "game/monster/behaviour/bomb_behaviour.h"
#include "game/monster/behaviour/caster_behaviours.h"
#include "game/monster/behaviour/charge_rush_behaviour.h"
#include "game/monster/behaviour/dead_explosion_behaviour.h"
#include "game/monster/behaviour/dead_spawn_behaviour.h"
#include "game/monster/behaviour/defense_behaviour.h"
#include "game/monster/behaviour/melee_behaviour.h"
#include "game/monster/behaviour/pattern_behaviour.h"
#include "game/monster/behaviour/rush_behaviour.h"
#include "game/monster/behaviour/shield_behaviour.h"
#include "game/monster/behaviour/shooter_behaviour.h"
#include "game/monster/behaviour/stealth_behaviour.h"
#include "game/monster/behaviour/summoner_behaviour.h"
#include "game/monster/behaviour/treasure_behaviour.h"
#include "game/monster/boss/aoe_action.h"
#include "game/monster/boss/direct_attack_action.h"
#include "game/monster/boss/pattern_shoot_action.h"
#include "game/monster/boss/sequence_pattern.h"
#include "game/monster/boss/simple_actions.h"
#include "game/monster/boss/summon_action.h"
#include "game/monster/boss/timed_actions.h"

namespace halvek {
namespace {

/// The runtimes of one family, by class name.
template <class Runtime, class Desc, class... Extra>
class RuntimeRegistry {
public:
    explicit RuntimeRegistry(std::string failure) : _failure(std::move(failure)) {}

    /// Makes the descriptor class known by its "$type" and its runtime by the name that `nameOf` gives it.
    template <class OwnDesc, class OwnRuntime>
    void Add(std::string (*nameOf)(const TypeInfo*)) {
        Types::Register<OwnDesc>();
        // RegisterAll may run more than once in a process.
        if (std::ranges::count(_classes, TypeOf<OwnDesc>().name) == 0)
            _classes.push_back(TypeOf<OwnDesc>().name);
        // The lambda captures nothing, so it fits the plain function pointer in the map; the
        // classes are fixed by the template. Registering again replaces the entry with an equal
        // one.
        _factories[nameOf(&TypeOf<OwnDesc>())] = [](GameMonster& monster, const Desc& desc,
                                                    Extra... extra) -> std::unique_ptr<Runtime> {
            // The cast to a reference throws if the name led to the factory of another descriptor
            // class, and Create turns that into a skip.
            return std::make_unique<OwnRuntime>(monster, dynamic_cast<const OwnDesc&>(desc), extra...);
        };
    }

    std::unique_ptr<Runtime> Create(const std::string& name, GameMonster& monster, const Desc& desc,
                                    Extra... extra) const {
        const auto factory = _factories.find(name);
        if (factory == _factories.end())
            return Skip(name, monster,
                        "no runtime of that name is registered in MonsterRuntimes::RegisterAll");
        // A runtime's constructor may throw over a descriptor it cannot use. Caught here, that
        // costs the monster one runtime rather than ending its whole setup.
        try {
            return factory->second(monster, desc, extra...);
        } catch (const std::exception& error) {
            return Skip(name, monster, error.what());
        }
    }

    // Returns a bare null so that callers with different pointer types can return the result
    // directly. The prefix given to the registry goes only into the log line; the error and the
    // event carry the row, the name and the reason.
    std::nullptr_t Skip(const std::string& name, const GameMonster& monster, const char* reason) const {
        Debug::LogError(_failure + name);
        const std::string what =
            Format("MonsterTable row {0}: {1} was not built: {2}", monster.Id, name, reason);
        Errors::Report(what);
        MonsterRuntimes::onSkipped.Call(what);
        return nullptr;
    }

    const std::vector<std::string>& Classes() const { return _classes; }

private:
    std::string _failure;
    // Kept beside the map because the map sorts by runtime name and would lose the order of
    // registration.
    std::vector<std::string> _classes;
    std::map<std::string, std::unique_ptr<Runtime> (*)(GameMonster&, const Desc&, Extra...)> _factories;
};

auto& BehaviourRuntimes() {
    // Built at the first call, so registration does not depend on the order in which globals are
    // initialized.
    static RuntimeRegistry<MonsterMonoBehaviour, IMonsterBehaviour> registry(
        "Behaviour Class 생성에 실패했습니다, ");
    return registry;
}

auto& ActionRuntimes() {
    static RuntimeRegistry<MonsterActionBehaviour, MonsterAction> registry(
        "Action Class 생성에 실패했습니다, ");
    return registry;
}

auto& PatternRuntimes() {
    // The extra parameter carries the caller's action map by reference through Create into the
    // pattern runtime's constructor.
    static RuntimeRegistry<MonsterPatternBehaviour, MonsterPattern, const MonsterActionMap&> registry(
        "Pattern Class 생성에 실패했습니다, ");
    return registry;
}

/// An action's or a pattern's runtime is named after its descriptor's class.
std::string RuntimeNameOf(const TypeInfo* descriptor) {
    // SequencePattern gives "Velgrin.SequencePatternBehaviour". Without a descriptor the name is
    // "Velgrin.Behaviour", which RegisterAll does not file, so Create reports a skip.
    return "Velgrin." + (descriptor ? descriptor->name : std::string()) + "Behaviour";
}

template <class Desc, class Runtime>
void AddBehaviour() {
    BehaviourRuntimes().Add<Desc, Runtime>(&MonsterRuntimes::BehaviourRuntimeName);
}

template <class Desc, class Runtime>
void AddAction() {
    ActionRuntimes().Add<Desc, Runtime>(&RuntimeNameOf);
}

} // namespace

std::string MonsterRuntimes::BehaviourRuntimeName(const TypeInfo* descriptor) {
    if (!descriptor) return {};
    std::string_view name = descriptor->name;
    // Removed so that the word does not appear twice: MeleeBehaviour gives
    // "Velgrin.MeleeAiBehaviour". A class name without that ending is used whole.
    if (name.ends_with("Behaviour")) name.remove_suffix(std::string_view("Behaviour").size());
    return "Velgrin." + std::string(name) + "AiBehaviour";
}

const std::vector<std::string>& MonsterRuntimes::BehaviourClasses() {
    return BehaviourRuntimes().Classes();
}

const std::vector<std::string>& MonsterRuntimes::ActionClasses() {
    return ActionRuntimes().Classes();
}

std::unique_ptr<MonsterMonoBehaviour> MonsterRuntimes::CreateBehaviour(GameMonster& monster,
                                                                       const IMonsterBehaviour* desc) {
    // There is no descriptor to ask for a name, so the report says "null" in its place.
    if (!desc) return BehaviourRuntimes().Skip("null", monster, "no descriptor");
    return BehaviourRuntimes().Create(desc->GetComponentName(), monster, *desc);
}

std::unique_ptr<MonsterAiBehaviour> MonsterRuntimes::CreateAiBehaviour(GameMonster& monster,
                                                                       const IMonsterBehaviour* desc) {
    std::unique_ptr<MonsterMonoBehaviour> behaviour = CreateBehaviour(monster, desc);
    // CreateBehaviour has already reported this skip, and a second report would count one loss
    // twice.
    if (!behaviour) return nullptr;
    // Whether a behaviour is passive shows only in the class of its runtime, so it is built first
    // and tested afterwards. One that fails the test is destroyed on return.
    if (!dynamic_cast<MonsterAiBehaviour*>(behaviour.get()))
        return BehaviourRuntimes().Skip(desc->GetComponentName(), monster, "it is passive");
    // Ownership passes from one pointer type to the other; the static cast relies on the check
    // just made.
    return std::unique_ptr<MonsterAiBehaviour>(static_cast<MonsterAiBehaviour*>(behaviour.release()));
}

std::unique_ptr<MonsterActionBehaviour> MonsterRuntimes::CreateAction(GameMonster& monster,
                                                                      const MonsterAction& desc) {
    // typeid looks through the reference to the actual class, so an AoeAction passed as a
    // MonsterAction finds "Velgrin.AoeActionBehaviour".
    return ActionRuntimes().Create(RuntimeNameOf(Types::Find(typeid(desc))), monster, desc);
}

std::unique_ptr<MonsterPatternBehaviour> MonsterRuntimes::CreatePattern(GameMonster& monster,
                                                                        const MonsterPattern& desc,
                                                                        const MonsterActionMap& actions) {
    return PatternRuntimes().Create(RuntimeNameOf(Types::Find(typeid(desc))), monster, desc, actions);
}

// Can be run again: types already listed are not listed twice. A descriptor class left out here
// can still exist in code, but building its runtime ends in a skip.
void MonsterRuntimes::RegisterAll() {
    // The order of these lines is the order in which BehaviourClasses returns the names, and the
    // same goes for the actions below.
    AddBehaviour<MeleeBehaviour, MeleeAiBehaviour>();
    AddBehaviour<RushBehaviour, RushAiBehaviour>();
    AddBehaviour<ChargeRushBehaviour, ChargeRushAiBehaviour>();
    AddBehaviour<ShooterBehaviour, ShooterAiBehaviour>();
    AddBehaviour<PatternBehaviour, PatternAiBehaviour>();
    AddBehaviour<HealCasterBehaviour, HealCasterAiBehaviour>();
    AddBehaviour<InvincibleCasterBehaviour, InvincibleCasterAiBehaviour>();
    AddBehaviour<SkillImmuneCasterBehaviour, SkillImmuneCasterAiBehaviour>();
    AddBehaviour<SummonerBehaviour, SummonerAiBehaviour>();
    AddBehaviour<TreasureBehaviour, TreasureAiBehaviour>();
    AddBehaviour<ShieldBehaviour, ShieldAiBehaviour>();
    AddBehaviour<DefenseBehaviour, DefenseAiBehaviour>();
    AddBehaviour<StealthBehaviour, StealthAiBehaviour>();
    AddBehaviour<PenetrationResistBehaviour, PenetrationResistAiBehaviour>();
    AddBehaviour<DeadExplosionBehaviour, DeadExplosionAiBehaviour>();
    AddBehaviour<DeadSpawnBehaviour, DeadSpawnAiBehaviour>();
    AddBehaviour<BombBehaviour, BombAiBehaviour>();

    AddAction<DirectAttackAction, DirectAttackActionBehaviour>();
    AddAction<AoeAction, AoeActionBehaviour>();
    AddAction<SummonAction, SummonActionBehaviour>();
    AddAction<PatternShootAction, PatternShootActionBehaviour>();
    AddAction<SelfHealAction, SelfHealActionBehaviour>();
    AddAction<DamageBuffAction, DamageBuffActionBehaviour>();
    AddAction<DefenseBuffAction, DefenseBuffActionBehaviour>();
    AddAction<SimpleMoveAction, SimpleMoveActionBehaviour>();
    AddAction<SimpleScaleAction, SimpleScaleActionBehaviour>();
    AddAction<SimpleAlphaAction, SimpleAlphaActionBehaviour>();
    AddAction<BalloonTextAction, BalloonTextActionBehaviour>();
    AddAction<WarningSplashAction, WarningSplashActionBehaviour>();
    AddAction<NonTargetableAction, NonTargetableActionBehaviour>();
    AddAction<ScrollScaleAction, ScrollScaleActionBehaviour>();

    PatternRuntimes().Add<SequencePattern, SequencePatternBehaviour>(&RuntimeNameOf);
}

} // namespace halvek
