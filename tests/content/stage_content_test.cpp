/*
 * Follows the names in stage data down to what they refer to: from a stage row to its level file,
 * from there through waves and spawn entries to monsters, spawn groups, move patterns and
 * backgrounds. It also checks the preload lists and the battle sounds. The fixture loads the spawn
 * group and move pattern tables first, because the entry checks look names up in them.
 */
#include "content/content_test.h"
#include "engine/audio/audio_clip.h"
#include "engine/resources/templates.h"
#include "game/battle/game_resource_preload_list.h"
#include "game/data/tables/halvek_stage.h"
#include "game/data/tables/monster.h"
#include "game/data/tables/stage.h"
#include "game/stage/level/level_descriptor.h"

namespace halvek {
namespace {

class StageContentTest : public ContentTest {
protected:
    StageContentTest() {
        SpawnGroupDetailDescriptor::LoadTable();
        MonsterMovePatternStyleDesc::LoadTable();
    }

    static void ExpectEntries(const SpawnEntries& entries, const std::string& where) {
        for (const auto& entry : entries) {
            // Entries can nest further entries, so the check descends until a list is empty. The
            // location text is passed down unchanged, so a failure deep inside still names its
            // level or group.
            ExpectEntries(entry->SpawnGroupDescs, where);
            EXPECT_TRUE(entry->MonsterId == 0 || Monster::GetData(entry->MonsterId)) << where;
            // A group named here is only looked up, not followed, so groups that name each other
            // cannot make this recurse without end. An id of 0 or an empty name passes without a
            // lookup.
            EXPECT_TRUE(entry->SpawnGroup.empty() || SpawnGroupDetailDescriptor::GetData(entry->SpawnGroup))
                << where;
            EXPECT_TRUE(entry->MovePattern.empty() ||
                        MonsterMovePatternStyleDesc::GetData(entry->MovePattern))
                << where;
        }
    }

    static void ExpectWaves(const std::vector<WaveDescriptor>& waves, const std::string& where) {
        for (const WaveDescriptor& wave : waves) {
            // A wave may have no spawn list, so the pointer is tested before it is dereferenced.
            if (wave.Spawns) ExpectEntries(*wave.Spawns, where);
            if (!wave.BackgroundImage.empty()) ExpectBackground(wave.BackgroundImage);
            // Each candidate is itself a list of waves, which may have candidates of their own.
            for (const auto& candidates : wave.Candidates) ExpectWaves(candidates, where);
        }
    }

    // A name such as "Cave" is looked up as the template "StageBackground/Cave/Model".
    static void ExpectBackground(const std::string& name) {
        EXPECT_TRUE(Templates::Exists("StageBackground/" + name + "/Model")) << name;
    }
};

TEST_F(StageContentTest, EveryStageRowHasItsLevelAndBackgrounds) {
    for (const auto& [id, row] : Stage::Table()) {
        // Without this, a row with no backgrounds would pass, since the loop below would have
        // nothing to check.
        EXPECT_FALSE(row->BackgroundImages.empty()) << id;
        std::ranges::for_each(row->BackgroundImages, ExpectBackground);
        ExpectFileOf<LevelDescriptor>("Stage/" + row->WavePath + ".json");
        // The loader takes the path without the extension, while the file check above takes it
        // with ".json".
        const auto level = LevelDescriptor::LoadFromResource("Stage/" + row->WavePath);
        // The level is dereferenced next, so a failed load must end the test here; the remaining
        // rows then go unchecked.
        ASSERT_TRUE(level) << id;
        ExpectWaves(level->Waves, row->WavePath);
        // A level holds waves in a plain list and in a map, and both go through the same check.
        ExpectWaves(level->WaveMap.Values(), row->WavePath);
    }
}

TEST_F(StageContentTest, EveryStageOfEveryLineHasItsFiveGroups) {
    ExpectRowsOf<SpawnGroupDetailDescriptor>("SpawnGroup.json");
    // Checks the groups' own entries, which the level walk does not reach because it stops at a
    // group's name.
    for (const auto& [name, group] : SpawnGroupDetailDescriptor::Table()) ExpectEntries(group->Spawns, name);

    for (const CharacterElement element : kElements) {
        for (const auto& [number, row] : *HalvekStage::GetTable(element)) {
            // The first missing group ends the whole test, so one run reports only one.
            for (int group = 1; group <= 5; ++group) ASSERT_TRUE(row->GetSpawnGroup(group)) << number;
        }
    }
}

TEST_F(StageContentTest, WhatIsPreloadedExists) {
    ExpectFileOf<GameResourcePreloadList>("GameResourcePreloadList");
    for (const auto& entry : GameResourcePreloadList::GameObjectPreloadList()) {
        EXPECT_TRUE(Templates::Exists("GameResource/GameObject/" + entry.name())) << entry.name();
    }
    // This list is taken as plain names and held in a local vector, so the names of the other
    // particle list can be added and one loop checks both.
    std::vector<std::string> effects = GameResourcePreloadList::AvgGameParticlePreloadList();
    for (const auto& entry : GameResourcePreloadList::GameParticlePreloadList())
        effects.push_back(entry.name());
    for (const std::string& name : effects)
        EXPECT_TRUE(Templates::Exists("GameResource/GameParticle/" + name)) << name;
}

// The battle asks for these by name, and a clip that is not there is silence, not an error.
TEST_F(StageContentTest, EverySoundThatTheBattleNamesExists) {
    for (const char* sound :
         {"WaveFirstAlarm", "WaveSecondAlarm", "WaveFinalAlarm", "Meteor_Alarm", "Meteor_Appearance",
          "ItemDrop_BuffAppearance", "Boss_Exp", "WallDamage", "Wall_Hit", "Wall_Collapse", "Wall_HpZero",
          "Character_Mezz", "Monster_Splitter", "Monster_Healer", "Success", "Defeat"}) {
        EXPECT_TRUE(AudioClip::Exists(sound)) << sound;
    }
}

} // namespace
} // namespace halvek
