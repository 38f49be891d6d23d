/*
 * Spawns the monsters of the table one after another and checks that the names in each row lead to
 * an existing effect, sound, move pattern, prefab, animation or action. A recursive walk over the
 * row's JSON form finds the names, and the member that holds a name decides where it is looked up.
 */
#include "game/data/settings/g.h"
#include "support/monster_fixture.h"

namespace halvek {
namespace {

using MonsterContent = MonsterTest;

/// Calls `visit(member, text)` for every text in a row, however deep.
template <class Visit>
void ForEachText(const Json& json, const std::string& member, const Visit& visit) {
    // Empty texts are not visited, so a name left blank in a row is not looked up.
    if (json.IsString() && !json.AsString().empty()) visit(member, json.AsString());
    if (json.IsArray()) {
        // Items keep the name of the array, so "Actions": ["A", "B"] visits "Actions" twice.
        // Members of an object are visited under their own names instead.
        for (const Json& item : json.items()) ForEachText(item, member, visit);
    }
    if (json.IsObject()) {
        for (const auto& [name, value] : json.members()) ForEachText(value, name, visit);
    }
}

// The game passes over a faulty descriptor, or a name that it cannot find, in silence.
TEST_F(MonsterContent, EveryDescriptorIsBuiltAndEveryNameExists) {
    for (const auto& [id, row] : Monster::Table()) {
        if (id == G::GameSettings().MeteorMonsterId) continue;
        GameMonster& monster = SpawnMonster(id);
        ForEachText(ToJson(*row), "", [&, row = row](const std::string& member, const std::string& name) {
            bool exists = true;
            // A text whose member matches none of these conditions keeps the initial true and
            // passes.
            if (member.ends_with("Effect")) exists = static_cast<bool>(ParticleUtil::FindPrefab(name));
            if (member.ends_with("Sound")) exists = Resources::Load<AudioClip>(name) != nullptr;
            // The tank plays this one when the monster's blow lands.
            if (member == "WeaponSoundType")
                exists = Resources::Load<AudioClip>("Wall_" + name + "Hit") != nullptr;
            if (member.ends_with("MovePattern"))
                exists = MonsterMovePatternStyleDesc::GetData(name) != nullptr;
            if (member.ends_with("Resource"))
                exists = SpawnPoolUtil::GetPool(SpawnPoolUtil::kInGameObject).HasPrefab(name);
            // This lookup needs the live monster's animator, which is why the row is spawned
            // before the walk and despawned after it.
            if (member == "Animation") exists = monster.Animator->GetAnimationData(name) != nullptr;
            if (member == "Actions")
                exists = std::ranges::any_of(row->Actions,
                                             [&](const auto& action) { return action->Name == name; });
            EXPECT_TRUE(exists) << row->Id << ": " << member << " " << name;
        });
        Despawn(monster);
    }
    for (const char* name :
         {"Monster_Spawn", "Monster_Spawn_Boss", "Monster_Spawn_Slime", "Monster_SpawnMark", "Monster_Dead",
          "Monster_Heal_Use", "Monster_Heal_Active", "Monster_Heal_Target", "Monster_SkillImmuneShield",
          "Monster_Defence", "Character_Stun", "Monster_GoldGoblin_Shine"}) {
        // Requiring a duration above zero asks more than that the name is found: the effect must
        // also emit for some time.
        EXPECT_GT(ParticleUtil::GetMaxEmitDuration(ParticleUtil::FindPrefab(name)), 0.0f) << name;
    }
    // Read last, after the loop has spawned its monsters, so that it covers all of them.
    EXPECT_THAT(skipped, testing::IsEmpty());
}

} // namespace
} // namespace halvek
