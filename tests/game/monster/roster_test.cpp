/*
 * Plays every row of the real monster table and checks that each behaviour and boss action is seen
 * to work, that a reused monster equals a new one, and that stages preload what descriptors name.
 * RosterTest gathers what happens as short texts in `seen`, which a test compares with the signs
 * expected of the row's behaviours. The classes used by the rows are then compared with those
 * MonsterRuntimes knows, so a class that no row uses fails here. Tests clear the field between
 * rows, as signs and hits left over would count for the next one.
 */
#include <set>

#include "game/battle/camera_facing_billboard.h"
#include "game/battle/game_resource_preload_list.h"
#include "game/data/settings/g.h"
#include "game/monster/boss/sequence_pattern.h"
#include "support/monster_fixture.h"

namespace halvek {
namespace {

using Sightings = std::set<std::string>;

/// What a spectator must get to see of each behaviour.
const OrderedMap<std::string, std::string>& SignOfBehaviour() {
    // The values must match the texts that Watch notes, letter for letter. The keys must match the
    // behaviours found in the table and those MonsterRuntimes lists, which
    // EveryRowFightsDiesAndComesBackClean compares at its end.
    static const OrderedMap<std::string, std::string> signs{{"MeleeBehaviour", "hit the tank"},
                                                            {"RushBehaviour", "hit the tank"},
                                                            {"ChargeRushBehaviour", "raged"},
                                                            {"ShooterBehaviour", "fired"},
                                                            {"PatternBehaviour", "raged"},
                                                            {"HealCasterBehaviour", "healed"},
                                                            {"InvincibleCasterBehaviour", "defended"},
                                                            {"SkillImmuneCasterBehaviour", "warded"},
                                                            {"SummonerBehaviour", "had company"},
                                                            {"TreasureBehaviour", "hid"},
                                                            {"ShieldBehaviour", "defended"},
                                                            {"DefenseBehaviour", "defended"},
                                                            {"StealthBehaviour", "hid"},
                                                            {"PenetrationResistBehaviour", "resisted"},
                                                            {"DeadExplosionBehaviour", "hit the tank"},
                                                            {"DeadSpawnBehaviour", "had company"},
                                                            {"BombBehaviour", "died unhelped"}};
    return signs;
}

// typeid looks at the object itself, so a descriptor held through its base gives its own class.
// That class has to be registered with Types.
template <class Descriptor>
std::string ClassOf(const Descriptor& descriptor) {
    return Types::Find(typeid(descriptor))->name;
}

/// Calls `visit(descriptor class, member, value)` for every member of the row's descriptors, however deep.
template <class Visit>
void ForEachDescriptorMember(const Json& json, const std::string& owner, const std::string& member,
                             const Visit& visit) {
    if (json.IsArray()) {
        for (const Json& item : json.items()) ForEachDescriptorMember(item, owner, member, visit);
    } else if (json.IsObject()) {
        // The owner is the nearest enclosing object with a "$type"; objects without one pass on
        // the owner above them, and array items keep the array's member name. So {"$type": "X",
        // "Patterns": [{"MonsterId": 5}]} gives ("X", "MonsterId", 5). Values with no such object
        // around them are left out.
        const Json* type = json.Find("$type");
        for (const auto& [name, value] : json.members())
            ForEachDescriptorMember(value, type ? type->AsString() : owner, name, visit);
    } else if (!owner.empty()) {
        visit(owner, member, json);
    }
}

/// Plays the real table against a party and a tank that cannot fall.
class RosterTest : public MonsterTest {
protected:
    static constexpr Vector3 kEntrance{0.0f, 0.0f, 60.0f};

    void SetUp() override {
        MonsterTest::SetUp();
        Enlist(10010111, 0);
        LoadParty();
        // Forced on rather than set for a time, so it holds however long a test plays.
        core().GetCondition(CoreCondition::Invincible).SetForceActive(true);
    }

