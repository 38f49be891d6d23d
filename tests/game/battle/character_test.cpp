/*
 * Checks one fielded character: which attack it picks, how its automatic movement behaves, and how
 * its animations play and settle. The fixture fields a recruit and keeps its controller, animator
 * and spine, which the tests drive directly before stepping time. Poses are read back through
 * BodySize for scale and Leap for the offset of the spine's parent. The last two tests build a
 * separate figure and a guest character.
 */
#include "support/party_fixture.h"

#include "framework/skeleton/fast_spine.h"
#include "game/battle/camera_facing_billboard.h"
#include "game/battle/character_animator.h"
#include "game/battle/evasion_instance.h"
#include "game/data/tables/character.h"

namespace halvek {
namespace {

class CharacterTest : public PartyTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since Field relies on the party it sets up.
        PartyTest::SetUp();
        character = Field(kRecruit);
        mover = character->CharacterController();
        animator = character->Animator();
        spine = character->object().GetComponentInChildren<FastSpine>();
    }

    static CollisionManager::Results Enemies() {
        return CollisionManager::QueryByCircle(CollisionLayer::Enemy, 0, 0, 999, CollisionManager::kAll);
    }

    // A spine at rest has a scale of 0.12, so a normal body measures 1.
    float BodySize() const { return spine->transform().localScale().x / 0.12f; }
    Vector3 Leap() const { return spine->transform().parent()->localPosition(); }

    Ref<GameCharacter> character;
    Ref<GameCharacterController> mover;
    Ref<CharacterAnimator> animator;
    Ref<FastSpine> spine;
};

TEST_F(CharacterTest, EachClassSuitsItsOwnKindOfCrowd) {
    using enum CharacterClass;
    struct Case {
        std::vector<float> depths;
        int resisting;
        std::vector<CharacterClass> suited;
    };
    // The middle value is the index of the enemy that gets resistance, or -1 for none. The suited
    // classes must be listed in the order in which the loop below tries them.
    const Case cases[] = {{{}, -1, {}},
                          {{150}, -1, {}},
                          {{34}, -1, {Archer, Warrior}},
                          {{35, 100, 170}, 2, {Archer, Mage}},
                          {{160, 165, 170}, 1, {Shaman}}};
    for (const Case& c : cases) {
        std::vector<Ref<Dummy>> crowd;
        for (const float z : c.depths) crowd.push_back(SpawnDummy({0, 0, z}));
        if (c.resisting >= 0) crowd[c.resisting]->object().AddComponent<PenetrationResistance>();
        std::vector<CharacterClass> suited;
        for (const CharacterClass tried : {Archer, Mage, Gunner, Shaman, Warrior}) {
            if (mover->IsOptimalShootingClass(tried, Enemies())) suited.push_back(tried);
        }
        EXPECT_EQ(suited, c.suited) << &c - cases;
        // Without its box a dummy is no longer found by Enemies, so the next case starts with an
        // empty field.
        for (const auto& dummy : crowd) dummy->box = nullptr;
    }
}

TEST_F(CharacterTest, AnArcherWithASwordDrawsItOnlyAtCloseRange) {
    Character& row = *character->Descriptor();
    // The table row is changed in place and put back at the end. The checks in between are
    // EXPECTs, so a failure does not skip the restoring.
    const CharacterClass own = std::exchange(row.SubClass, CharacterClass::Warrior);
    SpawnDummy({0, 0, 100});
    EXPECT_EQ(mover->FindOptimalShootingSkillId(Enemies()), 100011);
    SpawnDummy({0, 0, 20});
    EXPECT_EQ(mover->FindOptimalShootingSkillId(Enemies()), 100051);
    row.SubClass = own;
}

TEST_F(CharacterTest, InAutoPlayADragIsFollowedAndARestComesBeforeWanderingOn) {
    using enum GameCharacterController::AiState;
    UserManager::isAutoPlay().SetValue(true);
    mover->OnGatherStart({90, 0, 0});
    RunFrames();
    EXPECT_EQ(mover->aiState(), ToGather);
    RunSeconds(1);
    EXPECT_EQ(mover->aiState(), Gather);
    // The drag asks for x 90, but the character stops at 55 and counts as having arrived.
    EXPECT_EQ(character->transform().position().x, 55);

    mover->OnGatherEnd({20, 0, 0}, {20, 0, 0});
    RunSeconds(G::GameSettings().PlayerGatherStopTime);
    EXPECT_EQ(mover->aiState(), ToAuto);
    EXPECT_EQ(character->transform().position().x, 20);
    RunSeconds(0.5);
    EXPECT_EQ(mover->aiState(), Auto);
    EXPECT_TRUE(mover->HoldAttack());
    SpawnDummy({20, 0, 100});
    RunSeconds(0.25);
    EXPECT_FALSE(mover->HoldAttack());
}

