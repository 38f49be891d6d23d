#pragma once

#include "ui/promotion/cross_promotion_view.h"

namespace halvek {

/// A banner for one of the makers' other games, drawn anew each time it is shown. It stays hidden until its
/// picture is there.
class UIButtonOtherGame : public CrossPromotionView {
public:
    static void Describe(Fields<UIButtonOtherGame>& fields);

    UIButtonOtherGame() : CrossPromotionView("UIButtonOtherGame") {}

private:
    void OnEnable() override { Initialize(); }
    void OnImageLoaded() override;
    void Initialize();

    Ref<Object> m_objButton;
    /// This game's own name in the list.
    std::string m_szSelfItemName;
    std::optional<std::vector<CrossPromotionInfo::Item>> m_lstCrossItems;
};

} // namespace halvek
