#pragma once

#include "engine/reflect/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"

namespace halvek {

/// Names the widgets that show the tank's state, for the play scene to fill. Any may be left out.
class GameCoreInfoAccessor : public Component {
public:
    static void Describe(Fields<GameCoreInfoAccessor>& fields) {
        HALVEK_FIELDS(fields, HitBg, HpBar, HpCount, Icon, SkillDescription, SkillIcon);
    }

    Ref<Image> HitBg;
    Ref<Slider> HpBar;
    Ref<Label> HpCount;
    Ref<Image> Icon;
    Ref<Label> SkillDescription;
    Ref<Image> SkillIcon;
};

} // namespace halvek
