#pragma once

#include "engine/reflect/fields.h"
#include "game/data/types/character_class.h"
#include "game/data/types/character_element.h"

namespace halvek {

/// The row that every unit needs beside its balance row. The table loads on first use.
struct Character {
    using Rows = OrderedMap<int, std::shared_ptr<Character>>;

    static void Describe(Fields<Character>& fields);
    static void Load();
    static const Rows& Table();
    static std::shared_ptr<Character> GetData(int id) { return Table().Get(id); }

    /// The skill of a unit whose balance row names none.
    int ShootingSkillId() const;
    int SubShootingSkillId() const;

    int Id = 0;
    CharacterClass Class{};
    int ShootingLevel = 0;

    // Part of the file format; the game does not read these.
    std::string Name;
    std::string ShortName;
    CharacterClass SubClass{};
    CharacterElement Element{};
    int Grade = 0;
    int MaxLevel = 0;
    int ExpTableId = 0;
    int RaiseBaseExp = 0;
    int DamageBase = 0;
    float DamageLevelFactor = 0.0f;
    int ActiveSkillId = 0;
    std::string Description;
    int EvolutionCost = 0;
    int SellGold = 0;
    int SellMedal = 0;
    float RubyGachaWeight = 0.0f;
    float FameGachaWeight = 0.0f;
    int BaseCardId = 0;
    int CardId = 0;
    int CardBookSortIndex = 0;
    float FrontScale = 0.0f;
    bool IsRarelyDropCard = false;
    int RecommendIndex = 0;
    float SkillCutScenePosDelta = 0.0f;
    float SkillCutSceneScale = 0.0f;
    std::string SkillCutSceneComment;
    std::string TagComment;
    std::string FriendComment;
    std::string AdventurerComment;
    std::string UnsummonComment;
    int EvolutionLevel = 0;
    int AwakeningSlot = 0;
    std::string LobbyVoiceSound;
    std::string SkillVoiceSound;
    std::string GameStartVoiceSound;
    std::string GameSummonVoiceSound;

private:
    static inline std::optional<Rows> s_dicTable;
};

} // namespace halvek
