/*
 * Keeps the slots of a team and tells listeners when they change. The public changes go through
 * `WriteSlot` and `ClearSlot`, which alter a slot without raising anything; the caller then raises
 * `onChanged` once, when all slots are final. Slots store keys, and the figure behind a key is
 * looked up in `UserManager` at each request. Figures are matched by character id and unique id,
 * not by object.
 */
#include "game/data/units/team.h"

#include <algorithm>

#include "engine/math/random.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/game_settings.h"

namespace halvek {

void Team::Member::Describe(Fields<Member>& fields) {
    HALVEK_FIELDS(fields, m_instanceKey, _position);
}

Team::Figure Team::Member::GetUserUnit() const {
    return UserManager::GetUnitInstance(m_instanceKey);
}

void Team::Describe(Fields<Team>& fields) {
    HALVEK_FIELDS(fields, m_szTeamName, m_arrMembers);
}

int Team::memberCount() const {
    return static_cast<int>(std::ssize(m_arrMembers) - std::ranges::count(m_arrMembers, nullptr));
}

int Team::GetMemberIndex(const Figure& figure) const {
    // The test for a null figure matters: `IsEqual` holds an empty slot equal to null, so without
    // it the search would return the first empty slot.
    for (int index = 0; figure && HasSlot(index); ++index) {
        if (TeamExtensions::IsEqual(m_arrMembers[index], figure)) return index;
    }
    return -1;
}

int Team::GetEmptyIndex() const {
    for (int index = 0; HasSlot(index); ++index) {
        if (!m_arrMembers[index]) return index;
    }
    return -1;
}

bool Team::IsMember(int characterId) const {
    return std::ranges::any_of(m_arrMembers, [characterId](const auto& member) {
        return member && member->instanceKey().characterID == characterId;
    });
}

std::shared_ptr<Team::Member> Team::GetMember(int index) const {
    return HasSlot(index) ? m_arrMembers[index] : nullptr;
}

UnitInstanceKey Team::GetUnitKey(int index) const {
    const auto member = GetMember(index);
    return member ? member->instanceKey() : UnitInstanceKey::Empty;
}

Team::Figure Team::GetMemberUnit(int index) const {
    return UserManager::GetUnitInstance(GetUnitKey(index));
}

bool Team::SetMember(int index, const Figure& figure) {
    // Must be found before the write. When a figure moves from slot 3 to slot 1, a later search
    // would stop at 1 and the new entry would be cleared instead of the old one.
    const int former = GetMemberIndex(figure);
    if (!figure || !WriteSlot(index, figure->GetKey())) return false;

    // For a figure new to the team this is -1, which `ClearSlot` ignores.
    ClearSlot(former);
    onChanged.Call(shared_from_this());
    return true;
}

bool Team::DelMember(int index) {
    if (!ClearSlot(index)) return false;
    onChanged.Call(shared_from_this());
    return true;
}

bool Team::SwapMember(const Figure& newcomer, const Figure& member) {
    const int memberSlot = GetMemberIndex(member);
    const int newcomerSlot = GetMemberIndex(newcomer);
    if (!newcomer || memberSlot < 0 || memberSlot == newcomerSlot) return false;

    if (newcomerSlot >= 0) {
        WriteSlot(newcomerSlot, member->GetKey());
    } else {
        // Empties the slot first so that the leaving member's place does not count when the
        // newcomer's position is chosen.
        ClearSlot(memberSlot);
    }
    WriteSlot(memberSlot, newcomer->GetKey());
    onChanged.Call(shared_from_this());
    return true;
}

float Team::GetNewMemberPosition() const {
    constexpr float kSpacing = 5.0f;

    std::vector<float> stops;
    for (const auto& member : m_arrMembers) {
        if (member) stops.push_back(member->position().x);
    }
    if (stops.empty()) return 0.0f;

    const float limit = GameSettings::value().PlayerMoveLimit;
    std::ranges::stable_sort(stops);
    // The limits act as outer neighbours. With a limit of 20 and members at -10 and 4, the gaps
    // are 10, 14 and 16, so the last one, from 4 to 20, is chosen.
    stops.insert(stops.begin(), -limit);
    stops.push_back(limit);

    float left = 0.0f;
    float right = 0.0f;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (stops[i] - stops[i - 1] > right - left) {
            left = stops[i - 1];
            right = stops[i];
        }
    }
    // A gap of 16 gives a margin of 5 and a range from 9 to 15. A gap of 10 or less is halved,
    // which leaves only its midpoint.
    const float margin = std::min((right - left) * 0.5f, kSpacing);
    return Random::Range(left + margin, right - margin);
}

bool Team::WriteSlot(int index, const UnitInstanceKey& key) {
    if (!HasSlot(index) || GetUnitKey(index) == key) return false;
    // The position is computed before the slot is overwritten, so a holder still in it counts as a
    // neighbour.
    m_arrMembers[index] = std::make_shared<Member>(key, Vector3(GetNewMemberPosition(), 0.0f, 0.0f));
    return true;
}

bool Team::ClearSlot(int index) {
    // True only if someone was removed, which keeps `DelMember` from raising an event for an empty
    // slot.
    return HasSlot(index) && std::exchange(m_arrMembers[index], nullptr);
}

bool TeamExtensions::IsEqual(const Team::Figure& a, const Team::Figure& b) {
    return a == b || (a && IsEqual(a->GetKey(), b));
}

bool TeamExtensions::IsEqual(const std::shared_ptr<Team::Member>& member, const Team::Figure& figure) {
    return member ? IsEqual(member->instanceKey(), figure) : !figure;
}

bool TeamExtensions::IsEqual(const UnitInstanceKey& key, const Team::Figure& figure) {
    return figure && figure->characterID() == key.characterID && figure->uniqueID() == key.uniqueID;
}

bool TeamExtensions::IsEqual(const Team::Figure& figure, const UnitInstanceKey& key) {
    return IsEqual(key, figure);
}

} // namespace halvek
