/*
 * Follows the links from units to weapons and from weapons to templates and sounds, and reports
 * the ones that lead nowhere. The weapon table is loaded once for each test, on top of the content
 * that the base fixture mounts.
 */
#include "content/content_test.h"

#include "engine/audio/audio_clip.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/bullet_shooting_forms.h"
#include "game/battle/melee_form.h"
#include "game/data/tables/character.h"
#include "game/data/tables/halvek_char_hero.h"
#include "game/data/tables/halvek_char_normal.h"

namespace halvek {
namespace {

class BattleContent : public ContentTest {
protected:
    BattleContent() { ShootingSkill::LoadTable(); }
};

TEST_F(BattleContent, EveryUnitHasAWeaponAtEveryGrade) {
    ExpectRowsOf<ShootingSkill>("ShootingSkillTable");
    for (const auto& [id, row] : Character::Table())
        EXPECT_TRUE(ShootingSkill::GetData(row->ShootingSkillId())) << id;
    for (const auto& [id, hero] : HalvekCharHero::Table()) {
        // A hero has a skill for each grade, so all nine have to be looked up.
        for (int grade = 1; grade <= 9; ++grade)
            EXPECT_TRUE(ShootingSkill::GetData(hero->GetSkillID(grade))) << id;
    }
    // A soldier that names a skill shoots with it in place of its class's.
    for (const auto& [id, soldier] : HalvekCharNormal::Table()) {
        // A skill id of 0 or less means that the soldier names none, which is allowed.
        EXPECT_TRUE(soldier->skillID() <= 0 || ShootingSkill::GetData(soldier->skillID())) << id;
    }
}

TEST_F(BattleContent, EveryWeaponsTemplatesAndSoundsExist) {
    const std::string folder = "GameResource/ShootingSkill";
    for (const auto& [id, skill] : ShootingSkill::Table()) {
        for (const auto& form : skill->ShootingForm) {
            const auto* melee = dynamic_cast<const MeleeForm*>(form.get());
            // A form that is not melee must be a bullet form. The cast to a reference throws for
            // anything else, so an unknown kind fails the test instead of being skipped.
            const std::string& name =
                melee ? melee->HitEffect : dynamic_cast<const BulletShootingForm&>(*form).BulletResource;
            EXPECT_TRUE(Templates::Exists(folder + "/" + name)) << name;
        }
    }
    for (const std::string& path : Templates::List(folder)) {
        const Ref<BulletBase> bullet = Templates::Load(path)->GetComponent<BulletBase>();
        // The folder also holds templates that are not bullets, and those have no sounds to check
        // here.
        if (!bullet) continue;
        // A bullet may be silent, but a sound that is named must exist.
        for (const std::string& sound : {bullet->FireSound, bullet->HitSound})
            EXPECT_TRUE(sound.empty() || AudioClip::Exists(sound)) << sound;
    }
}

} // namespace
} // namespace halvek
