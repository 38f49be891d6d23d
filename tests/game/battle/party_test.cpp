/*
 * Plays whole battles in small to check weapons, team changes, touch and automatic movement, and
 * the tank's damage and healing. Members are enlisted in the saved team or fielded directly,
 * targets are dummies or released monsters, and game time is run until the effect can be read.
 * Many tests end by looking for leftovers, such as bullets, particles or boxes that should have
 * gone back with their owner. The expected numbers follow from the amounts set in each test, so
 * changing one usually means working out the others again.
 */
#include "support/party_fixture.h"

#include "game/battle/bullet/bullet_base.h"
#include "game/battle/bullet_shooting_forms.h"
#include "game/battle/evasion_instance.h"
#include "game/battle/melee_form.h"
#include "game/battle/touch_plate.h"
#include "game/data/settings/game_rule.h"
#include "game/data/tables/character.h"
#include "support/event_log.h"

namespace halvek {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST_F(PartyTest, EveryWeaponDealsAboutTheSameShareOfItsAttackToOneMonster) {
    GameCharacter& character = Field(kRecruit);
    // The character's own weapon would add to the measured damage.
    character.StopShootingSkill();
    // With an empty table the loop below would pass without testing anything.
    ASSERT_FALSE(ShootingSkill::Table().empty());
    for (const auto& [id, skill] : ShootingSkill::Table()) {
        GameCharacter::ShootingSkillController weapon;
        weapon.SetSkill(skill, character);
        // A sword's damage is flat, and has nothing to do with the attack.
        const std::vector<float> depths =
            weapon.isMeleeSkill() ? std::vector<float>() : std::vector{12.0f, 70.0f, 110.0f};
        for (const float depth : depths) {
            const auto dummy = SpawnDummy({15, 0, depth});
            weapon.SetActive(true);
            RunSeconds(20);
            weapon.SetActive(false);
            // Lets bullets still in flight land, as they belong to the 20 seconds of fire.
            RunSeconds(3);
            // The share of the attack dealt per second: with an attack of 100, a damage of 3000
            // over 20 seconds gives 1.5.
            const float rate = dummy->damage() / character.attackPower() / 20;
            EXPECT_TRUE(rate > 0.9f && rate < 2.2f) << "skill " << id << " at " << depth << ": " << rate;
            // The dummy must be gone before the next is placed, or it would draw fire at the wrong
            // depth.
            dummy->object().Destroy();
            RunFrames();
        }
        weapon.ClearSkill();
        EXPECT_TRUE(waves().GetSpawnedBullets().empty()) << id;
    }
    RunSeconds(2);
    EXPECT_TRUE(SpawnPoolUtil::GetPool("Particle").Spawned().empty());
}

TEST_F(PartyTest, AnEvolvedHeroStrikesWhereItStands) {
    GameCharacter& brass = Field(kSirBrass);
    brass.CharacterController()->SetPosition({-50, 0, 0});
    Evolve(brass.CharacterController()->unitInstance(), 3);
    // The hero stands at x = -50. `near` is 25 to its side, while `aside` lies straight ahead of
    // the middle and would be hit if the strike started there instead.
    const auto near = SpawnDummy({-75, 0, 20}), aside = SpawnDummy({0, 0, 20});
    RunSeconds(1);
    EXPECT_EQ(near->damage(), 150000);
    EXPECT_EQ(aside->damage(), 0);
}

TEST_F(PartyTest, FormsWithoutWaitsFireOnceAStepAndThoseWithoutBulletsNothing) {
    GameCharacter& character = Field(kRecruit);
    character.StopShootingSkill();
    SpawnDummy({0, 0, 100});
    // Uses the description as it is, without setting any wait between shots, so an active form
    // fires on each of the 10 steps. The count is reset first because the character is shared by
    // all three runs.
    const auto shotsIn10Steps = [&](std::shared_ptr<BulletShootingForm> desc, const char* bullet) {
        desc->BulletResource = bullet;
        desc->BulletSpawns.resize(1);
        const auto form = ShootingFormBase::Create(desc, "Form", character);
        form->object().SetActive(true);
        character.TotalShootCount = 0;
        RunFrames(10);
        form->object().SetActive(false);
        return character.TotalShootCount;
    };
    const auto detect = std::make_shared<DetectShootingForm>();
    detect->DetectRange = {500, 500};
    EXPECT_EQ(shotsIn10Steps(detect, "Pebble"), 10);
    EXPECT_EQ(shotsIn10Steps(std::make_shared<BasicShootingForm>(), "Pebble"), 10);
    // A bullet that cannot be found is not counted as a shot either.
    EXPECT_EQ(shotsIn10Steps(detect, "Missing"), 0);
}

// Sends every character in the table through three slots, so newcomers keep pushing out members
// whose bullets are still under way. Once all slots are empty, no character, bullet or player box
// may remain.
TEST_F(PartyTest, MembersComeEvolveAndGoWhileTheirBulletsFly) {
    LoadParty();
    for (const float x : {-30, 0, 30}) SpawnDummy({x, 0, 90});
    int turn = 0;
    for (const auto& [id, row] : Character::Table()) {
        const Team::Figure figure = Enlist(id, turn++ % 3);
        RunSeconds(0.3);
        if (figure->isHeroUnit()) Evolve(figure, 6);
        RunSeconds(0.45);
    }
    for (int slot = 0; slot < 3; ++slot) UserManager::teamNormal()->DelMember(slot);
    RunSeconds(5);
    EXPECT_TRUE(PartyController::playCharacters().empty());
    EXPECT_TRUE(waves().GetSpawnedBullets().empty());
    EXPECT_TRUE(CollisionManager::QueryByCircle(CollisionLayer::Player, 0, 0, 999, -1).empty());
}

// The wave and the effect are children of the hero, and destroying the hero would take them along.
// They belong to pools, so they have to be detached first.
TEST_F(PartyTest, WhatHangsOnARemovedMemberGoesBackToItsPool) {
    GameCharacter& brass = Field(kSirBrass);
    Evolve(brass.CharacterController()->unitInstance(), 3);
    RunSeconds(0.7);
    const Ref<BulletBase> wave = brass.object().GetComponentInChildren<BulletBase>();
    const auto effect =
        ParticleUtil::Spawn(ParticleCategory::Skill, "Brass_Slash", brass.transform(), {}, true, false);
    team().DelMember(0);
    RunFrames();
    // The references must still hold: the objects were put away, not destroyed.
    ASSERT_TRUE(wave && effect);
    EXPECT_FALSE(wave->isInFlight() || effect->object().activeSelf());
}

TEST_F(PartyTest, TheFieldFollowsTheSavedTeamThroughSwapsAndMoves) {
    const Team::Figure a = Enlist(kRecruit, 0), b = Enlist(kScout, 2);
    LoadParty();
    const auto first = team().GetMember(0), second = team().GetMember(2);

    UserManager::teamNormal()->SwapMember(a, b);
    EXPECT_THAT(team().members(), testing::UnorderedElementsAre(Pair(0, second), Pair(2, first)));
    // `b` stands in slot 0 after the swap. Setting it into slot 2 moves it there, empties slot 0
    // and removes `first`, whose place it takes.
    UserManager::teamNormal()->SetMember(2, b);
    RunFrames();
    EXPECT_THAT(team().members(), ElementsAre(Pair(2, second)));
    EXPECT_FALSE(first);

    // Slot 4 does not exist in the team, so nothing is added and the one remaining member stays
    // the only child.
    EXPECT_FALSE(team().AddMember(4, std::make_shared<UnitInstance>(1, Vector2()), Vector2(1), controller));
    RunFrames();
    EXPECT_EQ(team().object().children().size(), 1);
}

TEST_F(PartyTest, ADragMovesTheNearestCharacterAndItsPlaceIsSaved) {
    const Ref<GameCharacter> character = Field(kRecruit, 10);
    const EventLog moved(TeamController::onCharacterMoved);
    const auto drag = [&](Vector3 from, Vector3 to) {
        const auto touch = [](Vector3 at) {
            return PointerEvent{Vector2(Camera::Main()->WorldToScreenPoint(at)), {}, {}, 0, {}};
        };
        UITouchPlay::onPointerDown.Call(touch(from));
        UITouchPlay::onDrag.Call(touch(to));
        UITouchPlay::onEndDrag.Call(touch(to));
        RunSeconds(1);
    };
    // Starts 20 to the side of the character, too far to pick it up, so no move is reported.
    drag({30, 6, 0}, {-20, 6, 0});
    EXPECT_EQ(moved.count(), 0);
    drag({10, 13, 0}, {-62, 6, 0});
    EXPECT_EQ(moved.count(), 1);
    // The character stops at -55, while the saved place keeps the -62 of the drag, as the check
    // after the relaunch shows.
    EXPECT_EQ(character->transform().position().x, -55);

    RunSeconds(1);
    Launch();
    EXPECT_NEAR(UserManager::teamNormal()->GetMember(0)->position().x, -62, 0.1f);
}

TEST_F(PartyTest, AutoPlayDodgesAndSwitchingItOffSendsEveryoneHome) {
    const Ref<GameCharacter> character = Field(kRecruit, 50);
    UserManager::isAutoPlay().SetValue(true);
    // The danger spans x from 36 to 56 and the character stands in it at 50. The way out to the
    // left ends at 31, clear of the edge by 5; the same to the right would be 61.
    waves().AddOrUpdateEvasionInstance(
        1, std::make_shared<EvasionInstance>(EvasionInstance{1, {}, {46, 0, 10}, {20, 20}}));
    RunSeconds(2);
    // Right would be nearer, but lies beyond the limit.
    EXPECT_NEAR(character->transform().position().x, 46 - 10 - 4 - 1, 0.01f);

    UserManager::isAutoPlay().SetValue(false);
    RunSeconds(1);
    // Home is the place it was fielded at, and it returns there exactly.
    EXPECT_EQ(character->transform().position().x, 50);
}

TEST_F(PartyTest, AutoPlayGoesForTheNearestMonsterUnlessAnotherMattersMore) {
    const Ref<GameCharacter> character = Field(kRecruit);
    UserManager::isAutoPlay().SetValue(true);
    Release(kBlob, {0, 0, 150});
    // About 108 away from the start, against 150 for the one straight ahead, so this one is chosen
    // first.
    Release(kBlob, {-40, 0, 100});
    RunSeconds(3);
    EXPECT_NEAR(character->transform().position().x, -40, 10);
    // Farther off than both others, yet the character leaves them and lines up with this one.
    Release(kMender, {40, 0, 170});
    RunSeconds(4);
    EXPECT_NEAR(character->transform().position().x, 40, 10);
}

TEST_F(PartyTest, TheTankPushesWalkersOutAndLetsFlyersBy) {
    LoadParty();
    const auto walker = Release(kBlob, {0, 0, 3}), flyer = Release(kFlitter, {30, 0, 3});
    RunFrames(3);
    // The walker's near edge, not its centre, is pushed out to 4.91. The flyer starts at the same
    // depth and is not pushed forward.
    EXPECT_NEAR(walker->Position().z - walker->Collision->Size().y / 2, 5 - 0.09f, 0.001f);
    EXPECT_LE(flyer->Position().z, 3);
}

// The three durations end one after another: the faint after 1 second, the shield after 2 and the
// silence after 3. The waits add up to 0.1, 1.1, 2.1 and 3.1 seconds, so each check falls just
// after one of these ends.
TEST_F(PartyTest, AHitStunsItsVictimAndThenShieldsTheWholeParty) {
    Enlist(kScout, 1);
    GameCharacter& victim = Field(kRecruit);
    GameCharacter& other = *party->GetCharacters().at(1);
    Hit(victim, {.SilenceDuration = 3, .InvincibleDuration = 2, .FaintDuration = 1});
    // Read in the same step as the hit, when the shield has not yet reached the other member.
    EXPECT_TRUE(victim.IsFaint() && other.Collision()->IsEnable());
    RunSeconds(0.1);
    // The other member is shielded by now, so this silence has no effect and it can still attack.
    Hit(other, {.SilenceDuration = 9});
    EXPECT_TRUE(other.CanAttack() && !other.Collision()->IsEnable());
    RunSeconds(1);
    EXPECT_FALSE(victim.IsFaint() || victim.Collision()->IsEnable());
    RunSeconds(1);
    EXPECT_TRUE(victim.Collision()->IsEnable() && !victim.CanAttack());
    RunSeconds(1);
    EXPECT_TRUE(victim.CanAttack());
}

TEST_F(PartyTest, TheTankTakesDamageHealsAndFallsOnce) {
    Field(kRecruit);
    const int full = core().MaxHp().Value();
    // Fractions are dropped: 10.9 costs 10.
    Hit(core(), {.Damage = 10.9f, .Element = CharacterElement::Neutral});
    core().HealByMaxHpPercent(0.5f);
    // Only the 10 points that were missing are added to the total, although the heal is reported
    // as half the maximum.
    EXPECT_EQ(core().TotalCoreHeal(), full + 10);
    EXPECT_FALSE(core().HealCompletely());

    core().GetCondition(CoreCondition::Invincible).Set(0.1f);
    Hit(core(), {.Damage = 7});
    RunSeconds(0.2);
    Hit(core(), {.Damage = full + 30.0f, .Element = CharacterElement::Neutral});
    // The tank has already fallen, so this hit is not logged, brings no second defeat, and the
    // heal after it does nothing.
    Hit(core(), {.Damage = 1e30f});
    core().HealByMaxHpPercent(1);
    EXPECT_EQ(core().Hp().Value(), -30);
    // The last blow counts only for the hit points that were left, not for the 30 below zero.
    EXPECT_EQ(core().TotalCoreDamage(), full + 10);
    EXPECT_THAT(log.coreHits, ElementsAre(Pair(10, std::nullopt), Pair(7, 0), Pair(full + 30, std::nullopt)));
    EXPECT_EQ(log.defeats, 1);

    EXPECT_TRUE(core().HealCompletely());
    // The second heal starts from -30, hence the 30 on top of the maximum.
    EXPECT_THAT(log.coreHeals, ElementsAre(full / 2, full + 30));
}

TEST_F(PartyTest, TheCrewRaisesTheTanksCeilingButNotItsHitPoints) {
    Field(kRecruit);
    const int alone = core().MaxHp().Value();
    Enlist(kScout, 1);
    EXPECT_GT(core().MaxHp().Value(), alone);
    EXPECT_EQ(core().Hp().Value(), alone);
    // Fills the tank up to the raised maximum, so that losing the scout has to cut the hit points
    // back with it.
    core().Revive();
    UserManager::teamNormal()->DelMember(1);
    EXPECT_EQ(core().Hp().Value(), alone);
}

TEST_F(PartyTest, AVolleyAtThePartyCostsTheTankOneHitOfEachKindAStep) {
    Field(kRecruit);
    BulletProperty volley({}, CollisionLayer::Enemy, {CollisionLayer::Player});
    volley.DamageLayers = {CollisionLayer::Core};
    const auto strike = [&](const char* name) {
        const auto prefab = G::ResourceManager().LoadGameResource(name, "ShootingSkill");
        BulletBase::Spawn(controller, prefab, {0, 0, 150}, {}, volley, 1, 0)
            ->HitTarget(core().GetComponent<Targetable>());
    };
    // All three land in one step. The two alike cost one hit and the arrow another; after a frame
    // the same kind counts again.
    for (const char* name : {"Pebble", "Pebble", "Arrow"}) strike(name);
    EXPECT_EQ(log.coreHits.size(), 2u);
    RunFrames();
    strike("Pebble");
    EXPECT_EQ(log.coreHits.size(), 3u);
}

TEST_F(PartyTest, TheWaveSkipEffectIsNotTakenFromItsNextUser) {
    LoadParty();
    // With a single instance in the pool, the next user gets the very object that the first effect
    // gave back. A late despawn from the first showing would take it away, and the 5 seconds give
    // it time to.
    SpawnPoolUtil::CreatePrefabPool("Particle", "GameResource/GameParticle/EndlessWaveSkipEffect", 1);
    core().ShowWaveSkipEffect(0.1f);
    RunSeconds(0.2);
    const auto next = ParticleUtil::Spawn(ParticleCategory::Skill, "EndlessWaveSkipEffect",
                                          core().transform(), {}, false, false);
    RunSeconds(5);
    EXPECT_THAT(SpawnPoolUtil::GetPool("Particle").Spawned(), ElementsAre(Ref<Object>(next->object())));
}

TEST_F(PartyTest, TemplatesOfOneNameInTwoFoldersStayApart) {
    // Loaded from its own folder first, so a cache that went by name alone would find it for the
    // other folder too.
    ASSERT_TRUE(G::ResourceManager().LoadGameResource("Pebble", "ShootingSkill"));
    EXPECT_FALSE(G::ResourceManager().LoadGameResource("Pebble", "GameParticle"));
}

TEST_F(PartyTest, TheTanksLesserHealsAndGuardsKeepTheirRules) {
    GameRule::Load();
    Field(kRecruit);
    const int full = core().MaxHp().Value();
    core().SetDefense(5, 0.9f);
    // Shorter and weaker than the guard in place, so it does not replace it.
    core().SetDefense(1, 0.1f);
    EXPECT_EQ(core().GetCondition(CoreCondition::Defense).Value, 0.9f);
    core().ProcessDamagedByMaxHpPercent(0.5f);
    // The running defence of 0.9 does not lessen damage given as a share of the maximum.
    EXPECT_THAT(log.coreHits, ElementsAre(Pair(full / 2, full / 2)));

    const int left = full - full / 2;
    core().RegenHp(3);
    RunSeconds(2.1);
    // Two full seconds at 3 each. Regeneration is not reported as a heal: the list below holds
    // only the one that follows.
    EXPECT_EQ(core().Hp().Value(), left + 6);
    core().HealByBodyHpPercent(0.1f);
    // Taken from the tank's base hit points, not from the maximum that the crew has raised.
    const int mend = FloorToInt(GameRule::Data().BaseTankHp * 0.1f);
    ASSERT_GT(mend, 0);
    EXPECT_THAT(log.coreHeals, ElementsAre(mend));
    EXPECT_EQ(core().Hp().Value(), left + 6 + mend);

    core().Hp().SetValue(600);
    // With 600 hit points left, the result does not simply grow with the damage: 400 comes down to
    // 100, but 500 to 50 and 550 to nothing.
    for (const auto& [damage, lessened] : {std::pair{99, 99}, {100, 50}, {400, 100}, {500, 50}, {550, 0}})
        EXPECT_FLOAT_EQ(core().GetIndestructibleDamage(damage), lessened);

    G::GameContext().DevTestMode.emplace();
    Hit(core(), {.Damage = 1e9f});
    // In the test mode a deadly hit leaves the tank with full hit points and no defeat.
    EXPECT_EQ(core().Hp().Value(), full);
    EXPECT_EQ(log.defeats, 0);
}

TEST_F(PartyTest, ASwordWithoutAnEffectStillStrikesAndAGunWithoutMuzzlesFiresNothing) {
    GameCharacter& character = Field(kRecruit);
    character.StopShootingSkill();
    const auto dummy = SpawnDummy({0, 0, 10});
    const auto sword = std::make_shared<MeleeForm>();
    sword->Damage = 1;
    sword->DetectRange = sword->AttackRange = {50, 50};
    const auto gun = std::make_shared<BasicShootingForm>();
    gun->BulletResource = "Pebble";
    // Lets shots fired before the weapon was stopped arrive, then forgets them, because the total
    // below must be exact.
    RunSeconds(1);
    dummy->hits.clear();

    const auto melee = ShootingFormBase::Create(sword, "Sword", character);
    EXPECT_TRUE(melee->GetPreloadEntries().empty());
    melee->object().SetActive(true);
    ShootingFormBase::Create(gun, "Gun", character)->object().SetActive(true);
    RunFrames(10);
    // Ten steps at 1 damage each come from the sword alone, so the gun beside it added nothing.
    EXPECT_EQ(dummy->damage(), 10);
}

} // namespace
} // namespace halvek
