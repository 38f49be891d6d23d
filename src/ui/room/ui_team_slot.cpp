/*
 * Shows one place of a team: icon, element, empty mark and share of the damage. The slot keeps the
 * team and an index and asks the team for the unit key each time, so it holds no copy that could
 * go stale. Team::onChanged leads through OnTeamChanged to SetCharacter, which redraws only when
 * the character differs. Drags are passed on as events, and the damage text is fed only in slots
 * where UseDamageMeter was called.
 */
#include "ui/room/ui_team_slot.h"

#include "engine/core/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/util/game_object_extensions.h"
#include "foundation/util/rect_extensions.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/sprite_settings.h"
#include "game/data/units/team.h"
#include "game/data/units/unit.h"
#include "game/stage/feedback/damage_meter.h"
#include "ui/common/ui_sprite_loader.h"
#include "ui/hud/ui_damage_rank.h"
#include "ui/upgrade/ui_unit_detail_info.h"

namespace halvek {

namespace {

/// Puts the feet of a figure that is lifted out near the slot's lower edge; in canvas world units.
constexpr Vector3 kLiftedFigureOffset{0.0f, -5.0f, 0.0f};

} // namespace

void UITeamSlot::Describe(Fields<UITeamSlot>& fields) {
    HALVEK_FIELDS(fields, m_imgBackground, m_imgElement, m_uiIcon, m_objEditing, m_objDelButton,
                  m_objEmptyRoot, m_objEmptyMark, m_objActive, m_txtDamageContribution);
    HALVEK_ACTIONS(fields, OnClickDelMember, OnClickIcon);
}

// Without a team this is the Empty key, the same value UITeam::GetEmptySlot looks for.
UnitInstanceKey UITeamSlot::unitKey() const {
    return m_teamWatching ? m_teamWatching->GetUnitKey(m_slotIndex) : UnitInstanceKey::Empty;
}

std::shared_ptr<IUnitInstance> UITeamSlot::unit() const {
    return UserManager::GetUnitInstance(unitKey());
}

void UITeamSlot::SetTeamSlot(std::shared_ptr<Team> argTeam, int argIndex, Ref<Transform> argDragParent) {
    m_teamWatching = std::move(argTeam);
    m_slotIndex = argIndex;
    if (!m_teamWatching) return;
    // Team and index must both be set by now: OnTeamChanged compares the team, and unitKey reads
    // the index.
    OnTeamChanged(m_teamWatching);
    m_trDragParent = argDragParent;
    SetActive(false);
    ShowIsEmpty(false);
}

void UITeamSlot::SetCharacter(const std::shared_ptr<Unit>& unit) {
    // An empty place has no unit and becomes ID 0 without an element, which clears the slot.
    SetCharacter(unit ? unit->characterID() : 0, unit ? unit->element() : CharacterElement::None);
}

void UITeamSlot::SetCharacter(int argCharID, CharacterElement argElement) {
    // Team events also arrive when another place changed; this check spares reloading the icon.
    if (argCharID == m_iCharID) return;
    // The share on display belongs to the character who is leaving.
    OnClearMeters();
    m_iCharID = argCharID;
    if (m_uiIcon) m_uiIcon->LoadCharacterIcon(argCharID);
    if (m_imgElement) {
        m_imgElement->SetSprite(SpriteSettings::GetIcon(argElement));
        // An element without a sprite turns the image off, so no blank picture is drawn.
        m_imgElement->SetEnabled(m_imgElement->sprite() != nullptr);
    }
    // IDs above 0 are characters and get the delete button; 0 or less gets the empty mark instead.
    GameObjectExtensions::SafeSetActive(m_objDelButton, argCharID > 0);
    GameObjectExtensions::SafeSetActive(m_objEmptyMark, argCharID <= 0);
}

bool UITeamSlot::CheckDropPoint(const Rect& argRect) const {
    // Any overlap of the world rectangles counts as a hit, so a dragged figure need not be centred
    // on the slot. A slot without a background is never a drop target.
    return m_imgBackground && RectExtensions::GetWorldRect(m_imgBackground->Rectangle()).Overlaps(argRect);
}

void UITeamSlot::DelMember() {
    // Changes the team data only; the slot's own widgets are left to OnTeamChanged.
    UserManager::DelTeamMember(m_teamWatching, m_slotIndex);
}

void UITeamSlot::OnClickIcon() {
    if (const int characterId = unitKey().characterID; characterId > 0)
        UIUnitDetailInfo::OpenUserUnit(characterId);
}

void UITeamSlot::SetEditing(bool editing) {
    GameObjectExtensions::SafeSetActive(m_objEditing, editing);
}

void UITeamSlot::SetActive(bool active) {
    GameObjectExtensions::SafeSetActive(m_objActive, active);
}

void UITeamSlot::ShowIsEmpty(bool show) {
    GameObjectExtensions::SafeSetActive(m_objEmptyRoot, show);
}

void UITeamSlot::OnBeginDrag(const PointerEvent& eventData) {
    // A slot that was given no drag parent cannot be dragged, and all three drag handlers stay
    // silent.
    if (m_trDragParent) onBeginDrag.Call(*this, eventData);
}

void UITeamSlot::OnDrag(const PointerEvent& eventData) {
    // Also needs a figure from AttachDragUI, as there is nothing to move before that.
    if (!m_trDragParent || !m_uiTempDrag) return;
    // The figure handles the event first, so listeners are called after it has reacted to the
    // pointer.
    m_uiTempDrag->OnDrag(eventData);
    onDrag.Call(*this, eventData);
}

void UITeamSlot::OnEndDrag(const PointerEvent& eventData) {
    if (m_trDragParent) onEndDrag.Call(*this, eventData);
}

void UITeamSlot::AttachDragUI(const Ref<IUnitInstanceUI>& figure) {
    if (!figure) return;
    m_uiTempDrag = figure;
    figure->transform().object().SetParent(traDragParent().object());
    // Set after the change of parent, so that the new parent cannot shift the result. A slot at
    // height 100 puts the figure at 95.
    figure->transform().SetPosition(transform().position() + kLiftedFigureOffset);
}

// Optional, because only bars with m_bUseDamageMeter show shares. OnDestroy removes both hooks.
void UITeamSlot::UseDamageMeter() {
    DamageMeter::onContribution.Add({this, &UITeamSlot::OnDamageMeterContribution});
    DamageMeterManager::onClear.Add({this, &UITeamSlot::OnClearMeters});
}

Color UITeamSlot::GetDamageMeterColor(float fContribution) {
    // From dark grey up to white at a quarter of all damage, then from pink to red at three quarters.
    if (fContribution < 0.25f) {
        // A share of 0.1 gives 0.58, and the value nears 1.0, which is white, as the share nears
        // 0.25.
        const float grey = 0.3f + 2.8f * fContribution;
        return {grey, grey, grey};
    }
    // Green and blue fall together: about 0.67 at a share of 0.25, 0.33 at 0.5 and 0 at 0.75,
    // which is pure red.
    const float pale = 1.0f - 1.3333334f * fContribution;
    return {1.0f, pale, pale};
}

void UITeamSlot::OnStart() {
    Team::onChanged.Add({this, &UITeamSlot::OnTeamChanged});
    UIDamageRank::isShowMeter.Subscribe({this, &UITeamSlot::OnShowDamageMeter}, true);
    OnClearMeters();
    // The team may have changed while a slot that was built hidden waited to start.
    if (m_teamWatching) OnTeamChanged(m_teamWatching);
}

// These events are static and outlive the slot, so each hook has to go, or a later event would
// reach a destroyed object.
void UITeamSlot::OnDestroy() {
    Team::onChanged.Delete({this, &UITeamSlot::OnTeamChanged});
    UIDamageRank::isShowMeter.Unsubscribe({this, &UITeamSlot::OnShowDamageMeter});
    DamageMeter::onContribution.Delete({this, &UITeamSlot::OnDamageMeterContribution});
    DamageMeterManager::onClear.Delete({this, &UITeamSlot::OnClearMeters});
}

void UITeamSlot::OnTeamChanged(const std::shared_ptr<Team>& team) {
    // The event is shared by all teams, so other teams are ignored by comparing the pointers.
    if (team == m_teamWatching) SetCharacter(UserManager::GetUserUnit(unitKey().characterID));
}

void UITeamSlot::OnDamageMeterContribution(const std::shared_ptr<DamageMeter>& meter) {
    // Every slot hears every meter and picks its own by the character ID it shows.
    if (meter->unitID() != m_iCharID || !m_txtDamageContribution) return;
    const float share = meter->contribution();
    // A character without damage gets no text rather than a zero.
    if (share <= 0.0f) return OnClearMeters();
    m_txtDamageContribution->SetText(Format("({0:.##%})", share));
    m_txtDamageContribution->SetColor(GetDamageMeterColor(share));
}

void UITeamSlot::OnClearMeters() {
    if (m_txtDamageContribution) m_txtDamageContribution->SetText({});
}

void UITeamSlot::OnShowDamageMeter(bool show) {
    // Switches only the label. The text is still updated while hidden, so it is current when shown
    // again.
    ComponentExtensions::SafeSetActive(m_txtDamageContribution, show);
}

} // namespace halvek
