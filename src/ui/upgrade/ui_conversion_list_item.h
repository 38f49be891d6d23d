#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/events/event_ex.h"

namespace halvek {

class UIEvolveStars;
class UIUnitIcon;
class UnitHero;

/// A hero on the conversion tab, where each has two rows: one counts its free copies, the other those
/// reserved for conversion. A row with nothing to count hides itself. All rows share one table of
/// reservations.
class UIConversionListItem : public Component {
public:
    static inline EventEx::Type<> onClearConversionReserves;

    /// The hero, and how many copies of it are now reserved.
    static inline EventEx::Type<int, int> onConversionReserve;

    static void Describe(Fields<UIConversionListItem>& fields);

    static const OrderedMap<int, int>& converionReserves() { return s_dicConversionReserves; }
    static int GetConversionReserveCount(int argCharID) { return s_dicConversionReserves.Get(argCharID); }

    /// Every copy can be reserved, even the last.
    static void AddConversionReserve(int argCharID);
    static void DelConversionReserve(int argCharID);
    static void ClearConversionReserves();

    void InitializeInventory(const std::shared_ptr<UnitHero>& argUnit) { Initialize(argUnit, false); }
    void InitializeReserve(const std::shared_ptr<UnitHero>& argUnit) { Initialize(argUnit, true); }

    void OnClickAddConversion() { AddConversionReserve(m_iCharcterID); }
    void OnClickDelConversion() { DelConversionReserve(m_iCharcterID); }

private:
    static void SetReserveCount(int characterId, int count);

    void OnCreate() override;
    void OnDestroy() override;

    void Initialize(const std::shared_ptr<UnitHero>& hero, bool reserveMode);
    void UpdateAmount(int reserved);
    void OnConversionReserve(int characterId, int reserved);
    void OnClearConversionReserves() { UpdateAmount(0); }

    static inline OrderedMap<int, int> s_dicConversionReserves;

    Ref<UIUnitIcon> m_uiIcon;
    std::vector<Ref<Object>> m_objRanks;
    Ref<UIEvolveStars> m_uiStars;
    std::vector<Ref<Object>> m_objRererve;
    std::vector<Ref<Object>> m_objInventory;

    int m_iCharcterID = 0;
    bool m_bReserveMode = false;
};

} // namespace halvek
