#pragma once

#include "game/data/tables/region.h"

namespace halvek {

/// The objects and effects that every stage stocks its pools with.
struct GameResourcePreloadList {
    struct PreloadRes {
        static void Describe(Fields<PreloadRes>& fields) {
            HALVEK_FIELDS(fields, m_szName, m_iSize, m_eRegionType);
        }

        const std::string& name() const { return m_szName; }
        int size() const { return m_iSize; }
        /// `None` stands for every stage.
        RegionType regionType() const { return m_eRegionType; }

        std::string m_szName;
        int m_iSize = 0;
        RegionType m_eRegionType = RegionType::None;
    };

    static void Describe(Fields<GameResourcePreloadList>& fields);

    /// Loads the asset on first use. While it is missing the lists are empty, and each use tries again.
    static const GameResourcePreloadList& value();
    static bool LoadGameSettings(const std::string& path);

    static const std::vector<PreloadRes>& GameObjectPreloadList() { return value().preloadObjectList; }
    static const std::vector<PreloadRes>& GameParticlePreloadList() { return value().preloadParticleList; }
    /// Effects that are stocked by how many monsters appear at once.
    static const std::vector<std::string>& AvgGameParticlePreloadList() {
        return value().preloadMonsterParticleList;
    }

    std::vector<PreloadRes> preloadObjectList;
    std::vector<PreloadRes> preloadParticleList;
    std::vector<std::string> preloadMonsterParticleList;

private:
    static inline std::shared_ptr<GameResourcePreloadList> s_settings;
};

} // namespace halvek
