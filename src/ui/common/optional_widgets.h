#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/util/game_object_extensions.h"
#include "framework/localization/string_localizer.h"
#include "ui/common/ui_currency.h"

/// Filling in widgets that a layout is free to leave out: an empty handle is nothing to do.
namespace halvek::Show {

inline void Text(const Ref<Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

/// For a text that code has put together from translated words, which need their language's font.
inline void Words(const Ref<Label>& label, std::string text) {
    if (!label) return;
    label->SetText(std::move(text));
    label->SetFont(StringLocalizer::currentDefaultFont().value_or(label->font()));
}

inline void Picture(const Ref<Image>& image, Asset<Sprite> sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

inline void Amount(const Ref<UICurrency>& widget, CurrencyAmount amount) {
    if (widget) widget->SetAmount(amount);
}

inline void If(const Ref<Object>& object, bool shown) {
    GameObjectExtensions::SafeSetActive(object, shown);
}

template <std::derived_from<Component> T>
void If(const Ref<T>& widget, bool shown) {
    if (widget) widget->object().SetActive(shown);
}

/// A price of nothing gives way to `freeMark`, if there is one.
inline void Price(const Ref<UICurrency>& widget, const Ref<Object>& freeMark, CurrencyAmount price) {
    const bool isFree = freeMark && price.isEmpty();
    Amount(widget, price);
    If(widget, !isFree);
    If(freeMark, isFree);
}

/// Scrolls the list that holds `content` back to its start.
inline void Top(const Ref<Object>& content) {
    const Ref<ScrollView> list = content ? content->GetComponentInParent<ScrollView>() : nullptr;
    if (list) list->SetVerticalNormalizedPosition(1.0f);
}

} // namespace halvek::Show
