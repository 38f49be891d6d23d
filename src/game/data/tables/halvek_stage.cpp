/*
 * Keeps one line of stages per element, each read from its own file, and finds a stage by element
 * and number. Numbers past the last row are folded back into the repeating range before the
 * lookup. A stage in turn resolves its spawn groups by name through `DataHooks`.
 */
#include "game/data/tables/halvek_stage.h"

#include "game/data/data_hooks.h"
#include "game/data/tables/read_rows.h"

namespace halvek {

void HalvekStage::Describe(Fields<HalvekStage>& fields) {
    HALVEK_FIELDS(fields, Key, StageTable_ID, StageSpawnGroup_1, StageSpawnGroup_2, StageSpawnGroup_3,
                  StageSpawnGroup_4, StageSpawnGroup_5);
}

void HalvekStage::LoadTable() {
    if (isLoaded) return;
    s_dicTable[CharacterElement::Neutral] = Load("HalvekStage");
    s_dicTable[CharacterElement::Fire] = Load("HalvekStage_fire");
    s_dicTable[CharacterElement::Water] = Load("HalvekStage_water");
    s_dicTable[CharacterElement::Wood] = Load("HalvekStage_wood");
    // `Load` only returns a line, so the flag is set here, after all four are stored.
    isLoaded = true;
}

HalvekStage::Line HalvekStage::Load(const std::string& path) {
    return ReadRows(path, &HalvekStage::Key);
}

std::shared_ptr<HalvekStage> HalvekStage::GetData(CharacterElement element, int stage) {
    if (stage > INFINITY_REPEAT_LAST) {
        // Stage 1101 becomes 1001, 1200 becomes 1100, and 1201 starts again at 1001. The row
        // returned keeps its own `Key`, not the number asked for.
        stage = INFINITY_REPEAT_FIRST + 1 + (stage - INFINITY_REPEAT_LAST - 1) % INFINITY_REPEAT_LENGTH;
    }
    const Line* line = GetTable(element);
    return line ? line->Get(stage) : nullptr;
}

std::shared_ptr<SpawnGroupDetailDescriptor> HalvekStage::GetSpawnGroup(int no) const {
    const std::array names = {&StageSpawnGroup_1, &StageSpawnGroup_2, &StageSpawnGroup_3, &StageSpawnGroup_4,
                              &StageSpawnGroup_5};
    // Numbers start at 1, hence the shift by one below.
    if (no < 1 || no > std::ssize(names)) return nullptr;
    return DataHooks::findSpawnGroup(*names[no - 1]);
}

} // namespace halvek
