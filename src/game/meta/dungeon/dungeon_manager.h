#pragma once

#include "engine/scene/component.h"
#include "foundation/util/manager_state.h"
#include "foundation/values/observable_type.h"
#include "game/meta/dungeon/dungeon_record.h"
#include "game/meta/dungeon/halvek_dungeon_list.h"

namespace halvek {

/// The weekday dungeons: keys, daily entries, and the run in progress. The betting multiplies what a run
/// costs and what it drops, and both are settled when it ends. The state is static; the one object in the
/// scene regenerates the keys.
class DungeonManager : public Component {
public:
    using Dungeon = std::shared_ptr<HalvekDungeonList>;
    using Records = OrderedMap<int, std::shared_ptr<DungeonRecord>>;
    using Drops = std::vector<CurrencyAmount>;

    static constexpr int DUNGEON_OPEN_LEVEL = 25;
    static constexpr int DUNGEON_KEY_MAX = 20;
    static constexpr float DUNGEON_KEY_COOLTIME = 1200.0f;

    static inline EventEx::Type<> onNotOpenDay, onNotEnoughEntryCount;
    static inline EventEx::Type<> onNotEnoughDungeonKey, onNotEnoughDungeonSpecialKey;
    static inline EventEx::Type<const Drops&> onDungeonDrops;

    static void CreateSavedValues();

    static ObBool& isDungeonOpen();
    static ObBool& isExistEnterableDungeon();
    static void UpdateEnterableDungeon();

    static ObEncInt& dungeonKey();
    /// Seconds to the next key; 0 while the stock is full.
    static ObInt& dungeonKeyCoolRemain();
    static ObEncInt& dungeonSpecialKey();
    /// Either kind of key as a currency. Setting a count saves it.
    static int GetKeyCount(CURRENCY kind);
    static void SetKeyCount(CURRENCY kind, int count);
    static void NotifyNotEnoughKeys(CURRENCY kind);

    static const Records& dungeonRecords();
    /// Null for a dungeon whose entries were never counted.
    static std::shared_ptr<DungeonRecord> GetDungeonRecord(int dungeonId);
    static int GetTodayEntryCount(int dungeonId);

    /// With `notify`, the first check that fails raises its event.
    static bool CheckEnterDungeon(const Dungeon& dungeon, int betting, bool notify);
    /// Stores the dungeon and the betting for the play scene, and spends nothing yet.
    static bool ReqEnterDungeon(int dungeonId, int betting);
    static Dungeon dungeonStage();
    static ObEncInt& betting();

    /// One entry for each currency, the one changed last in front.
    static const Drops& dungeonDrops();
    static void AddDungeonDrop(CURRENCY currency, std::int64_t amount);
    static void ClearDungeonDrops();

    /// Ends a run: counts it, takes the keys and grants the drops. Returns the drops as they were collected,
    /// not multiplied.
    static Drops RecordDungeon();
    static Drops RecordDungeon(const Dungeon& dungeon, int betting);

private:
    struct State;
    static ManagerState<State> state;

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    static void OnLoadComplete();
    static void OnPlayerLevel(const ObEncInt& level);
    static void OnKeyCount(const ObEncInt&) { UpdateEnterableDungeon(); }
    static void OnDungeonRecord(DungeonRecord&) { UpdateEnterableDungeon(); }
    static void CountEntries(int dungeonId, int entries);
};

} // namespace halvek
