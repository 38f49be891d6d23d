/*
 * Fetches a list of promoted games and shows the entry for one of them in a popup. Initialize can
 * run before or after the view starts: it stores its arguments in statics, which OnStart reads,
 * and raises onInitialize for a view that is already listening. LoadConfig then fills s_info,
 * ShowCrossPromotion picks the item and passes it to Promote, and the popup appears only in
 * OnImageLoaded.
 */
#include "ui/promotion/cross_promotion.h"

#include "engine/scene/loop.h"
#include "engine/web/web_request.h"
#include "engine/widgets/label.h"
#include "foundation/data/json_helper.h"
#include "foundation/util/debug.h"
#include "foundation/util/game_object_extensions.h"
#include "framework/core/mono_coroutine.h"
#include "ui/framework/ui_focus_object.h"

namespace halvek {
namespace {

// Caps the answer at 256 * 1024 = 262144 bytes.
constexpr WebLimits kListLimits{.maxBytes = 256 << 10};

} // namespace

void CrossPromotion::Describe(Fields<CrossPromotion>& fields) {
    fields.Base<CrossPromotionView>();
    HALVEK_FIELDS(fields, m_objPopup, m_txtCrossGame);
    HALVEK_ACTIONS(fields, OnClickClose);
}

void CrossPromotion::Initialize(const std::string& szConfigUrl, const std::string& szGameName) {
    s_szInitConfigUrl = szConfigUrl;
    s_szInitGameName = szGameName;
    onInitialize.Call(szConfigUrl, szGameName);
}

void CrossPromotion::OnClickClose() {
    GameObjectExtensions::SafeSetActive(m_objPopup, false);
}

void CrossPromotion::OnStart() {
    // The statics outlive this component, so they are cleared by the loop's Reset stage and not by
    // OnDestroy.
    Loop::Add(Loop::Stage::Reset, &Forget);
    OnClickClose();
    // If Initialize has not run yet, the address is empty and equals the cleared
    // s_szLoadingConfigUrl, so LoadConfig returns without a request.
    ShowCrossPromotion(s_szInitConfigUrl, s_szInitGameName);
    onInitialize.Add({this, &CrossPromotion::ShowCrossPromotion});
}

void CrossPromotion::OnDestroy() {
    onInitialize.Delete({this, &CrossPromotion::ShowCrossPromotion});
    // A load cut short by the destruction would leave its address here, and the next view would
    // take its own request for a repeat.
    s_szLoadingConfigUrl.clear();
}

void CrossPromotion::OnImageLoaded() {
    CrossPromotionView::OnImageLoaded();
    GameObjectExtensions::SafeSetActive(m_objPopup, true);
    UIFocusObject::RaiseThoseOver(object());
    onOpenedCrossPromotion.Call();
}

void CrossPromotion::Forget() {
    s_szInitConfigUrl = s_szInitGameName = s_szLoadingCrossName = {};
    s_info = {};
}

void CrossPromotion::ShowCrossPromotion(std::string address, std::string name) {
    LoadConfig(address, {this, [this, name] { ShowCrossPromotion(name); }});
}

void CrossPromotion::ShowCrossPromotion(const std::string& name) {
    // The name is static, so a view started later does not bring the same promotion up again until
    // another name was shown or Forget has run.
    if (name == s_szLoadingCrossName) return;
    s_szLoadingCrossName = name;

    if (m_txtCrossGame) m_txtCrossGame->SetText(name);
    const CrossPromotionInfo::Item item = s_info.GetItem(name);
    Promote(item, item.imageUrl);
}

void CrossPromotion::LoadConfig(const std::string& address, EventEx::On<> onLoaded) {
    // This address is already being loaded. The mark is cleared when the coroutine ends, after
    // which the same address can be requested again.
    if (address == s_szLoadingConfigUrl) return;
    s_szLoadingConfigUrl = address;

    // A new address replaces the load in progress, so an older answer cannot overwrite s_info
    // afterwards.
    MonoCoroutineExtension::SafeStopCo(*this, m_coConfig);
    MonoCoroutineExtension::SafeStartCo(*this, m_coConfig, CoGetRequest(address, std::move(onLoaded), {}),
                                        [] { s_szLoadingConfigUrl.clear(); });
}

// `uri` is taken by value because the coroutine runs on over later frames, when the caller's
// string may be gone.
Routine CrossPromotion::CoGetRequest(std::string uri, EventEx::On<> onSuccess, OnFailed onFailed) {
    if (!IsWebAddress(uri)) co_return onFailed(uri.empty() ? "url is empty" : "url is not HTTP(S)");

    WebRequest request = WebRequest::Get(uri, kListLimits);
    while (!request.isDone()) co_yield NextFrame;
    if (!request.error().empty()) {
        Debug::LogErrorFormat("No list came from {0}: {1}", uri, request.error());
        co_return onFailed(request.error());
    }
    if (request.text().empty()) co_return onFailed("json is empty");

    try {
        // A list that cannot be parsed throws before the assignment, so s_info keeps its former
        // content.
        s_info = JsonHelper::DeserializeObject<CrossPromotionInfo>(request.text());
    } catch (const JsonError& error) {
        co_return onFailed(error.what());
    }
    // Called last, since the handler looks up its item in the new s_info.
    onSuccess();
}

} // namespace halvek
