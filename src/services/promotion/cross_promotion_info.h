#pragma once

#include <string>
#include <vector>

namespace halvek {

template <class T>
class Fields;

/// The list of the makers' other games, as it is downloaded.
struct CrossPromotionInfo {
    struct Item {
        static void Describe(Fields<Item>& fields);

        const std::string& marketUrl() const { return urlGooglePlay; }
        std::string GetReferrerUrl(const std::string& campaignSource, const std::string& campaignMedium,
                                   const std::string& campaignContent) const {
            return GenerateReferrerUrl(marketUrl(), campaignSource, campaignMedium, campaignContent);
        }

        std::string name;
        std::string imageUrl;
        std::string imageUrlBanner;
        std::string urlAppStore;
        std::string urlGooglePlay;
        std::string urlOneStore;
    };

    static constexpr auto REFERRER_URL = "&referrer=utm_source%3D{0}%26utm_medium%3D{1}%26utm_campaign%3D{2}";

    static void Describe(Fields<CrossPromotionInfo>& fields);
    static std::string GenerateReferrerUrl(const std::string& marketUrl, const std::string& campaignSource,
                                           const std::string& campaignMedium,
                                           const std::string& campaignContent);

    /// For a name that is not listed, an entry with nothing but that name.
    Item GetItem(const std::string& szName) const;

    std::vector<Item> items;
};

} // namespace halvek
