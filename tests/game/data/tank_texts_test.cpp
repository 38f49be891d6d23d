/*
 * Checks the texts and icon names that describe a tank's stats, above all the skill level stat,
 * whose wording depends on the skill the tank carries.
 */
#include "game/data/tables/tank_extensions.h"

#include <gmock/gmock.h>

namespace halvek {
namespace {

TEST(TankTexts, TheSkillLevelStatSpeaksOfTheTanksSkillAndCopesWithoutOne) {
    using enum TankStatType;
    using namespace TankStatExtensions;
    const auto heal = std::make_shared<HealTankSkillDesc>();
    // The rate is indexed by skill level, so level 1 reads 0.125, told as 12.5.
    heal->HealRate = {0.05f, 0.125f};
    Tank tank;
    tank.Skill = heal;

    EXPECT_THAT(GetValueString(SkillLevel, 1, &tank), testing::StartsWith("12.5"));
    EXPECT_EQ(GetIconSpriteName(SkillLevel, &tank), "Tank_EffectIcon_HealTankSkill");
    EXPECT_EQ(GetDetailDescription(SkillLevel, &tank), "@TankSkill.RaiseDesc.HealTankSkill");

    const auto wall = std::make_shared<ChargedAirWallTankSkillDesc>();
    wall->Duration = {2.54f};
    tank.Skill = wall;
    EXPECT_EQ(GetValueString(SkillLevel, 0, &tank), "2.5초");

    // With no tank there is no skill to describe, so the text is empty. Other stats, such as
    // HpDrain, need no tank.
    EXPECT_EQ(GetValueString(SkillLevel, 1, nullptr), "");
    EXPECT_EQ(GetIconSpriteName(Armor, &tank), "Tank_EffectIcon_Armor");
    // A drain of a fifth is told as the quarter more that the tank can take.
    EXPECT_THAT(GetValueString(HpDrain, 0.2f, nullptr), testing::StartsWith("25"));
}

} // namespace
} // namespace halvek
