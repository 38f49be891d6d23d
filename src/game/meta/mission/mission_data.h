#pragma once

#include "game/data/tables/keyed_row.h"

namespace halvek {

/// What a mission counts. A row's sub-type narrows it to one element, character or laboratory option.
enum class QUEST_TYPE {
    UNIT_SUMMON = 1,
    UNIT_MERGE = 2,
    RETURN_STAGE = 3,
    /// The top stage of an element's line.
    STAGE_FIRST_CLEAR = 4,
    /// Level-up requests; for a row that names a character, its level.
    UNIT_LEVEL_UP_NORMAL = 6,
    UNIT_LEVEL_UP_HERO = 7,
    UNIT_MERGE_HERO = 8,
    UNIT_UPGRADE = 9,
    JUMP_STAGE = 10,
    OPEN_CHEST = 11,
    /// Not counted for achievements.
    UNIT_GET = 1001,
    OPTION_LEVEL_UP = 2001,
    /// These three are counted for the guide only. The first is the size of the team.
    ADD_TEAM_MEMBER = 3001,
    MOVE_TEAM_MEMBER = 3002,
    EXPLORE_UNIT_RECRUIT = 4001,
};
HALVEK_ENUM(QUEST_TYPE, UNIT_SUMMON, UNIT_MERGE, RETURN_STAGE, STAGE_FIRST_CLEAR, UNIT_LEVEL_UP_NORMAL,
            UNIT_LEVEL_UP_HERO, UNIT_MERGE_HERO, UNIT_UPGRADE, JUMP_STAGE, OPEN_CHEST, UNIT_GET,
            OPTION_LEVEL_UP, ADD_TEAM_MEMBER, MOVE_TEAM_MEMBER, EXPLORE_UNIT_RECRUIT);

/// What the rows of the three mission tables share. Each `Row` has its own table and its own lists by kind.
template <class Row>
struct MissionData : KeyedRow<Row> {
    using List = std::vector<std::shared_ptr<Row>>;

    static void LoadTable(const std::string& szTableName) {
        if (Row::isLoaded) return;
        Row::Load(szTableName);
        PostProcess();
    }

    /// In table order; null when no row is of that kind.
    static const List* GetMissionList(QUEST_TYPE argType) { return s_dicTypeList.Find(argType); }

    const std::string& questName() const { return Name; }
    QUEST_TYPE questType() const { return QuestType; }
    int questSubType() const { return QuestSubType; }
    bool TakesSubType(int subType) const { return QuestSubType == 0 || QuestSubType == subType; }

    std::string Name;
    QUEST_TYPE QuestType{};
    /// 0 takes any.
    int QuestSubType = 0;

protected:
    static void DescribeShared(Fields<Row>& fields) {
        HALVEK_FIELDS(fields, Key, Name, QuestType, QuestSubType);
    }

private:
    static void PostProcess() {
        s_dicTypeList.clear();
        for (const auto& [id, row] : Row::Table()) s_dicTypeList[row->QuestType].push_back(row);
    }

    static inline OrderedMap<QUEST_TYPE, List> s_dicTypeList;
};

} // namespace halvek
