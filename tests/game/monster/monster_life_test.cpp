/*
 * Follows monsters from damage, conditions and stuns to death, revival and reuse, and pins the
 * limits on the way: least and greatest damage, full HP, the stun budget and the number of
 * revivals. Most tests wound one monster through the fixture's helpers, let time run and compare
 * its state just before and just after a moment when something is due. Those that respawn a
 * monster check that the earlier life has left no trace.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/timelines.h"
#include "game/data/tables/option_list.h"
#include "game/data/units/unit.h"
#include "game/monster/monster_condition_extension.h"
#include "support/monster_fixture.h"

namespace halvek {
namespace {

using enum MonsterCondition;

TEST_F(MonsterTest, DamageFollowsElementsAndNeverRoundsAHitAway) {
    using enum CharacterElement;
    // The raw 101 tells cutting from rounding: at a rate of 0.8 it makes 80.8, and 80 is dealt. A
    // hit of 0.4 is raised to 1 but zero stays zero, and 1e12 stops at the greatest int.
    const GameMonster& fireBlob = SpawnMonster(30000121);
    const struct {
        float raw;
        CharacterElement element;
        int dealt;
        HitState state;
    } cases[] = {{100.0f, Fire, 100, HitState::Normal}, {101.0f, Water, 121, HitState::Critical},
                 {101.0f, Wood, 80, HitState::Resist},  {0.4f, Fire, 1, HitState::Normal},
                 {0.0f, Fire, 0, HitState::Normal},     {1e12f, Fire, INT32_MAX, HitState::Normal}};
    for (const auto& c : cases) {
        const DamageInfo damage = fireBlob.CalculateDamage({.Damage = c.raw, .Element = c.element});
        EXPECT_EQ(damage.Damage, c.dealt) << c.raw;
        EXPECT_EQ(GameMonster::GetHitState(damage.ElementRate, damage.Armor), c.state) << c.raw;
    }
}

TEST_F(MonsterTest, HpSaturatesAndSuchAMonsterCanStillBeKilled) {
    Stock(kBlob);
    GameMonster& giant = *GameMonster::Spawn(*controller, *SpawnExtension::GetMonsterPrefab(kBlob),
                                             {0, 0, 100}, 40'000, 1.0f, false, {}, false);
    EXPECT_EQ(giant.MaxHp, INT32_MAX);
    Hit(giant, {.Damage = 1000.0f});
    // Healing by the whole MaxHp from 1000 below the int limit would overflow a plain int sum, so
    // it has to stop at MaxHp. The last hit is itself capped at INT32_MAX, just enough to kill.
    giant.HealByPercent(1.0f);
    EXPECT_EQ(giant.Hp, INT32_MAX);
    Hit(giant, {.Damage = 1e12f});
    EXPECT_TRUE(giant.IsDead());
}

TEST_F(MonsterTest, CriticalHitsUseWhatThePlayerHasBought) {
    Enlist(10010111, 0);
    LoadParty();
    const Ref<GameCharacter> shooter = PartyController::playCharacters().front();
    const float rowDamage = shooter->unitData()->criticalDamage();
    OptionList::AddOption(OPTION::TEAM_CRIT_DMG_ADD, 2.0f);
    const float bought = shooter->unitData()->criticalDamage();
    ASSERT_GT(bought, rowDamage);

    const GameMonster& blob = SpawnMonster(kBlob);
    int hardest = 0;
    // Criticals come by chance, so the hardest of 2000 hits stands for one. The shot has the
    // blob's own element, which leaves the critical rate as the only factor.
    for (int i = 0; i < 2000; ++i) {
        hardest = std::max(
            hardest,
            blob.CalculateDamage({.Damage = 1000.0f, .Element = blob.Element(), .OwnerCharacter = shooter})
                .Damage);
    }
    EXPECT_EQ(hardest, FloorToInt(bought * 1000.0f));
}

TEST_F(MonsterTest, ConditionsTurnHitsAside) {
    const struct {
        MonsterCondition condition;
        HitInfo hit;
        int lost;
    } cases[] = {{Invincible, {.Damage = 5}, 0},
                 {Invincible, {.Damage = 5, .IgnoreInvincible = true}, 5},
                 {SkillImmune, {.Damage = 5}, 5},
                 {SkillImmune, {.Damage = 5, .CheckSkillImmune = true}, 0},
                 {Defense, {.Damage = 5}, 0}};
    for (const auto& c : cases) {
        // A new monster for each case keeps the last condition out of the next. SkillImmune stops
        // only a hit that asks for the check, and Invincible lets through one that ignores it.
        GameMonster& blob = SpawnMonster(kBlob);
        blob.GetCondition(c.condition).Set(1.0f);
        Hit(blob, c.hit);
        EXPECT_EQ(blob.MaxHp - blob.Hp, c.lost) << static_cast<int>(c.condition);
    }
}

TEST_F(MonsterTest, StunsOfOneFrameCostOneOfABudget) {
    GameMonster& monster = SpawnMonster(Define(R"("MaxActionCanceledCount": 2)"));
    RunFrames();
    // Both stuns fall in one frame, so they use one of the two cancels, share one effect, and the
    // shorter does not cut the longer down.
    MonsterConditionExtension::SetStun(monster, 3.0f, true);
    MonsterConditionExtension::SetStun(monster, 1.0f, true);
    EXPECT_FLOAT_EQ(monster.GetCondition(Stun).RemainTime(), 3.0f);
    EXPECT_TRUE(monster.Animator->IsPlaying("Defeat"));
    EXPECT_EQ(EffectCount("Character_Stun"), 1);

    // This takes the second cancel, and its 5 s replace the rest of the 3 s. The budget is then
    // spent and the 9 s stun is refused. Had the first two stuns cost one each, this one would be
    // refused as well.
    Hit(monster, {.Damage = 1, .StunDuration = 5.0f});
    Hit(monster, {.Damage = 1, .StunDuration = 9.0f});
    EXPECT_NEAR(monster.GetCondition(Stun).RemainTime(), 5.0f, 0.03f);
}

TEST_F(MonsterTest, RevivesOnceAtFullHpAndWalksBackToWhereItFell) {
    GameMonster& monster =
        SpawnMonster(Define(R"("ReviveCount": 1, "ReviveTime": 2, "ReturnMoveSpeed": 40)"));
    Wound(monster, 2.0f);
    RunSeconds(1.9);
    // Just before the 2 s are over it is down but not dead and still counts as a monster, so a
    // wave cannot take it for gone. The blow has thrown it back past z 105.
    EXPECT_TRUE(monster.IsDown() && !monster.IsDead());
    EXPECT_EQ(MonsterCount(), 1);
    EXPECT_GT(monster.Position().z, 105.0f);

    RunSeconds(0.2);
    EXPECT_EQ(monster.Hp, monster.MaxHp);
    // It may act again only once it has walked back, so CanAction marks its arrival.
    ASSERT_TRUE(RunUntil([&] { return monster.CanAction(); }, 2.0));
    EXPECT_EQ(monster.Position(), Vector3(0, 0, 100));

    Wound(monster, 2.0f);
    EXPECT_EQ(MonsterCount(), 0);
}

TEST_F(MonsterTest, AForcedKillForfeitsRevivalsWhetherAliveOrWaiting) {
    const int id = Define(R"("ReviveCount": 2, "ReviveTime": 0.5)");
    for (const bool waiting : {false, true}) {
        GameMonster& monster = SpawnMonster(id);
        int deaths = 0;
        monster.OnDeadEvent.Set([&] { ++deaths; });
        waiting ? Wound(monster, 2.0f) : Aim(monster, {.Damage = 1e9f});
        monster.TryDestroy(true, true, false);
        // Longer than the ReviveTime of 0.5 s, so a revival that was not forfeited would show. The
        // monster takes both a deadly blow and the forced kill, yet its death is told once.
        RunSeconds(0.8);
        EXPECT_TRUE(monster.IsDead());
        EXPECT_FALSE(monster.Collision->IsEnable());
        EXPECT_EQ(deaths, 1);
        EXPECT_TRUE(RunUntil([&] { return !monster.isActiveAndEnabled(); }, 0.3));
    }
}

TEST_F(MonsterTest, ACorpseFliesForItsDieAnimationOrElseFlinchesForItsOwnTime) {
    const int id = Define(R"("DeathAnimation":
        {"Duration": 0.2, "RateRange": [1, 1], "Distance": [6, 5, -20], "RandomXDirection": false})");
    for (const bool hasDie : {true, false}) {
        GameMonster& monster = SpawnMonster(id, {0, 8, 100});
        auto& animations = monster.Body->GetComponent<FastSpine>()->Skeleton()->Data()->animations;
        // This edits the skeleton data in place, so the pass that needs the Die animation goes
        // first.
        if (!hasDie)
            std::erase_if(animations, [](const auto& animation) { return animation->name == "Die"; });
        // The distance [6, 5, -20] is turned by the monster's facing: from (0, 8, 100) it lands at
        // x -6 and z 120. It ends on the ground at y 0, so neither the 5 nor the starting height
        // of 8 remains.
        const auto hasLanded = [&] { return Distance(monster.Position(), Vector3(-6, 0, 120)) < 0.01f; };

        Wound(monster, 2.0f);
        EXPECT_TRUE(monster.Animator->IsPlaying(hasDie ? "Die" : "Attacked"));
        RunSeconds(0.3);
        // Without Die the flight takes its own 0.2 s and is over by 0.3 s. With it the flight
        // lasts as long as the animation, between 0.3 and 0.6 s.
        EXPECT_EQ(hasLanded(), !hasDie);
        RunSeconds(0.3);
        EXPECT_TRUE(hasLanded());
    }
}

TEST_F(MonsterTest, TheShadowFadesWithTheCorpse) {
    GameMonster& monster = SpawnMonster(kBlob);
    const SpriteRenderer& shadow = *monster.Shadow->GetComponent<SpriteRenderer>();
    const float solid = shadow.color().a;
    Wound(monster, 2.0f);
    RunSeconds(0.9);
    EXPECT_LT(shadow.color().a, 0.1f * solid);
    // The fade has left the renderer almost clear, and the next life uses the same one.
    Respawn(monster);
    EXPECT_EQ(shadow.color().a, solid);
}

TEST_F(MonsterTest, ConditionEffectsEndWithTheLife) {
    GameMonster& monster = SpawnMonster(kBlob);
    MonsterConditionExtension::SetDefense(monster, "Monster_Defence", 10.0f);
    MonsterConditionExtension::SetDamageUp(monster, "Monster_Defence", 10.0f, 2.0f);
    // Two conditions with the same effect name each hold an effect of their own. Both have 10 s to
    // run when the monster goes, so their time cannot be what ends them.
    EXPECT_EQ(EffectCount("Monster_Defence"), 2);
    Despawn(monster);
    EXPECT_EQ(EffectCount("Monster_Defence"), 0);
}

TEST_F(MonsterTest, AFlyerComesRoundAgainAndAWalkerLeaves) {
    GameMonster& flitter = SpawnMonster(30000511);
    GameMonster& blob = SpawnMonster(kBlob);
    flitter.SetPosition({-140, 0, 100});
    blob.SetPosition({-140, 0, 100});
    RunFrames(3);
    // Out on the left, the flyer comes in again on the right, inside x 128 by half its width and
    // one more unit. The blob is held at the edge instead.
    EXPECT_FLOAT_EQ(flitter.Position().x, 128.0f - flitter.Descriptor->CollisionSize.x / 2.0f - 1.0f);
    EXPECT_FLOAT_EQ(blob.Position().x, -55.0f);

    // Past the near end the flyer starts again from its spawn place, while the blob leaves the
    // field.
    flitter.SetPosition({0, 0, -60});
    blob.SetPosition({0, 0, -60});
    RunFrames(3);
    EXPECT_EQ(flitter.Position(), Vector3(0, 0, 100));
    EXPECT_FALSE(blob.isActiveAndEnabled());
}

TEST_F(MonsterTest, TheHurtFaceIsBuiltOnceWithItsKeysInOrder) {
    const GameMonster& first = SpawnMonster(kBlob);
    SpawnMonster(kBlob);
    const SkeletonData& data = *first.Body->GetComponent<FastSpine>()->Skeleton()->Data();
    EXPECT_EQ(
        std::ranges::count_if(data.animations, [](const auto& a) { return a->name == "AttackedFacial"; }), 1);

    AttachmentTimeline longFlinch(0, 3);
    longFlinch.frames = {0.0f, 0.2f, 0.5f};
    longFlinch.attachmentNames = {"hurt", "wince", "rest"};
    // The cut keeps the keys up to 0.2 s and gives the last of them the final attachment, so the
    // face ends on "rest" and not on "wince".
    const auto cut = longFlinch.CopyHeldUntil(0.2f);
    EXPECT_THAT(cut->frames, testing::ElementsAre(0.0f, 0.2f));
    EXPECT_THAT(static_cast<AttachmentTimeline&>(*cut).attachmentNames, testing::ElementsAre("hurt", "rest"));
}

} // namespace

} // namespace halvek
