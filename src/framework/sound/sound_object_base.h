#pragma once

#include "foundation/events/event_ex.h"
#include "framework/core/registered_mono_behaviour.h"

namespace halvek {

/// Something that plays sounds of one kind, and follows the player's on/off switch for that kind.
class SoundObjectBase : public RegisteredMonoBehaviour {
public:
    enum class TYPE { NONE = 0, MUSIC = 1, SOUNDS = 2 };

    /// One kind's switch, stored as a plain preference under the kind's name. It is on until first set.
    class Setting {
    public:
        explicit Setting(std::string name) : typeName(std::move(name)) {}

        bool isOn() const;
        void SetOn(bool on);

        std::string typeName;
        EventEx::Type<bool> onToggle;
    };

    static void Describe(Fields<SoundObjectBase>& fields);

    /// Null for a value outside the enumeration.
    static Setting* Get(TYPE type);
    static void SetOn(TYPE type, bool bOn);
    static bool IsOn(TYPE type);

    /// Mutes or unmutes every kind without storing anything, until `RestoreSetting`.
    static void ManualSetting(bool argIsOn);
    static void RestoreSetting();

    static void AddObserver(TYPE type, EventEx::On<bool> callback);
    static void DelObserver(TYPE type, EventEx::On<bool> callback);

    std::string BehaviourKey() const override { return m_szName; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void OnToggleSound(bool bOn) = 0;

    std::string m_szName;
    TYPE m_eType = TYPE::SOUNDS;
    Setting* m_setting = nullptr;

private:
    static std::array<Setting, 3>& s_settings();
};

HALVEK_ENUM(SoundObjectBase::TYPE, NONE, MUSIC, SOUNDS);

} // namespace halvek
