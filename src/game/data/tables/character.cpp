/*
 * Loads the character table, keyed by Id, and derives shooting skill ids from a character's class
 * and shooting level.
 */
#include "game/data/tables/character.h"

#include "game/data/tables/read_rows.h"
#include "game/data/types/eid_helper.h"

namespace halvek {

namespace {

// The class fills the tens and the level the units: class 2 at level 3 passes 23 to MakeId. The
// level has to stay below 10, as level 10 of class 2 would give 30, the number of class 3 at level
// 0.
int ShootingSkillOf(CharacterClass characterClass, int level) {
    return EidHelper::MakeId(EidHelper::Category::ShootingSkill,
                             level + static_cast<int>(characterClass) * 10);
}

} // namespace

void Character::Describe(Fields<Character>& fields) {
    HALVEK_FIELDS(fields, Id, Name, ShortName, Class, SubClass, Element, Grade, ShootingLevel, MaxLevel,
                  ExpTableId, RaiseBaseExp, DamageBase, DamageLevelFactor, ActiveSkillId, Description,
                  EvolutionCost, SellGold, SellMedal, RubyGachaWeight, FameGachaWeight, BaseCardId, CardId,
                  CardBookSortIndex, FrontScale, IsRarelyDropCard, RecommendIndex, SkillCutScenePosDelta,
                  SkillCutSceneScale, SkillCutSceneComment, TagComment, FriendComment, AdventurerComment,
                  UnsummonComment, EvolutionLevel, AwakeningSlot, LobbyVoiceSound, SkillVoiceSound,
                  GameStartVoiceSound, GameSummonVoiceSound);
}

// Reads the file at each call and replaces the rows; Table() calls it just while there are none.
void Character::Load() {
    s_dicTable = ReadRows("CharacterTable.json", &Character::Id);
}

const Character::Rows& Character::Table() {
    if (!s_dicTable) Load();
    return *s_dicTable;
}

int Character::ShootingSkillId() const {
    return ShootingSkillOf(Class, ShootingLevel);
}

int Character::SubShootingSkillId() const {
    return ShootingSkillOf(SubClass, ShootingLevel);
}

} // namespace halvek
