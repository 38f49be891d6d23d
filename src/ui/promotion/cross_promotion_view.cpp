#include "ui/promotion/cross_promotion_view.h"

#include <filesystem>

#include "engine/core/application.h"
#include "engine/render/decoding_effort.h"
#include "engine/render/texture.h"
#include "engine/web/web_request.h"
#include "engine/widgets/image.h"
#include "foundation/data/util_file.h"
#include "foundation/util/string_extensions.h"
#include "framework/core/mono_coroutine.h"
#include "services/analytics/firebase_manager.h"
#include "ui/framework/button_ex.h"

namespace halvek {
namespace {

constexpr WebLimits kPictureLimits{.timeoutSeconds = 30.0, .maxBytes = 2 << 20};
constexpr std::int64_t kMostPixels = 1 << 20;

/// Empty when the address names no file.
std::filesystem::path CachePathOf(const std::string& url) {
    const std::string name = StringExtensions::GetFileNameFromUrl(url);
    if (name.empty()) return {};
    return std::filesystem::path(Application::persistentDataPath()) / CrossPromotionView::CROSS_IMAGE_PATH /
           name;
}

std::shared_ptr<Texture> DecodePicture(std::string_view bytes) {
    const std::optional<Bitmap> header = Bitmap::DecodeHeader(bytes);
    const bool isSmall = header && std::int64_t{header->width} * header->height <= kMostPixels;
    return isSmall && IsDecodingBounded(bytes) ? Texture::TryDecode(bytes) : nullptr;
}

void FitToParent(const RawImage& image) {
    const Vector2 room = RectTransform::Of(*image.object().parent())->Size();
    const Vector2 size(image.texture()->Width(), image.texture()->Height());
    RectTransform::Of(image.object())->SetSize(size * std::min(room.x / size.x, room.y / size.y));
}

} // namespace

void CrossPromotionView::Describe(Fields<CrossPromotionView>& fields) {
    HALVEK_FIELDS(fields, m_imgCrossGame, m_btnCrossLink, m_szCampaignSource, m_szCampaignMedium);
}

void CrossPromotionView::SaveImage(std::string_view bytesImage, const std::string& url) {
    const std::filesystem::path path = CachePathOf(url);
    if (bytesImage.empty() || path.empty()) return;
    try {
        create_directories(path.parent_path());
        UtilFile::WriteAll(path, bytesImage);
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

void CrossPromotionView::LogClickCross(const CrossPromotionInfo::Item& item) {
    FirebaseManager::Analytics::LogEvent(
        EventClickCross, {{ParameterCrossName, item.name}, {ParameterCrossUrl, item.marketUrl()}});
}

void CrossPromotionView::Promote(CrossPromotionInfo::Item item, const std::string& imageUrl) {
    m_szReferrerUrl = item.GetReferrerUrl(m_szCampaignSource, m_szCampaignMedium, Application::identifier());
    m_currentCrossItem = std::move(item);
    ButtonEx::AddListnerOnClick(m_btnCrossLink, {this, &CrossPromotionView::OnClickCrossLink}, true);

    MonoCoroutineExtension::SafeStopCo(*this, m_coImage);
    MonoCoroutineExtension::SafeStartCo(
        *this, m_coImage, CoLoadImage(imageUrl, {this, &CrossPromotionView::OnImageLoaded}, {}));
}

void CrossPromotionView::OnImageLoaded() {
    if (!m_imgCrossGame) return;
    m_imgCrossGame->SetEnabled(m_texCrossItem != nullptr);
    m_imgCrossGame->SetTexture(m_texCrossItem);
    if (m_texCrossItem) FitToParent(*m_imgCrossGame);
}

Routine CrossPromotionView::CoLoadImage(std::string url, EventEx::On<> onSuccess, OnFailed onFailed) {
    m_texCrossItem = nullptr;
    if (!IsWebAddress(url)) co_return onFailed(url.empty() ? "url is empty" : "url is not HTTP(S)");

    for (Routine saved = CoLoadSavedImage(url); saved.Step();) co_yield NextFrame;
    if (m_texCrossItem) co_return onSuccess();

    WebRequest request = WebRequest::Get(url, kPictureLimits);
    while (!request.isDone()) co_yield NextFrame;
    if (request.error().empty()) m_texCrossItem = DecodePicture(request.text());
    if (!m_texCrossItem) {
        Debug::LogErrorFormat("No picture came from {0}", url);
        co_return onFailed(request.error());
    }
    SaveImage(request.text(), url);
    onSuccess();
}

Routine CrossPromotionView::CoLoadSavedImage(std::string szUrl) {
    m_texCrossItem = nullptr;
    // The frame that asks for the picture is busy with opening its screen.
    co_yield NextFrame;
    try {
        m_texCrossItem = DecodePicture(UtilFile::ReadAll(CachePathOf(szUrl)));
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

void CrossPromotionView::OnClickCrossLink() {
    if (!IsWebAddress(m_szReferrerUrl)) return;
    Application::OpenURL(m_szReferrerUrl);
    LogClickCross(m_currentCrossItem);
}

} // namespace halvek
