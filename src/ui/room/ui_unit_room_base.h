/*
 * Keeps one static selected room type and shows or hides the rooms by it. A click sets the value,
 * the value tells its observers, and OnChangedMode makes a room active when the value equals its
 * own type().
 */
#pragma once

#include "engine/reflect/enum_names.h"
#include "engine/scene/component.h"
#include "foundation/events/observed_value.h"

namespace halvek {

enum class ROOM_TYPE { NORMAL, HERO };
HALVEK_ENUM(ROOM_TYPE, NORMAL, HERO);

/// What the soldiers' and the heroes' room share: only the selected one is shown.
class UIUnitRoomBase : public Component {
public:
    static inline EventEx::Value<ROOM_TYPE> s_eType{ROOM_TYPE::NORMAL};

    static void Describe(Fields<UIUnitRoomBase>& fields) {
        HALVEK_ACTIONS(fields, OnClickNormalType, OnClickHeroType);
    }

    static ROOM_TYPE selectedType() { return s_eType.value(); }
    static void SetSelectedType(ROOM_TYPE type) { s_eType.SetValue(type); }

    virtual ROOM_TYPE type() const = 0;
    virtual void OnChangedMode(ROOM_TYPE selected) { object().SetActive(selected == type()); }

    void OnClickNormalType() { SetSelectedType(ROOM_TYPE::NORMAL); }
    void OnClickHeroType() { SetSelectedType(ROOM_TYPE::HERO); }

protected:
    // The observer lives from creation to destruction and not with visibility, so a hidden room
    // still hears the selection that brings it back.
    void OnCreate() override { s_eType.AddObserver({this, &UIUnitRoomBase::OnChangedMode}, true); }
    void OnDestroy() override { s_eType.DelObserver({this, &UIUnitRoomBase::OnChangedMode}); }
};

} // namespace halvek
