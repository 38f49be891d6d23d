#pragma once

#include "engine/time/date_time.h"
#include "foundation/data/table_data.h"
#include "game/data/tables/halvek_stage.h"

namespace halvek {

/// One weekday dungeon: what it costs, when it is open, and the stage that it plays.
struct HalvekDungeonList final : TableData<int, HalvekDungeonList>, IStage {
    static void Describe(Fields<HalvekDungeonList>& fields);
    static void LoadTable();

    int Id() const override { return Key; }
    void SetId(int id) override { Key = id; }
    int stageTableID() const override { return StageTable_ID; }
    float limitTime() const override { return static_cast<float>(LimitTime); }
    std::shared_ptr<SpawnGroupDetailDescriptor> GetSpawnGroup(int no) const override;

    const std::string& dungeonName() const { return Name; }
    const std::string& description() const { return Desc; }
    int entryKey() const { return UseKey; }
    int entrySpecialKey() const { return UseSpecialKey; }
    /// 0 or less for no limit.
    int entryDailyLimitCount() const { return MaxEntryCount; }
    const std::vector<std::string>& rewardIcons() const { return RewardIcon_1; }
    /// Monday is 1 and Sunday 7.
    const std::vector<int>& openDays() const { return OpenDay; }
    bool IsOpenDay(DayOfWeek day) const;

    /// The one cost that screens show: plain keys if it takes any, else special ones.
    CurrencyAmount entryPrice() const;

    int Key = 0;
    int StageTable_ID = 0;
    std::string Name;
    std::string Desc;
    int UseKey = 0;
    int UseSpecialKey = 0;
    int MaxEntryCount = 0;
    int LimitTime = 0;
    std::vector<std::string> RewardIcon_1;
    std::vector<int> OpenDay;
    std::string StageSpawnGroup_1, StageSpawnGroup_2, StageSpawnGroup_3, StageSpawnGroup_4, StageSpawnGroup_5;
};

} // namespace halvek
