#pragma once

#include "engine/engine_types.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "framework/fx/spawn_pool_util.h"
#include "game/battle/battle_types.h"
#include "game/battle/game_character.h"
#include "game/battle/game_context.h"
#include "game/battle/game_controller.h"
#include "game/battle/game_core.h"
#include "game/battle/party_controller.h"
#include "game/battle/targetable.h"
#include "game/battle/team_controller.h"
#include "game/monster/monster_types.h"
#include "game/stage/stage_types.h"
#include "game/stage/waves/wave_manager.h"
#include "support/profile_test.h"

namespace halvek {

/// A box on the field that stands still and remembers its hits.
class Dummy : public Component {
public:
    void Place(const Vector3& at, CollisionLayer layer, Vector2 size) {
        transform().SetPosition(at);
        targetable = object().AddComponent<Targetable>();
        targetable->CollisionSize = size;
        targetable->OnHitEvent.Add({this, [this](Ref<Object>, const HitInfo& hit) { hits.push_back(hit); }});
        box = CollisionManager::CreateInstance(layer, object(), at.x, at.z, size.x, size.y, targetable);
    }

    float damage() const {
        float sum = 0.0f;
        for (const HitInfo& hit : hits) sum += hit.Damage;
        return sum;
    }

    Ref<Targetable> targetable;
    CollisionManager::Instance box;
    std::vector<HitInfo> hits;
};

/// Counts the battle's outcomes and keeps what the tank reports.
struct BattleLog : GameControlListener {
    void OnCoreHit(Ref<Transform>, float, Ref<BulletBase>, Vector3, int damage,
                   std::optional<int> finalDamage) override {
        coreHits.emplace_back(damage, finalDamage);
    }
    void OnCoreHeal(int amount, std::optional<float>) override { coreHeals.push_back(amount); }
    void OnCoreDestroyed() override { ++defeats; }
    void OnStageClear() override { ++clears; }

    std::vector<std::pair<int, std::optional<int>>> coreHits;
    std::vector<int> coreHeals;
    int defeats = 0;
    int clears = 0;
};

/// A new player's running battle without a scene or a level: the pools, a camera and the controller. The
/// field is empty until the test calls `LoadParty` or puts something on it.
class BattleTest : public ProfileTest {
protected:
    BattleTest() {
        RegisterEngineTypes();
        RegisterBattleTypes();
        RegisterMonsterTypes();
        RegisterStageTypes();
        InstallStageHooks();
        Random::Seed(1);
        G::GameContext() = {};
    }

    void BuildServices() override { Build(R"({"base": "System/Framework"})", "Services"); }

    void SetUp() override {
        ProfileTest::SetUp();
        ShootingSkill::LoadTable();
        const Ref<Camera> camera = Build(R"({"position": [0, 119, -188], "rotation": [22, 0, 0],
            "Camera": {"main": true, "fieldOfView": 30, "viewport": [0, 0.5, 1, 0.5]}})",
                                         "Camera")
                                       ->GetComponent<Camera>();
        controller = GameController::Create(Object::Create("GameController"), camera, camera, {});
        controller->AddListener(log);
    }

    /// Puts the profile's team and its tank, whose front edge is at z 5, on the field.
    void LoadParty() {
        party = Build(R"({"base": "Battle/Party"})", "Party")->GetComponent<PartyController>();
        controller->StartRoutine(controller->CoLoadParty(party, Object::Create("CoreRoot")->transform(),
                                                         UserManager::DEFAULT_TANK_ID));
        AwaitMembers();
    }

    /// Until every member has its model and its hit box.
    void AwaitMembers() {
        ASSERT_TRUE(RunUntil(
            [] {
                return std::ranges::all_of(PartyController::playCharacters(), [](const auto& character) {
                    return character->Collision() != nullptr;
                });
            },
            1.0));
    }

    /// Gives the player a unit, and puts it into a slot of the team at that x.
    static Team::Figure Enlist(int characterId, int slot, float x = 0.0f) {
        const Team::Figure figure = HalvekCharHero::GetData(characterId)
                                        ? Team::Figure(UserManager::AddHero(characterId, Vector2()))
                                        : UserManager::AddUnit(characterId, Vector2(), false);
        const auto team = UserManager::teamNormal();
        team->SetMember(slot, figure);
        team->GetMember(slot)->SetPosition({x, 0.0f, 0.0f});
        return figure;
    }

    static Ref<Dummy> SpawnDummy(const Vector3& at, CollisionLayer layer = CollisionLayer::Enemy,
                                 Vector2 size = Vector2(8.0f)) {
        const Ref<Dummy> dummy = Spawn<Dummy>();
        dummy->Place(at, layer, size);
        return dummy;
    }

    WaveManager& waves() const { return controller->WaveManager(); }
    GameCore& core() const { return *controller->Core(); }

    Ref<GameController> controller;
    Ref<PartyController> party;
    BattleLog log;
};

} // namespace halvek
