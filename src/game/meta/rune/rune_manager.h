#pragma once

#include "engine/scene/component.h"
#include "foundation/util/manager_state.h"
#include "foundation/values/observable_type.h"
#include "game/meta/rune/rune_record.h"

namespace halvek {

/// The runes' levels and the four scrolls that they are bought with. The state is static; the one object in
/// the scene applies the runes after a load, and watches whether one can be raised.
class RuneManager : public Component {
public:
    using Records = OrderedMap<int, std::shared_ptr<RuneRecord>>;

    static void CreateSavedValues();

    static ObEncLong& scrollAttack() { return *GetScroll(CURRENCY::SCROLL_ATTACK); }
    static ObEncLong& scrollHp() { return *GetScroll(CURRENCY::SCROLL_HP); }
    static ObEncLong& scrollCriDmg() { return *GetScroll(CURRENCY::SCROLL_CRI_DMG); }
    static ObEncLong& scrollCriRate() { return *GetScroll(CURRENCY::SCROLL_CRI_RATE); }
    /// Null for a currency that is no scroll.
    static ObEncLong* GetScroll(CURRENCY kind);

    /// Each returns the new balance, which stops at 0 and at the largest amount.
    static std::int64_t AddScroll(CURRENCY kind, std::int64_t amount);
    static std::int64_t AddScrollAttack(std::int64_t n) { return AddScroll(CURRENCY::SCROLL_ATTACK, n); }
    static std::int64_t AddScrollHp(std::int64_t n) { return AddScroll(CURRENCY::SCROLL_HP, n); }
    static std::int64_t AddScrollCriDmg(std::int64_t n) { return AddScroll(CURRENCY::SCROLL_CRI_DMG, n); }
    static std::int64_t AddScrollCriRate(std::int64_t n) { return AddScroll(CURRENCY::SCROLL_CRI_RATE, n); }

    /// These need a loaded profile. A rune without a record gets one at level 0.
    static const Records& runeRecords();
    static std::shared_ptr<RuneRecord> GetRecord(int runeId);
    static bool ReqLevelUpRune(int runeId);

    static ObBool& runeUpgradable();
    static void UpdateUpgradable();

private:
    struct State;
    static ManagerState<State> state;

    void OnStart() override;
    void OnDestroy() override;

    static void OnLoadComplete();
    static void OnChangedMoney(const ObEncLong&) { UpdateUpgradable(); }
};

} // namespace halvek
