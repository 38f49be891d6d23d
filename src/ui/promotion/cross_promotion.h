#pragma once

#include "ui/promotion/cross_promotion_view.h"

namespace halvek {

class Label;

/// Downloads the list of the makers' other games, and shows one of them in a popup.
class CrossPromotion : public CrossPromotionView {
public:
    /// The list's address, and the name to show.
    static inline EventEx::Type<std::string, std::string> onInitialize;
    static inline EventEx::Type<> onOpenedCrossPromotion;

    static void Describe(Fields<CrossPromotion>& fields);

    CrossPromotion() : CrossPromotionView("popup") {}

    /// A name is not shown twice in a row.
    static void Initialize(const std::string& szConfigUrl, const std::string& szGameName);
    static bool isLoading() { return !s_szLoadingConfigUrl.empty() || !s_szLoadingCrossName.empty(); }
    /// The last good list.
    static const CrossPromotionInfo& info() { return s_info; }

    void OnClickClose();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnImageLoaded() override;

    static void Forget();
    static Routine CoGetRequest(std::string uri, EventEx::On<> onSuccess, OnFailed onFailed);

    void ShowCrossPromotion(std::string address, std::string name);
    void ShowCrossPromotion(const std::string& name);
    void LoadConfig(const std::string& address, EventEx::On<> onLoaded);

    Ref<Object> m_objPopup;
    Ref<Label> m_txtCrossGame;
    Ref<MonoCoroutine> m_coConfig;

    static inline std::string s_szInitConfigUrl;
    static inline std::string s_szInitGameName;
    static inline std::string s_szLoadingConfigUrl;
    static inline std::string s_szLoadingCrossName;
    static inline CrossPromotionInfo s_info;
};

} // namespace halvek
