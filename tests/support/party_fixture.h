#pragma once

#include "framework/fx/spawn_pool_util.h"
#include "game/battle/game_character_controller.h"
#include "game/battle/resource_manager.h"
#include "game/monster/game_monster.h"
#include "game/stage/waves/spawn_extension.h"
#include "support/battle_fixture.h"

namespace halvek {

/// A battle with a few of the real units and monsters at hand.
class PartyTest : public BattleTest {
protected:
    static constexpr int kRecruit = 10010111;
    static constexpr int kScout = 10010211;
    /// Fires without waiting for a monster.
    static constexpr int kGunner = 10010611;
    static constexpr int kSirBrass = 10020511;
    static constexpr int kBlob = 30000111;
    static constexpr int kFlitter = 30000511;
    static constexpr int kMender = 30001111;

    /// A party of one.
    GameCharacter& Field(int characterId, float x = 0) {
        Enlist(characterId, 0, x);
        LoadParty();
        return *party->GetCharacters().at(0);
    }

    static void Evolve(const Team::Figure& figure, int grade) {
        const auto hero = std::dynamic_pointer_cast<UnitHero>(figure);
        hero->AddAmount(10000);
        while (hero->evolveGrade() < grade) ASSERT_TRUE(hero->Evolve());
    }

    static void Hit(const Component& target, const HitInfo& hit) {
        target.GetComponent<Targetable>()->OnHit(target.object(), hit);
    }

    /// A real monster that stands where it is put, with the bullets that its behaviours fire.
    Ref<GameMonster> Release(int monsterId, const Vector3& at) {
        const Monster& row = *Monster::GetData(monsterId);
        for (const auto& behaviour : row.Behaviours) {
            for (const std::string& name : behaviour->GetPrefabResources())
                SpawnExtension::AddToSpawnPool(SpawnPoolUtil::kInGameObject, "GameObject", name, 4);
        }
        const auto model = G::ResourceManager().GetCharacterFrontModel(row.CharacterId);
        const Ref<Object> prefab =
            SpawnExtension::BuildMonsterPrefab(*controller, row, row.CharacterId, model);
        return GameMonster::Spawn(*controller, *prefab, at, 999, 1, false, "", false);
    }

    TeamController& team() const { return *party->currentTeam(); }
};

} // namespace halvek
