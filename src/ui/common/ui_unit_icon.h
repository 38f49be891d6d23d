/*
 * Declares an icon that can be filled whole through SetCharacter or in part through SetAmount and
 * SetElement.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/data/types/character_element.h"

#include <memory>

namespace halvek {

class ICharacter;
class Image;
class Label;
class UISpriteLoader;
struct UnitAmount;

/// A unit's portrait, with its element and a count.
class UIUnitIcon : public Component {
public:
    static void Describe(Fields<UIUnitIcon>& fields);

    void SetCharacter(int argCharID, int argAmount);
    void SetCharacter(const UnitAmount& argAmount);
    void SetCharacter(const std::shared_ptr<ICharacter>& argCharData);
    void SetAmount(int argAmount);
    void SetElement(CharacterElement argElement);

private:
    // Any of these handles may be empty, and the setter for it then does nothing to that widget.
    Ref<UISpriteLoader> m_uiIcon;
    Ref<Image> m_imgElement;
    Ref<Label> m_txtAmount;
};

} // namespace halvek
