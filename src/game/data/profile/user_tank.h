#pragma once

#include "engine/reflect/fields.h"

namespace halvek {

/// A tank that the player owns.
class UserTank {
public:
    static void Describe(Fields<UserTank>& fields);

    /// Null for an id without a row.
    static std::shared_ptr<UserTank> CreateTank(int tankId);

    explicit UserTank(int tankId = 0) : m_iTankID(tankId) {}

    int tankID() const { return m_iTankID; }
    int level() const { return m_iLevel; }
    float hitPoint() const;

private:
    int m_iTankID;
    int m_iLevel = 1;
};

} // namespace halvek
