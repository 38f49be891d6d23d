#pragma once

#include "engine/reflect/type.h"
#include "foundation/data/binary_io.h"
#include "foundation/data/serialization_surrogate.h"

namespace halvek {

/// Turns a graph of described values into MS-NRBF records and back, keeping order and shared references.
///
/// Members are matched by name: a stored one that the class has lost is ignored, and a new one keeps the
/// value its constructor gave it. A class held through a pointer to its base must be registered with `Types`.
class BinaryFormatter {
public:
    /// Both throw: for a value that cannot be stored, and for bytes that are damaged or hold another type.
    Bytes Serialize(AnyValue graph) const;
    void Deserialize(BinaryReader& reader, AnyValue graph) const;

    SurrogateSelector surrogateSelector;
};

} // namespace halvek
