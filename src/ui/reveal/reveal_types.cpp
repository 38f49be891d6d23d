#include "ui/reveal/reveal_types.h"

#include "ui/reveal/ui_get_hero.h"
#include "ui/reveal/ui_recruit_hero.h"

namespace halvek {

void RegisterRevealTypes() {
    Types::Register<UIGetHero, UIRecruitHero>();
}

} // namespace halvek
