#include "game/meta/dungeon/halvek_dungeon_list.h"

#include <algorithm>

#include "foundation/util/date_time_extensions.h"
#include "game/data/data_hooks.h"

namespace halvek {

void HalvekDungeonList::Describe(Fields<HalvekDungeonList>& fields) {
    HALVEK_FIELDS(fields, Key, StageTable_ID, Name, Desc, UseKey, UseSpecialKey, MaxEntryCount, LimitTime,
                  RewardIcon_1, OpenDay, StageSpawnGroup_1, StageSpawnGroup_2, StageSpawnGroup_3,
                  StageSpawnGroup_4, StageSpawnGroup_5);
}

void HalvekDungeonList::LoadTable() {
    if (!isLoaded) Load("HalvekDungeonList");
}

bool HalvekDungeonList::IsOpenDay(DayOfWeek day) const {
    return std::ranges::count(OpenDay, DateTimeExtensions::DateNumber(day)) > 0;
}

CurrencyAmount HalvekDungeonList::entryPrice() const {
    if (UseKey > 0) return {CURRENCY::DUNGEON_KEY, UseKey};
    return {CURRENCY::DUNGEON_SPECIAL_KEY, UseSpecialKey};
}

std::shared_ptr<SpawnGroupDetailDescriptor> HalvekDungeonList::GetSpawnGroup(int no) const {
    const std::array names = {&StageSpawnGroup_1, &StageSpawnGroup_2, &StageSpawnGroup_3, &StageSpawnGroup_4,
                              &StageSpawnGroup_5};
    if (no < 1 || no > std::ssize(names)) return nullptr;

    auto group = DataHooks::findSpawnGroup(*names[no - 1]);
    if (!group) {
        DebugEmpty::LogErrorFormat(
            "HalvekDungeonStage.GetSpawnGroup({0}) is failed. 해당 SpawnGroup을 찾을 수 없습니다.: {1}", no,
            *names[no - 1]);
    }
    return group;
}

} // namespace halvek
