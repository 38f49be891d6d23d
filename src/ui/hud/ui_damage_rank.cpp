/*
 * Places one icon per unit on a line between two points, according to its share of damage relative
 * to the leader's. The isShowMeter preference drives everything: OnShowMeter shows or hides the
 * object and adds or removes the damage handlers. Each damage event then sorts all meters and
 * moves all icons, and a clear event removes them.
 */
#include "ui/hud/ui_damage_rank.h"

#include "engine/widgets/rect_transform.h"
#include "framework/core/child_maker.h"
#include "framework/core/move_behaviour.h"
#include "game/data/units/unit.h"
#include "game/stage/feedback/damage_meter.h"
#include "ui/common/ui_unit_icon.h"

#include <algorithm>

namespace halvek {

namespace {

constexpr float kIconMoveSeconds = 0.2f;

} // namespace

void UIDamageRank::Describe(Fields<UIDamageRank>& fields) {
    HALVEK_FIELDS(fields, m_trStart, m_trEnd, m_objRoot, m_prefabItem, m_makerIcon);
}

Ref<MoveBehaviour> UIDamageRank::GetIcon(int argUnitID) {
    // Icons are cached by unit id, so a unit keeps its icon, and its place on the bar, from one
    // damage event to the next.
    if (const Ref<MoveBehaviour> known = m_dicIcon.Get(argUnitID)) return known;
    const Ref<UIUnitIcon> icon = m_makerIcon ? m_makerIcon->CreateChild<UIUnitIcon>() : nullptr;
    if (!icon) return nullptr;
    icon->SetCharacter(Unit::GetCharacterData(argUnitID));
    return m_dicIcon[argUnitID] = icon->object().GetOrAddComponent<MoveBehaviour>();
}

void UIDamageRank::OnStart() {
    if (!m_makerIcon && m_prefabItem)
        m_makerIcon = ChildMaker::CreateChildMaker(m_objRoot, m_prefabItem->object());
    // The ends are read once, so moving these transforms later does not shift the bar.
    if (m_trStart) m_posStart = m_trStart->position();
    if (m_trEnd) m_posEnd = m_trEnd->position();
    isShowMeter.Subscribe({this, &UIDamageRank::OnShowMeter}, true);
}

void UIDamageRank::OnDestroy() {
    StopListening();
    // The preference stays subscribed while the meter is hidden, since it is what brings the meter
    // back. It is dropped only here.
    isShowMeter.Unsubscribe({this, &UIDamageRank::OnShowMeter});
}

void UIDamageRank::OnShowMeter(bool show) {
    object().SetActive(show);
    if (!show) return StopListening();
    DamageMeterManager::onDamage.Add({this, &UIDamageRank::OnAddDamage});
    DamageMeterManager::onClear.Add({this, &UIDamageRank::OnClearMeters});
}

void UIDamageRank::StopListening() {
    DamageMeterManager::onDamage.Delete({this, &UIDamageRank::OnAddDamage});
    DamageMeterManager::onClear.Delete({this, &UIDamageRank::OnClearMeters});
}

// The meter that changed is ignored, because one unit's damage alters the shares of the others
// too.
void UIDamageRank::OnAddDamage(const std::shared_ptr<DamageMeter>&) {
    std::vector<std::shared_ptr<DamageMeter>> meters = DamageMeterManager::meters().Values();
    // Highest damage first. The stable sort keeps units with equal damage in their existing order,
    // so they do not swap places at random.
    std::ranges::stable_sort(meters, std::greater(), &DamageMeter::damage);

    for (const std::shared_ptr<DamageMeter>& meter : meters) {
        const Ref<MoveBehaviour> icon = GetIcon(meter->unitID());
        if (!icon) continue;
        const float topShare = meters.front()->contribution();
        // Shares of 0.5 and 0.25 give 1 and 0.5, that is the end of the bar and its middle. A top
        // share of 0 puts every icon at the start and avoids a division by zero.
        const float along = topShare > 0.0f ? Clamp01(meter->contribution() / topShare) : 0.0f;
        icon->MoveFor(m_posStart + (m_posEnd - m_posStart) * along, kIconMoveSeconds);
        // Each goes behind those before it, which leaves the leader in front.
        icon->object().SetAsFirstSibling();
    }
}

void UIDamageRank::OnClearMeters() {
    if (m_makerIcon) m_makerIcon->ClearChildren();
    // Cleared together with the children, or GetIcon could hand out icons that have been removed.
    m_dicIcon.clear();
}

} // namespace halvek
