#pragma once

#include "engine/scene/component.h"
#include "foundation/events/subscriptions.h"
#include "foundation/values/observable_type.h"

namespace halvek {

class UnitInstance;
class UnitNormal;

/// One place of the soldiers' room: shown if the room is that large, and lit if it is taken.
class UIUnitDot : public Component {
public:
    static void Describe(Fields<UIUnitDot>& fields) { HALVEK_FIELDS(fields, m_objOn); }

    void Initialize(int argIndex, int argUnitCount);

protected:
    void OnStart() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void UpdateNormalUnitCount(const std::shared_ptr<UnitNormal>&, const std::shared_ptr<UnitInstance>&);
    void OnRoomSize(const ObEncInt& argRoomSize);
    void ApplyNormalUnitCapacity();

    Ref<Object> m_objOn;
    int m_iIndex = 0;
    int m_iUnitNormalCount = 0;
    int m_iRoomSize = 0;
    Subscriptions _subscriptions;
};

} // namespace halvek
