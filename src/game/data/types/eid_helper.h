#pragma once

#include "game/data/types/character_element.h"

/// An entity id joins a category and a data part. The tens digit of a character's id is its element.
namespace halvek::EidHelper {

enum class Category {
    CharacterClass = 1,
    CharacterElement = 2,
    ShootingSkill = 10,
    ActiveSkill = 11,
    LeaderSkill = 12,
    Awakening = 13,
    Tank = 18,
    UserLevel = 19,
    Stage = 20,
    RewardBag = 21,
    FriendRaid = 22,
    EndlessWave = 23,
    StageMonsterBuffTable = 24,
    ShopProduct = 30,
    Gacha = 31,
    CharacterPickTicket = 32,
    Mission = 40,
    WaveCardSkill = 41,
    InfiniteDailyBuff = 42,
    Character = 1001,
    Monster = 1003,
    Npc = 1004,
    SoulStone = 1005,
    WaveCard = 1006,
};

// How many ids a category spans: those below 1000, those below 2000, and the rest.
inline constexpr int kSmallSpan = 10'000;
inline constexpr int kLargeSpan = 10'000'000;
inline constexpr int kHugeSpan = 100'000'000;

constexpr int MakeId(Category category, int data) {
    const int number = static_cast<int>(category);
    if (number < 1000) return number * kSmallSpan + data;
    if (number < 2000) return (number - 1000) * kLargeSpan + data;
    return (number - 2000) * kHugeSpan + data;
}

constexpr int GetData(int eid) {
    if (eid < kLargeSpan) return eid % kSmallSpan;
    return eid % (eid < kHugeSpan ? kLargeSpan : kHugeSpan);
}

constexpr int MakeUserLevelId(int level) {
    return MakeId(Category::UserLevel, level);
}

constexpr CharacterElement GetElement(int eid) {
    return static_cast<CharacterElement>(eid % 100 / 10);
}

constexpr int GetBaseCharacterId(int eid) {
    return eid / 10 * 10 + 1;
}

constexpr int GetElementConvertedCharacterId(int eid, CharacterElement element) {
    return eid / 100 * 100 + static_cast<int>(element) * 10 + eid % 10;
}

} // namespace halvek::EidHelper
