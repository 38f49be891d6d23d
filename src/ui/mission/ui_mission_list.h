#pragma once

#include "engine/core/ref.h"

namespace halvek {

class ChildMaker;
class Object;

/// A screen with a row for each row of a mission table, built anew once the player's profile has loaded. It
/// starts hidden.
template <class TBase, class TRow, class TItem>
class UIMissionList : public TBase {
public:
    /// Builds the rows anew.
    void Initialize();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<Object> m_objItemRoot;
    Ref<Object> m_prefabItem;
    Ref<ChildMaker> m_makerItem;
};

} // namespace halvek
