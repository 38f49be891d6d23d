#pragma once

#include <string>

#include "engine/scene/render_layer.h"
#include "foundation/util/constants.h"

namespace halvek::Constants {

/// The player level from which each feature is open.
namespace PlayerLevel {
inline constexpr int AUTO_PLAY = 2;
inline constexpr int LABORATORY_OPEN = 3;
inline constexpr int RETURN_OPEN = 3;
inline constexpr int EXPLORE_OPEN = 5;
} // namespace PlayerLevel

namespace Layer {
inline constexpr RenderLayer BackgroundFar = RenderLayer::BackgroundFar;
inline constexpr RenderLayer BackgroundMidFar = RenderLayer::BackgroundMidFar;
inline constexpr RenderLayer BackgroundMid = RenderLayer::BackgroundMid;
inline constexpr RenderLayer Near = RenderLayer::Near;
inline constexpr RenderLayer Overlay = RenderLayer::Overlay;
inline constexpr RenderLayer Floor = RenderLayer::Floor;
} // namespace Layer

namespace Store {
/// The game's store page: the setting "store.marketUrl".
std::string MARKET_URL();
} // namespace Store

namespace Text {
inline constexpr const char* RankRare = "희귀";
inline constexpr const char* RankHero = "영웅";
inline constexpr const char* RankLegend = "전설";
inline constexpr const char* RankNormalFormat = "{0}단계";
inline constexpr const char* RankNormalShiny = "빛나는 ";

/// The text id of a rank number's name.
std::string GetRankName(int rank);
} // namespace Text

} // namespace halvek::Constants
