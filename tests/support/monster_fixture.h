#pragma once

#include "game/battle/bullet/bullet_base.h"
#include "game/monster/game_monster.h"
#include "game/monster/monster_animator.h"
#include "game/monster/monster_runtimes.h"
#include "game/stage/level/level_analyzer.h"
#include "game/stage/waves/spawn_extension.h"
#include "support/battle_fixture.h"

namespace halvek {

/// A battle into which the test puts monsters of the real table, or of rows that it writes itself.
class MonsterTest : public BattleTest {
protected:
    static constexpr int kBlob = 30000111;
    static constexpr int kDroplet = 30001911;
    /// High enough that a small hit is a small share of a monster's HP.
    static constexpr int kLevel = 20;

    void SetUp() override {
        BattleTest::SetUp();
        Monster::Load();
        MonsterMovePatternStyleDesc::Load("MonsterMovePattern.json");
        MonsterRuntimes::onSkipped.Set({&log, [this](const std::string& what) { skipped.push_back(what); }});
    }

    /// Replaces the Blob's row by a plain one with these members, and returns its id.
    static int Define(const std::string& members) {
        Monster& row = *Monster::GetData(kBlob);
        row = FromJson<Monster>(Json::Parse("{" + members + "}"));
        row.Id = kBlob;
        row.CollisionSize = {10.0f, 8.0f};
        row.MoveSpeed = 1.0f;
        return kBlob;
    }

    /// Fills the pools as a stage with that one monster would.
    void Stock(int id) {
        const auto level = FromJson<LevelDescriptor>(Json::Parse(
            R"({"Waves": [{"Spawns": [{"Count": [1], "PositionRange": [[0, 0, 0]], "MonsterId": )" +
            std::to_string(id) + "}]}]}"));
        const LevelAnalyzer analyzer(level, nullptr);
        const RoutineHandle load =
            controller->StartRoutine(SpawnExtension::ProcessLoadSpawnPool(*controller, analyzer));
        while (load.IsRunning()) RunFrames();
    }

    GameMonster& SpawnMonster(int id, const Vector3& at = {0.0f, 0.0f, 100.0f}, bool isBoss = false) {
        if (!SpawnExtension::IsMonsterPooled(id)) Stock(id);
        return *GameMonster::Spawn(*controller, *SpawnExtension::GetMonsterPrefab(id), at, kLevel, 1.0f,
                                   isBoss, {}, true);
    }

    /// Returns the monster to the pool if it is not there yet, and spawns until the pool hands it out again.
    void Respawn(GameMonster& monster, const Vector3& at = {0.0f, 0.0f, 100.0f}, bool isBoss = false) {
        for (GameMonster* next = &monster;;) {
            Despawn(*next);
            next = &SpawnMonster(monster.Id, at, isBoss);
            if (next == &monster) return;
        }
    }

    static void Despawn(GameMonster& monster) {
        SpawnPoolUtil::Despawn(SpawnPoolUtil::kInGameObject, monster.transform());
    }

    /// Lands in the next step.
    static void Aim(GameMonster& monster, HitInfo hit) {
        if (hit.Element == CharacterElement::None) hit.Element = monster.Element();
        monster.GetComponent<Targetable>()->OnHit({}, hit);
    }

    static void Hit(GameMonster& monster, const HitInfo& hit) {
        Aim(monster, hit);
        RunFrames();
    }

    static void Wound(GameMonster& monster, float share) {
        Hit(monster, {.Damage = share * static_cast<float>(monster.MaxHp)});
    }

    /// A stand-in for the tank that remembers its hits.
    static Ref<Dummy> SpawnWall() { return SpawnDummy({}, CollisionLayer::Core, {160.0f, 10.0f}); }

    int MonsterCount() const { return static_cast<int>(waves().GetSpawnedMonsters().size()); }

    static int EffectCount(const std::string& name) {
        const SpawnPool& pool = SpawnPoolUtil::GetPool(SpawnPoolUtil::kParticle);
        return static_cast<int>(std::ranges::count_if(pool.Spawned(), [&](const Ref<Object>& effect) {
            return pool.PrefabOf(*effect)->name() == name;
        }));
    }

    /// The descriptors that could not be built.
    std::vector<std::string> skipped;
};

} // namespace halvek
