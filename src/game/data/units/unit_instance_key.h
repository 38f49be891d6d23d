#pragma once

#include "engine/reflect/fields.h"

namespace halvek {

class IUnitInstance;

/// Names a figure by value: a soldier by its GUID and character, a hero by an empty text and its character.
struct UnitInstanceKey {
    /// The key of no figure at all: it has not even an empty id.
    static const UnitInstanceKey Empty;

    static void Describe(Fields<UnitInstanceKey>& fields);

    UnitInstanceKey() = default;
    /// Null gives an empty text and character 0, which is not `Empty`.
    explicit UnitInstanceKey(const IUnitInstance* figure);

    bool IsEmpty() const { return !uniqueID && characterID == 0; }
    bool operator==(const UnitInstanceKey&) const = default;

    std::optional<std::string> uniqueID;
    int characterID = 0;
};

} // namespace halvek
