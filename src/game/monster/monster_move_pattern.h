#pragma once

#include "engine/reflect/fields.h"
#include "foundation/data/table_data.h"

namespace halvek {

/// One step of a move pattern: another pattern by name, or else a path to walk.
struct MonsterMovePatternDetailDesc {
    static void Describe(Fields<MonsterMovePatternDetailDesc>& fields);

    std::string Pattern;
    /// Seconds for the whole path at speed 1.
    float Time = 0.0f;
    /// Relative to where the step starts.
    std::vector<Vector3> Path;
    /// A negative count repeats until another pattern is asked for.
    int Loops = 1;
};

/// A named way of walking, from "MonsterMovePattern.json".
struct MonsterMovePatternStyleDesc : TableData<std::string, MonsterMovePatternStyleDesc> {
    static void Describe(Fields<MonsterMovePatternStyleDesc>& fields);
    static void LoadTable();

    std::string Id() const override { return _Id; }
    void SetId(std::string id) override { _Id = std::move(id); }

    std::vector<MonsterMovePatternDetailDesc> Sequence;
    int Loops = 1;

private:
    std::string _Id;
};

/// One side of a zigzag. Each list holds a value, or two to draw between.
struct ZigzagMoveDescriptor {
    static void Describe(Fields<ZigzagMoveDescriptor>& fields);

    std::vector<float> DurationRange;
    std::vector<Vector3> MoveRange;
};

} // namespace halvek
