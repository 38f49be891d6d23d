#pragma once

#include "foundation/prefs/prefs_entry.h"
#include "framework/core/static_mono_behaviour.h"
#include "game/battle/cache_object.h"

#include <vector>

namespace halvek {

class Camera;
class IDamageLabel;
struct DamageInfo;

/// Floats damage numbers over monsters and the tank, unless the player has switched them off.
class DamageLabelManager : public StaticMonoBehaviour<DamageLabelManager> {
public:
    static void Describe(Fields<DamageLabelManager>& fields);

    static bool isShowDamage() { return s_bShowDamage.Value(); }
    static void ShowDamage(bool argShow) { s_bShowDamage.SetValue(argShow); }
    static void SubscribeShowDamage(const EventEx::On<bool>& argOnShow, bool argCallbackNow);
    static void UnsubscribeShowDamage(const EventEx::On<bool>& argOnShow);

    static void ShowDamageLabel(const Vector3& pos, const DamageInfo& di, bool isBoss);
    static void ShowDamageLabelTank(const Vector3& pos, float argDamage);

    /// The point of the canvas's world that covers a point of the field; zero without a UI camera.
    static Vector3 WorldPosToUiPos(Ref<Camera> uiCam, Ref<Camera> worldCam, const Vector3& gamePosition);

protected:
    void OnStart() override;
    void Update() override;

private:
    /// A number on show, with the time after which it is to go.
    struct Showing {
        double endsAt;
        Ref<Component> holder;
        IDamageLabel* number;
    };

    void AddDamageLabel(const Vector3& pos, const DamageInfo& di, bool isBoss);
    void AddDamageLabelTank(const Vector3& pos, float argDamage);
    void SetDamageLabel(const Vector3& pos, float argDamage, Ref<Object> label);
    void ShowLabel(const Vector3& pos, float argDamage, Ref<Object> label);
    /// Asks a number whose time is up to go; true once it no longer waits. Takes a copy, as the number's
    /// callbacks may show another and so move the list.
    static bool HasGone(Showing showing);

    static inline PrefsBool s_bShowDamage{"PREFS_SHOW_DMG_LABEL", true};

    Ref<Camera> m_camUI;
    Ref<Camera> m_camMain;
    Ref<Transform> m_trRootLabels;
    CacheObject m_cacheDmgLabel;
    CacheObject m_cacheDmgLabelBoss;
    CacheObject m_cacheDmgLabelTank;
    /// In the order they were shown, which is the order in which those whose time is up at once go.
    std::vector<Showing> m_showing;
};

} // namespace halvek
