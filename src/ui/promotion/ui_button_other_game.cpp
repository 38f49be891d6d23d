#include "ui/promotion/ui_button_other_game.h"

#include "foundation/util/collection_extensions.h"
#include "foundation/util/game_object_extensions.h"
#include "framework/core/mono_coroutine.h"
#include "ui/promotion/cross_promotion.h"

namespace halvek {

void UIButtonOtherGame::Describe(Fields<UIButtonOtherGame>& fields) {
    fields.Base<CrossPromotionView>();
    HALVEK_FIELDS(fields, m_objButton, m_szSelfItemName);
}

void UIButtonOtherGame::OnImageLoaded() {
    CrossPromotionView::OnImageLoaded();
    GameObjectExtensions::SafeSetActive(m_objButton, true);
}

void UIButtonOtherGame::Initialize() {
    GameObjectExtensions::SafeSetActive(m_objButton, false);
    if (MonoCoroutineExtension::IsRunning(m_coImage) || CrossPromotion::info().items.empty()) return;

    if (!m_lstCrossItems) {
        m_lstCrossItems = CrossPromotion::info().items;
        std::erase_if(*m_lstCrossItems, [this](const auto& item) { return item.name == m_szSelfItemName; });
    }
    if (m_lstCrossItems->empty()) return;

    const CrossPromotionInfo::Item item = ListExtensions::PickRandomElement(*m_lstCrossItems);
    Promote(item, item.imageUrlBanner);
}

} // namespace halvek
