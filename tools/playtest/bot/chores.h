#pragma once

namespace halvek {

class Hands;

/// The things that a player does. Each reads the game's state to see whether it is worth doing, does it by
/// touch from any uncovered screen, and returns whether it touched anything.
namespace Chores {

// room_chores.cpp
bool Summon(Hands& hands);
bool Merge(Hands& hands);
/// Merges members of the team too, when that makes something new or nothing else can free the room.
bool MergeMembers(Hands& hands);
bool FieldTheBest(Hands& hands);
bool SpeedUpSummons(Hands& hands);

// growth_chores.cpp
bool LevelUp(Hands& hands);
bool ImproveHeroes(Hands& hands);
bool Research(Hands& hands);
bool RaiseRunes(Hands& hands);

// reward_chores.cpp
bool FollowGuide(Hands& hands);
bool OpenChest(Hands& hands);
bool ClaimMissions(Hands& hands);
bool ClaimAchievements(Hands& hands);
bool ClaimAttendance(Hands& hands);
bool ClaimMail(Hands& hands);
bool ClaimPlayerLevel(Hands& hands);

// journey_chores.cpp
bool Jump(Hands& hands);
bool Return(Hands& hands);
bool Explore(Hands& hands);
bool EnterDungeon(Hands& hands);

} // namespace Chores
} // namespace halvek
