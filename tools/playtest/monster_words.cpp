/*
 * Lets a playtest script set up monsters and read the state of a boss. The givens act on the
 * current GameController: one clears the field and toughens the core, one puts a single monster on
 * show, and two change the health of those already spawned. Exhibiting runs as a routine, since
 * the monster's pool has to load first. The givens need a running battle, while the watched values
 * come back empty without one.
 */
#include "game/battle/game_controller.h"
#include "game/battle/game_core.h"
#include "game/battle/targetable.h"
#include "game/monster/behaviour/treasure_behaviour.h"
#include "game/monster/boss/sequence_pattern.h"
#include "game/stage/level/level_analyzer.h"
#include "game/stage/waves/spawn_extension.h"
#include "game/stage/waves/wave_manager.h"
#include "playtest/script.h"
#include "playtest/vocabulary.h"

namespace halvek {
namespace {

/// So tough that a new player's team hardly scratches them.
constexpr int kExhibitLevel = 60;
constexpr int kArenaTankHp = 9'000'000;

// The parameters are taken by value because the routine outlives the call that starts it.
Routine CoExhibit(int id, Vector3 place) {
    GameController& controller = *GameController::instance();
    // Describes a level of one wave with one spawn, just so that the analyzer can tell the pool
    // what to load.
    const Json spawn = Json::Members{
        {"MonsterId", id}, {"Count", Json::Array{Json(1)}}, {"PositionRange", Json::Array{ToJson(place)}}};
    const auto level =
        FromJson<LevelDescriptor>(Json::Parse(R"({"Waves": [{"Spawns": [)" + spawn.Dump() + "]}]}"));
    const LevelAnalyzer analyzer(level, nullptr);
    // The level and the analyzer live in the coroutine's frame, so they remain valid while this
    // waits. Spawning comes after it because it needs the loaded prefab.
    co_yield SpawnExtension::ProcessLoadSpawnPool(controller, analyzer);

    const bool isBoss = Monster::Table().at(id)->Pattern != nullptr;
    const Ref<GameMonster> monster = GameMonster::Spawn(controller, *SpawnExtension::GetMonsterPrefab(id),
                                                        place, kExhibitLevel, 1.0f, isBoss, {}, true);
    const bool wanders = std::ranges::any_of(monster->Descriptor->Behaviours, [](const auto& behaviour) {
        return dynamic_cast<const TreasureBehaviour*>(behaviour.get()) != nullptr;
    });
    // Bosses are left to their own pattern and treasure monsters to their own behaviour. The
    // others would have no movement started here without this.
    if (!isBoss && !wanders) monster->Movement.StartMovePattern("Walk");
}

/// "ID,X,Z".
void Exhibit(const std::string& value) {
    // The brackets turn the value into a JSON array: "12,3,-4" puts monster 12 at x 3 and z -4.
    const auto numbers = FromJson<std::array<int, 3>>(Json::Parse("[" + value + "]"));
    GameController::instance()->StartRoutine(CoExhibit(numbers[0], Vector3(numbers[1], 0, numbers[2])));
}

void OpenArena(const std::string&) {
    GameController& controller = *GameController::instance();
    controller.WaveManager().Clear(false);
    controller.WaveManager().PauseSpawn = true;
    // The maximum is raised before the healing, so that the core is filled up to the new value.
    controller.Core()->MaxHp().SetValue(kArenaTankHp);
    controller.Core()->HealCompletely();
}

void SetMonstersHp(const std::string& percent) {
    for (const Ref<GameMonster>& monster : GameController::instance()->WaveManager().GetSpawnedMonsters()) {
        // Writes the health directly, with no hit involved: 25 leaves a monster of 800 with 200.
        monster->Hp = ToInt(ParseNumber(percent) / 100.0 * monster->MaxHp);
    }
}

/// A real hit, which sets off whatever a wound or a death does.
void HitMonsters(const std::string& percent) {
    for (const Ref<GameMonster>& monster : GameController::instance()->WaveManager().GetSpawnedMonsters()) {
        // Measured against each monster's own maximum, not what it has left: 50 deals 400 to a
        // monster of 800 even when it is down to 300.
        const float damage = std::stof(percent) / 100.0f * static_cast<float>(monster->MaxHp);
        monster->GetComponent<Targetable>()->OnHit({}, {.Damage = damage, .Element = monster->Element()});
    }
}

Json ReadBoss(int (SequencePatternBehaviour::*value)() const) {
    if (!GameController::instance()) return {};
    // The first monster with a sequence pattern answers for all. The cast yields null for other
    // patterns and for none.
    for (const Ref<GameMonster>& monster : GameController::instance()->WaveManager().GetSpawnedMonsters()) {
        if (auto* script = dynamic_cast<const SequencePatternBehaviour*>(monster->pattern()))
            return (script->*value)();
    }
    return {};
}

} // namespace

void AddMonsterWords(Vocabulary& words) {
    words.watched["boss_phase"] = [] { return ReadBoss(&SequencePatternBehaviour::phase); };
    words.watched["boss_item"] = [] { return ReadBoss(&SequencePatternBehaviour::item); };
    words.givens["arena"] = &OpenArena;
    words.givens["monster"] = &Exhibit;
    words.givens["monster_hp"] = &SetMonstersHp;
    words.givens["monster_hit"] = &HitMonsters;
}

} // namespace halvek