    // Adds to `seen` for up to `seconds`, or until the monster has left the field. Signs stay from
    // one call to the next until ClearField.
    void Watch(GameMonster& monster, double seconds) {
        int hp = monster.Hp;
        RunUntil(
            [&] {
                const auto note = [this](bool happened, const char* sign) {
                    if (happened) seen.insert(sign);
                };
                note(!log.coreHits.empty(), "hit the tank");
                note(monster.HasCondition(MonsterCondition::Rage), "raged");
                note(monster.HasCondition(MonsterCondition::Defense), "defended");
                note(monster.HasCondition(MonsterCondition::SkillImmune), "warded");
                // The exchange stores the HP for the next check and returns that of the last one,
                // so only a rise between two checks counts as healing.
                note(std::exchange(hp, monster.Hp) < monster.Hp, "healed");
                // Dead with HP left means that no wound killed it.
                note(monster.IsDead() && monster.Hp > 0, "died unhelped");
                // A fallen monster also has its collision off, so IsDown is ruled out first.
                note(!monster.IsDown() && monster.Collision && !monster.Collision->IsEnable(), "hid");
                note(static_cast<bool>(monster.GetComponent<PenetrationResistance>()), "resisted");
                for (const auto& other : waves().GetSpawnedMonsters())
                    note(other.Get() != &monster, "had company");
                for (const auto& bullet : waves().GetSpawnedBullets())
                    note(bullet->Property().Layer == CollisionLayer::Enemy, "fired");
                return !monster.isActiveAndEnabled();
            },
            seconds);
    }

    // Waits up to 10 s for a moment without defence or invincibility. If none comes the wound is
    // tried all the same, but not on a monster that has left meanwhile. Nothing is noted in `seen`
    // during the wait.
    void WoundWhenOpen(GameMonster& monster, float share) {
        RunUntil(
            [&] {
                return !monster.HasCondition(MonsterCondition::Defense) &&
                       !monster.HasCondition(MonsterCondition::Invincible);
            },
            10.0);
        if (monster.isActiveAndEnabled()) Wound(monster, share);
    }

    void ClearField() {
        // Copies are walked because each despawn takes an entry out of the list. The records are
        // cleared only after the two frames, so a late hit does not count for the next row.
        for (const auto& monster : CopyOf(waves().GetSpawnedMonsters())) Despawn(*monster);
        for (const auto& bullet : CopyOf(waves().GetSpawnedBullets())) bullet->Despawn(false);
        RunFrames(2);
        log.coreHits.clear();
        seen.clear();
    }

    /// All that a former life could have left its mark on.
    static std::string StateOf(GameMonster& monster) {
        const FastSpine& figure = *monster.Body->GetComponent<FastSpine>();
        const CameraFacingBillboard& billboard = *monster.Body->GetComponent<CameraFacingBillboard>();
        Json::Array conditions;
        for (int i = 0; i < static_cast<int>(MonsterCondition::COUNT); ++i)
            conditions.emplace_back(monster.HasCondition(static_cast<MonsterCondition>(i)));
        // As text with named fields, a mismatch shows what was not reset. The count of children
        // catches objects left attached by the former life, which no other field would show.
        return Json(Json::Members{{"hp", monster.Hp.Value()},
                                  {"conditions", conditions},
                                  {"acts", monster.CanAction()},
                                  {"walks", monster.CanMove()},
                                  {"position", ToJson(monster.Position())},
                                  {"facing", ToJson(monster.transform().localRotation())},
                                  {"scale", ToJson(monster.Body->worldScale())},
                                  {"box", ToJson(monster.Collision->Size())},
                                  {"solid", monster.Collision->IsEnable()},
                                  {"tint", figure.Color().a},
                                  {"alpha", figure.Alpha()},
                                  {"offset", ToJson(billboard.PositionOffset)},
                                  {"roll", ToJson(billboard.RotationOffset)},
                                  {"shadow", monster.Shadow->object().activeSelf()},
                                  {"children", monster.object().GetComponentsInChildren<Transform>().size()}})
            .Dump();
    }

