#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/events/event_ex.h"

#include <memory>

namespace halvek {

class GameCharacter;

/// The damage that one kind of unit has dealt in this stage.
class DamageMeter : public std::enable_shared_from_this<DamageMeter> {
public:
    /// Raised when a meter's share has changed.
    static inline EventEx::Type<std::shared_ptr<DamageMeter>> onContribution;

    explicit DamageMeter(int unitID) : m_iUnitID(unitID) {}

    int unitID() const { return m_iUnitID; }
    float damage() const { return m_fDamage; }
    /// Its share of all damage, from 0 to 1.
    float contribution() const { return m_fContribution; }

    float GetContribution(float argTotalDamage) const;
    void UpdateContribution(float argTotalDamage);

private:
    friend class DamageMeterManager;

    int m_iUnitID;
    float m_fDamage = 0.0f;
    float m_fContribution = 0.0f;
};

/// Keeps the meters by unit id. The one in the scene empties them at each stage's start.
class DamageMeterManager : public Component {
public:
    using Meters = OrderedMap<int, std::shared_ptr<DamageMeter>>;

    static inline EventEx::Type<std::shared_ptr<DamageMeter>> onDamage;
    static inline EventEx::Type<> onClear;

    static float totalDamage() { return s_fTotalDamage; }
    static const Meters& meters() { return s_dicDamageMeter; }

    /// Ignored without a character, or for one that stands for no unit.
    static void AddDamage(Ref<GameCharacter> argGameChar, float fDamage);
    static void AddDamage(int argUnitID, float fDamage);
    static void UpdateContribution();
    static void ClearMeters();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnStartStage() { ClearMeters(); }

    static inline float s_fTotalDamage = 0.0f;
    static inline Meters s_dicDamageMeter;
};

} // namespace halvek
