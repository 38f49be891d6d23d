#pragma once

#include "engine/scene/component.h"
#include "foundation/values/observable_type.h"

namespace halvek {

class Label;

/// Covers a menu entry until the player has the level that opens it.
class UIPlayerLevelLock : public Component {
public:
    static void Describe(Fields<UIPlayerLevelLock>& fields);

    void OnPlayerLevel(const ObEncInt& level);

private:
    void OnStart() override;
    void OnDestroy() override;

    int m_iOpenLevel = 0;
    Ref<Label> m_txtOpenLevel;
    Ref<Object> m_objLock;
};

} // namespace halvek
