#pragma once

#include "engine/scene/component.h"
#include "foundation/events/event_ex.h"
#include "services/promotion/cross_promotion_info.h"

namespace halvek {

class Button;
class MonoCoroutine;
class RawImage;
class Texture;

/// What the promotion's popup and banner share: a picture that is downloaded once and then kept on the
/// device, and a link to the promoted game's store page. The list is outside input, so only HTTP(S) addresses
/// are fetched or opened, and pictures are held to a size.
class CrossPromotionView : public Component {
public:
    static constexpr auto CROSS_IMAGE_PATH = "CrossImage";
    static constexpr auto EventClickCross = "CROSS_PROMOTION_CLICKED";
    static constexpr auto ParameterCrossName = "CROSS_PROMOTION_NAME";
    static constexpr auto ParameterCrossUrl = "CROSS_PROMOTION_URL";

    static void Describe(Fields<CrossPromotionView>& fields);

    static void SaveImage(std::string_view bytesImage, const std::string& url);
    static void LogClickCross(const CrossPromotionInfo::Item& item);

protected:
    using OnFailed = EventEx::On<std::string>;

    explicit CrossPromotionView(std::string campaignMedium) : m_szCampaignMedium(std::move(campaignMedium)) {}

    /// Links the entry, and calls `OnImageLoaded` if the picture can be had.
    void Promote(CrossPromotionInfo::Item item, const std::string& imageUrl);
    virtual void OnImageLoaded();

    Ref<MonoCoroutine> m_coImage;

private:
    Routine CoLoadImage(std::string url, EventEx::On<> onSuccess, OnFailed onFailed);
    Routine CoLoadSavedImage(std::string szUrl);
    void OnClickCrossLink();

    /// Sized to fit its parent.
    Ref<RawImage> m_imgCrossGame;
    Ref<Button> m_btnCrossLink;
    std::string m_szCampaignSource = "CrossPromotion";
    std::string m_szCampaignMedium;

    CrossPromotionInfo::Item m_currentCrossItem;
    std::shared_ptr<Texture> m_texCrossItem;
    std::string m_szReferrerUrl;
};

} // namespace halvek