TEST_F(CharacterTest, ASlantingShotIsDodgedWhereItWillPassUnlessDodgingIsOff) {
    // The shot flies towards +x and -z, crossing z 0 at x 10. With half sizes of 2 for the shot
    // and 4 for the character, they overlap in depth from z 6 to -6. The shot then covers x 4 - 2
    // = 2 to 16 + 2 = 18, so the character steps to 2 minus its half width and a margin of 1.
    const Ref<Object> shot = Build(R"({"position": [-10, 0, 20], "rotation": [0, 135, 0]})");
    waves().AddOrUpdateEvasionInstance(
        1, std::make_shared<EvasionInstance>(EvasionInstance{1, shot->transform(), {}, {4, 4}}));
    UserManager::isAutoPlay().SetValue(true);
    RunSeconds(0.5);
    // It crosses the character's depths between x 2 and 18.
    EXPECT_NEAR(character->transform().position().x, 2 - 4 - 1, 0.01f);
    EXPECT_EQ(character->transform().position().z, 0);
    party->SetAutoEvasion(false);
    RunSeconds(0.5);
    EXPECT_NE(character->transform().position().z, 0);
}

TEST_F(CharacterTest, ASecondBuffProlongsTheSwell) {
    animator->PlayBuff(1);
    RunSeconds(0.8);
    animator->PlayBuff(1);
    EXPECT_FLOAT_EQ(BodySize(), 1.5f);
    // This is 1.6 seconds after the first buff, which alone would have worn off, and 0.8 after the
    // second.
    RunSeconds(0.8);
    EXPECT_FLOAT_EQ(BodySize(), 1.5f);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(BodySize(), 1);
}

TEST_F(CharacterTest, ATumbleEndsOutOfSightAndAResetStopsItMidway) {
    animator->PlayDie();
    RunSeconds(3.1);
    EXPECT_NEAR(Leap().y, -30, 0.01f);
    EXPECT_NEAR(std::abs(Leap().x), 35, 15);
    EXPECT_EQ(spine->Alpha(), 0);

    animator->PlayDie();
    RunSeconds(0.5);
    character->ResetAnimation();
    // Long enough for the tumble to have finished, so any motion left running after the reset
    // would show.
    RunSeconds(3);
    EXPECT_EQ(Leap(), Vector3(0));
    EXPECT_EQ(spine->Alpha(), 1);
    EXPECT_FLOAT_EQ(BodySize(), 1);
    EXPECT_LT(Angle(spine->transform().rotation(), Camera::Main()->transform().rotation()), 0.1f);
}

TEST_F(CharacterTest, ALungeAFlinchAndACheerEachComeBackToRest) {
    // A reference, so the later checks read the current offset. The lunge moves this offset and
    // the flinch tints the colour, which lets both be played at once.
    const Vector3& lunge = spine->GetComponent<CameraFacingBillboard>()->PositionOffset;
    animator->PlayAttack();
    animator->PlayHit();
    RunFrames(5);
    EXPECT_NEAR(lunge.z, 4, 0.01f);
    EXPECT_NEAR(spine->Color().a, 0.8f, 0.01f);
    RunSeconds(0.5);
    EXPECT_EQ(lunge.z, 0);
    EXPECT_EQ(spine->Color().a, 0);
    EXPECT_NEAR(BodySize(), 1, 0.001f);

    animator->PlayHurray();
    RunSeconds(0.4);
    EXPECT_NEAR(Leap().y, 32.5f, 2.6f);
    RunSeconds(2.2);
    EXPECT_NEAR(Leap().y, 0, 0.01f);
}

TEST_F(CharacterTest, BeyondTheHorizonAFigureSinksAndLosesItsShadow) {
    const Ref<Object> figure = Build(R"({"DrawLayerChanger": {"UseNearLayer": true},
        "children": {"Shadow": {"base": "Battle/Shadow"}}})");
    const Ref<Renderer> shadow = figure->GetComponentInChildren<Renderer>();
    const GameSettings& settings = G::GameSettings();
    for (const auto& [z, layer, y] : {std::tuple{settings.FarMidLayerBorder + 10, RenderLayer::Far, -5},
                                      {settings.MidNearLayerBorder, RenderLayer::Mid, 0},
                                      {0, RenderLayer::Near, 0}}) {
        // The height is set to 3 each time, so a reading of 0 or -5 must come from the layer
        // change. Exactly on the near border the figure still counts as Mid.
        figure->transform().SetPosition({0, 3, z});
        RunFrames();
        EXPECT_EQ(shadow->object().layer(), layer);
        EXPECT_EQ(figure->transform().position().y, y);
        EXPECT_EQ(shadow->enabled(), layer != RenderLayer::Far);
    }
}

TEST_F(CharacterTest, AGuestFiresItsRowsWeaponAndAnAdventurerTakesNoDrags) {
    const Ref<GameCharacter> guest = Spawn<GameCharacter>();
    guest->Init(controller, Vector2(8), guest->transform(), Character::GetData(kGunner), 3, 0, true);
    character->IsAdventurer = true;
    // The adventurer ignores this drag and stays at x 0, while the guest, set up from the gunner's
    // row, shoots by itself.
    mover->OnGathering({30, 0, 0});
    RunSeconds(2);
    EXPECT_GT(guest->TotalShootCount, 0);
    EXPECT_EQ(character->transform().position().x, 0);
}

} // namespace
} // namespace halvek
