#pragma once

#include "engine/scene/component.h"
#include "foundation/values/observable_type.h"

namespace halvek {

class Label;

/// The HUD's way to the dungeons: locked below their level, and marked while one can be entered.
class UIButtonDungeon : public Component {
public:
    static void Describe(Fields<UIButtonDungeon>& fields);

    void OnClickEnter();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnDungeonOpen(const ObBool& isOpen);
    void OnEnterable(const ObBool& isEnterable);

    Ref<Object> m_objLock;
    Ref<Label> m_txtOpenLevel;
    Ref<Object> m_objIndicator;
};

} // namespace halvek
