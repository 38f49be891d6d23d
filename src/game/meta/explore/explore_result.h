#pragma once

#include "engine/reflect/fields.h"
#include "foundation/events/event_ex.h"

namespace halvek {

class IUnitInstance;

/// A character that an exploration found, and what is left of the player's attempts to recruit it.
class ExploreResult : public std::enable_shared_from_this<ExploreResult> {
public:
    static constexpr int RECRUIT_COUNT = 2;

    static inline EventEx::Type<std::shared_ptr<ExploreResult>> onChanged;

    static void Describe(Fields<ExploreResult>& fields);

    /// Null when there is nothing to draw.
    static std::shared_ptr<ExploreResult> CreateExploreResult(int index);

    int index() const { return m_iIndex; }
    int characterID() const { return m_iCharID; }
    int remainCount() const { return m_iRemainRecruit; }
    bool isRecruited() const { return m_bRecruit; }

    /// Both give the new unit, or null. Paying always succeeds, even after the free attempts.
    std::shared_ptr<IUnitInstance> TryRecruitFree();
    std::shared_ptr<IUnitInstance> TryRecruitPrice();

private:
    std::shared_ptr<IUnitInstance> AddToRoom() const;

    int m_iIndex = 0;
    int m_iCharID = 0;
    int m_iRemainRecruit = RECRUIT_COUNT;
    bool m_bRecruit = false;
};

} // namespace halvek
