#pragma once

#include "foundation/prefs/prefs_entry.h"
#include "framework/core/static_mono_behaviour.h"
#include "game/battle/cache_object.h"

namespace halvek {

class Camera;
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

private:
    void AddDamageLabel(const Vector3& pos, const DamageInfo& di, bool isBoss);
    void AddDamageLabelTank(const Vector3& pos, float argDamage);
    void SetDamageLabel(const Vector3& pos, float argDamage, Ref<Object> label);

    static inline PrefsBool s_bShowDamage{"PREFS_SHOW_DMG_LABEL", true};

    Ref<Camera> m_camUI;
    Ref<Camera> m_camMain;
    Ref<Transform> m_trRootLabels;
    CacheObject m_cacheDmgLabel;
    CacheObject m_cacheDmgLabelBoss;
    CacheObject m_cacheDmgLabelTank;
};

} // namespace halvek
