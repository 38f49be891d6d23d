#pragma once

#include "foundation/events/event_ex.h"
#include "game/data/units/unit_instance.h"

namespace halvek {

/// A row of slots, each empty or holding the key of a figure and its place in the battle. Holding keys, a
/// team outlives the units that a load replaces. A change that is refused returns false and raises nothing.
class Team : public std::enable_shared_from_this<Team> {
public:
    using Figure = std::shared_ptr<IUnitInstance>;

    class Member {
    public:
        static void Describe(Fields<Member>& fields);

        Member() = default;
        Member(UnitInstanceKey key, Vector3 position) : m_instanceKey(std::move(key)), _position(position) {}

        const UnitInstanceKey& instanceKey() const { return m_instanceKey; }
        Vector3 position() const { return _position; }
        void SetPosition(Vector3 position) { _position = position; }
        /// Null when the figure no longer exists.
        Figure GetUserUnit() const;

    private:
        UnitInstanceKey m_instanceKey;
        Vector3 _position{};
    };

    static inline EventEx::Type<std::shared_ptr<Team>> onChanged;

    static void Describe(Fields<Team>& fields);

    Team() = default;
    /// A team must be owned by a `shared_ptr`.
    Team(std::string name, int size) : m_szTeamName(std::move(name)), m_arrMembers(size) {}

    const std::string& teamName() const { return m_szTeamName; }
    /// One entry for each slot; null for an empty one.
    const std::vector<std::shared_ptr<Member>>& members() const { return m_arrMembers; }
    int memberCount() const;

    /// Both give -1 for none.
    int GetMemberIndex(const Figure& figure) const;
    int GetEmptyIndex() const;
    bool IsMember(const Figure& figure) const { return GetMemberIndex(figure) >= 0; }
    bool IsMember(int characterId) const;

    /// An index outside the team reads as an empty slot.
    std::shared_ptr<Member> GetMember(int index) const;
    UnitInstanceKey GetUnitKey(int index) const;
    Figure GetMemberUnit(int index) const;
    int GetMemberCharID(int index) const { return GetUnitKey(index).characterID; }

    /// Replaces whoever is there; a member of another slot moves.
    bool SetMember(int index, const Figure& figure);
    bool DelMember(int index);
    bool DelMember(const Figure& figure) { return DelMember(GetMemberIndex(figure)); }
    /// The newcomer takes the member's slot, and the member takes the newcomer's if it had one.
    bool SwapMember(const Figure& newcomer, const Figure& member);

    /// An x in the widest gap between the members, kept clear of both neighbours.
    float GetNewMemberPosition() const;

private:
    bool HasSlot(int index) const { return index >= 0 && index < std::ssize(m_arrMembers); }
    bool WriteSlot(int index, const UnitInstanceKey& key);
    bool ClearSlot(int index);

    std::string m_szTeamName;
    std::vector<std::shared_ptr<Member>> m_arrMembers;
};

/// Two things are equal when both are null, or when both are there and have equal keys.
namespace TeamExtensions {

bool IsEqual(const Team::Figure& a, const Team::Figure& b);
bool IsEqual(const std::shared_ptr<Team::Member>& member, const Team::Figure& figure);
bool IsEqual(const UnitInstanceKey& key, const Team::Figure& figure);
bool IsEqual(const Team::Figure& figure, const UnitInstanceKey& key);

} // namespace TeamExtensions

} // namespace halvek
