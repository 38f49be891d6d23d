#pragma once

#include "engine/math/vector.h"
#include "foundation/data/table_data.h"

#include <string>
#include <vector>

namespace halvek {

/// One step of a move pattern: another pattern by name, or else a walk.
struct MonsterMovePatternDetailDesc {
    static void Describe(Fields<MonsterMovePatternDetailDesc>& fields);

    std::string Pattern;
    /// Seconds for the whole path at move speed 1.
    float Time = 0.0f;
    /// Points counted from where the step starts.
    std::vector<Vector3> Path;
    int Loops = 1;
};

/// A named sequence of moves.
struct MonsterMovePatternStyleDesc : TableData<std::string, MonsterMovePatternStyleDesc> {
    static void Describe(Fields<MonsterMovePatternStyleDesc>& fields);
    static void LoadTable();

    std::string Id() const override { return _Id; }
    void SetId(std::string id) override { _Id = std::move(id); }

    std::vector<MonsterMovePatternDetailDesc> Sequence;
    /// A negative number repeats for ever.
    int Loops = 1;

private:
    std::string _Id;
};

/// One of the places at which a boss summons.
struct SummonLocation {
    int GetHashCode() const { return Index | (PatternIndex << 16); }
    bool operator==(const SummonLocation&) const = default;

    int PatternIndex = 0;
    int Index = 0;
};

} // namespace halvek
