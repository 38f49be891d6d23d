#pragma once

#include "engine/reflect/fields.h"
#include "engine/time/date_time.h"

namespace halvek {

enum class RegionType {
    None,
    Normal,
    Horde,
    Weekly,
    Event,
    Guerrilla,
    FriendRaid,
    Endless,
    Superior,
    Test,
    Pvp,
    Infinite
};
HALVEK_ENUM(RegionType, None, Normal, Horde, Weekly, Event, Guerrilla, FriendRaid, Endless, Superior, Test,
            Pvp, Infinite);

enum class RegionSubType { None, Gold, Experience, Evolution, KingPrennick, CaveOfTraining };

/// A group of up to a hundred stages that play by the same rules. The table loads on first use.
struct Region {
    using Rows = OrderedMap<int, std::shared_ptr<Region>>;

    static void Describe(Fields<Region>& fields);
    static void Load();
    static const Rows& Table();
    static std::shared_ptr<Region> GetData(int id) { return Table().Get(id); }

    int Id = 0;
    RegionType Type{};
    int SuperiorRegionId = 0;

    // Part of the file format; the game does not read these.
    RegionSubType SubType{};
    std::string Name;
    std::string Description;
    std::string TabBgSprite;
    int RequiredRank = 0;
    int RewardCid = 0;
    int RewardRuby = 0;
    int MascotCharacterId = 0;
    std::vector<DayOfWeek> OpenDays;
    std::int16_t RewardRank = 0;
    std::int16_t RewardStamina = 0;
    std::int16_t StandOrder = 0;
    std::int16_t Element = 0;
    std::uint8_t MaxDailyPlayCount = 0;
    float MascotPosX = 0.0f;
    float MascotPosY = 0.0f;

private:
    static inline std::optional<Rows> s_dicTable;
};

} // namespace halvek
