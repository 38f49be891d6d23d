#pragma once

#include "engine/reflect/fields.h"
#include "game/data/types/character_element.h"

namespace halvek {

struct SpawnGroupDetailDescriptor;

/// Something that the play scene can play: a stage of a line, or a dungeon.
class IStage {
public:
    virtual ~IStage() = default;

    virtual int Id() const = 0;
    /// The id of the `Stage` row that names the level file.
    virtual int stageTableID() const = 0;
    /// Seconds; 0 for none.
    virtual float limitTime() const = 0;
    /// The group that the level file calls by this number, 1 to 5, or null.
    virtual std::shared_ptr<SpawnGroupDetailDescriptor> GetSpawnGroup(int no) const = 0;
};

/// One stage of an element's line.
struct HalvekStage final : IStage {
    using Line = OrderedMap<int, std::shared_ptr<HalvekStage>>;

    /// Past the last row, the hundred rows before it repeat for ever.
    static constexpr int INFINITY_REPEAT_FIRST = 1000;
    static constexpr int INFINITY_REPEAT_LAST = 1100;
    static constexpr int INFINITY_REPEAT_LENGTH = 100;

    static void Describe(Fields<HalvekStage>& fields);
    static void LoadTable();
    /// Empty when the file is missing or unreadable.
    static Line Load(const std::string& path);

    /// Null for a value that is no element.
    static const Line* GetTable(CharacterElement element) { return s_dicTable.Find(element); }
    static std::shared_ptr<HalvekStage> GetData(CharacterElement element, int stage);

    static inline bool isLoaded = false;

    int Id() const override { return Key; }
    int stageTableID() const override { return StageTable_ID; }
    float limitTime() const override { return 0.0f; }
    std::shared_ptr<SpawnGroupDetailDescriptor> GetSpawnGroup(int no) const override;

    int Key = 0;
    int StageTable_ID = 0;
    std::string StageSpawnGroup_1, StageSpawnGroup_2, StageSpawnGroup_3, StageSpawnGroup_4, StageSpawnGroup_5;

private:
    static inline OrderedMap<CharacterElement, Line> s_dicTable;
};

} // namespace halvek