    Sightings seen;
};

TEST_F(RosterTest, EveryRowFightsDiesAndComesBackClean) {
    Sightings behavioursUsed;
    for (const auto& [id, row] : Monster::Table()) {
        if (id == G::GameSettings().MeteorMonsterId) continue;
        SCOPED_TRACE(id);
        const bool isBoss = row->Pattern != nullptr;
        GameMonster& monster = SpawnMonster(id, kEntrance, isBoss);
        // Taken before the walk starts and before Watch runs a frame, just as the state compared
        // with it is taken right after Respawn.
        const std::string fresh = StateOf(monster);
        // A row without a Pattern must have at least one behaviour, or at(0) throws; bosses are
        // ruled out before that.
        const bool walks = !isBoss && ClassOf(*row->Behaviours.at(0)) != "TreasureBehaviour";
        if (walks) monster.Movement.StartMovePattern("Walk");

        // First the monster is left alone, then it loses 70% of its HP to bring out what waits for
        // a wound, and then it is killed. The kill gets up to ten tries, because a shield or a
        // revival can outlast one.
        Watch(monster, 2.0);
        WoundWhenOpen(monster, 0.7f);
        Watch(monster, 7.5);
        for (int tries = 0; tries < 10 && monster.isActiveAndEnabled(); ++tries) {
            WoundWhenOpen(monster, 2.0f);
            Watch(monster, 3.0);
        }
        ASSERT_FALSE(monster.isActiveAndEnabled());
        for (const auto& behaviour : row->Behaviours) {
            const std::string& name = ClassOf(*behaviour);
            // Asked before at() below, which would throw on a class without a sign and end the
            // test before the other rows.
            if (!SignOfBehaviour().contains(name)) {
                ADD_FAILURE() << "row " << id << ": " << name
                              << " has no sign: say in SignOfBehaviour what a spectator sees it do";
                continue;
            }
            EXPECT_THAT(seen, testing::Contains(SignOfBehaviour().at(name))) << id << ": " << name;
            behavioursUsed.insert(name);
        }
        if (walks) {
            EXPECT_THAT(seen, testing::Contains("hit the tank"));
        }

        ClearField();
        EXPECT_TRUE(waves().GetEvasionInstances().empty());
        Respawn(monster, kEntrance, isBoss);
        EXPECT_EQ(StateOf(monster), fresh);
        ClearField();
    }
    EXPECT_THAT(skipped, testing::IsEmpty());
    // Two comparisons close the circle: each sign belongs to a behaviour that some row uses, and
    // each behaviour class that can run is used by a row. A new class therefore needs both a row
    // and a sign.
    EXPECT_THAT(behavioursUsed, testing::UnorderedElementsAreArray(SignOfBehaviour().Keys()));
    EXPECT_THAT(behavioursUsed, testing::UnorderedElementsAreArray(MonsterRuntimes::BehaviourClasses()));
}

// A stage pools only what its monsters' descriptors list, so whatever a descriptor names by one of these
// endings must be in the list of its kind.
TEST_F(MonsterTest, EveryRowPreloadsWhatItsDescriptorsName) {
    const auto listed = [](const auto& entries, const std::string& name) {
        return std::ranges::any_of(entries, [&](const auto& entry) { return entry.name() == name; });
    };
    for (const auto& [id, row] : Monster::Table()) {
        // A level with one spawn of this row alone, so nothing that another monster needs can hide
        // a gap in its lists.
        const auto level = FromJson<LevelDescriptor>(Json::Parse(
            R"({"Waves": [{"Spawns": [{"Count": [1], "PositionRange": [[0, 0, 0]], "MonsterId": )" +
            std::to_string(id) + "}]}]}"));
        const LevelAnalyzer needs(level, nullptr);
        const Json members = ToJson(*row);
        for (const char* list : {"Behaviours", "Actions"}) {
            ForEachDescriptorMember(
                *members.Find(list), "", "",
                [&](const std::string& owner, const std::string& member, const Json& value) {
                    std::string missing;
                    // Zero and empty names ask for nothing, and the meteor's id is exempt. Effects
                    // and prefabs may also come from the common preload lists; monsters have to be
                    // in the level's own count. `missing` ends up as the method that should have
                    // listed the name.
                    if (member.ends_with("MonsterId") && value.AsInt() != 0 &&
                        value.AsInt() != G::GameSettings().MeteorMonsterId &&
                        !needs.TotalMonsterAssetCount.contains(value.AsInt()))
                        missing = "GetMonsterResources";
                    if (member.ends_with("Effect") && !value.AsString().empty() &&
                        !needs.TotalParticleCount.contains(value.AsString()) &&
                        !listed(GameResourcePreloadList::GameParticlePreloadList(), value.AsString()))
                        missing = "GetParticleResources";
                    if (member.ends_with("Resource") && !value.AsString().empty() &&
                        !needs.TotalPrefabCount.contains(value.AsString()) &&
                        !listed(GameResourcePreloadList::GameObjectPreloadList(), value.AsString()))
                        missing = "GetPrefabResources";
                    EXPECT_EQ(missing, "")
                        << "row " << id << ": " << owner << "." << member << " " << value.Dump()
                        << " is not preloaded: list it in " << owner << "::" << missing;
                });
        }
    }
}

TEST_F(RosterTest, EveryBossPlaysItsWholeScriptPhaseByPhase) {
    Sightings actionsUsed;
    for (const auto& [id, row] : Monster::Table()) {
        if (!row->Pattern || id % 100 != 21) continue;
        SCOPED_TRACE(id);
        GameMonster& boss = SpawnMonster(id, {0, 0, 200}, true);
        // A row whose Pattern is of another class throws here, so every boss picked above needs a
        // SequencePattern.
        const auto& script = dynamic_cast<const SequencePattern&>(*row->Pattern);
        const auto& player = dynamic_cast<const SequencePatternBehaviour&>(*boss.pattern());

        std::set<int> played;
        for (int phase = 0; phase < std::ssize(script.Phases); ++phase) {
            log.coreHits.clear();
            // The condition never holds, so it serves as a step hook and each phase plays its full
            // 60 s.
            RunUntil(
                [&] {
                    // Sets the HP anew at each check, which keeps the boss alive and in its phase.
                    // A bound of 0.3 gives 0.4 of MaxHp; the bound of the phase before has to lie
                    // above that, or the boss would stay in the earlier phase.
                    boss.Hp = ToInt((script.Phases[phase].HpPercent + 0.1f) * static_cast<float>(boss.MaxHp));
                    played.insert(player.item());
                    // One summons goes every 50 fixed steps, so an item that waits for its summons
                    // to be gone can end.
                    if (MonsterCount() > 1 && Time::fixedStepCount() % 50 == 0)
                        Despawn(*waves().GetSpawnedMonsters().back());
                    return false;
                },
                60.0);
            EXPECT_EQ(player.phase(), phase);
            EXPECT_FALSE(log.coreHits.empty()) << "phase " << phase;
            EXPECT_TRUE(boss.isActiveAndEnabled() && boss.Position().z > 10.0f && boss.Position().z < 140.0f);
        }
        // Counted over all phases together: an item that no phase ever reaches makes the set too
        // small.
        EXPECT_EQ(played.size(), script.Sequence.size());
        for (const auto& action : row->Actions) actionsUsed.insert(ClassOf(*action));
        ClearField();
    }
    EXPECT_THAT(actionsUsed, testing::UnorderedElementsAreArray(MonsterRuntimes::ActionClasses()));
}

} // namespace

} // namespace halvek
