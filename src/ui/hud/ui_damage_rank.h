#pragma once

#include "engine/core/ordered_map.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "foundation/prefs/prefs_entry.h"

namespace halvek {

class ChildMaker;
class DamageMeter;
class MoveBehaviour;
class RectTransform;
class UIUnitIcon;

/// The damage meter: the units' icons race along a bar, whose end belongs to the one that has dealt the most.
class UIDamageRank : public Component {
public:
    static inline PrefsBool isShowMeter{"PREFS_KEY_SHOW_DAMAGE_METER", false};

    static void Describe(Fields<UIDamageRank>& fields);

    /// Makes the unit's icon if it has none yet.
    Ref<MoveBehaviour> GetIcon(int argUnitID);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnShowMeter(bool show);
    void StopListening();
    void OnAddDamage(const std::shared_ptr<DamageMeter>& meter);
    void OnClearMeters();

    Ref<RectTransform> m_trStart;
    Ref<RectTransform> m_trEnd;
    Ref<Object> m_objRoot;
    Ref<UIUnitIcon> m_prefabItem;
    Ref<ChildMaker> m_makerIcon;
    OrderedMap<int, Ref<MoveBehaviour>> m_dicIcon;
    Vector3 m_posEnd{0.0f};
    Vector3 m_posStart{0.0f};
};

} // namespace halvek
