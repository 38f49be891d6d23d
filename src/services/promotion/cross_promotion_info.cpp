/*
 * Looks up a promoted game by name and builds store links that carry campaign details. The fields
 * are described so that the list can be read from its downloaded form.
 */
#include "services/promotion/cross_promotion_info.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/reflect/fields.h"

namespace halvek {

void CrossPromotionInfo::Item::Describe(Fields<Item>& fields) {
    HALVEK_FIELDS(fields, name, imageUrl, imageUrlBanner, urlAppStore, urlGooglePlay, urlOneStore);
}

void CrossPromotionInfo::Describe(Fields<CrossPromotionInfo>& fields) {
    HALVEK_FIELDS(fields, items);
}

std::string CrossPromotionInfo::GenerateReferrerUrl(const std::string& marketUrl,
                                                    const std::string& campaignSource,
                                                    const std::string& campaignMedium,
                                                    const std::string& campaignContent) {
    // The added text starts with an ampersand, so the market address must already have a query
    // part. Within it, %3D and %26 stand for the equals sign and the ampersand, which keeps the
    // details together as one referrer value.
    return marketUrl + Format(REFERRER_URL, campaignSource, campaignMedium, campaignContent);
}

CrossPromotionInfo::Item CrossPromotionInfo::GetItem(const std::string& szName) const {
    // The first match wins if a name is listed twice, and the caller gets a copy.
    const auto found = std::ranges::find(items, szName, &Item::name);
    return found != items.end() ? *found : Item{.name = szName};
}

} // namespace halvek
