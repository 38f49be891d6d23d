/*
 * Keeps one figure per unit in a map by unit key and moves units between the floor and the team
 * bar. A fill runs from OnLoadComplete through SetTeam, which clears the floor, to AddUserUnits of
 * the subclass. A drag from a slot creates a figure at its start, marks the slot it would reach on
 * the way, and is settled at its end. A drag from the floor uses the OnRoomUnit handlers. When the
 * watched team changes, the members' figures are removed and the subclass adds its units again.
 */
#include "ui/room/ui_unit_room.h"

#include "engine/math/random.h"
#include "engine/scene/instantiate.h"
#include "foundation/util/rect_extensions.h"
#include "game/data/profile/user_manager.h"
#include "game/data/units/team.h"
#include "game/data/units/unit_hero.h"
#include "game/data/units/unit_instance.h"
#include "game/stage/flow/game_scene.h"

#include <algorithm>

namespace halvek {

template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::Describe(Fields<UIUnitRoom>& fields) {
    fields.template Base<UIUnitRoomBase>();
    HALVEK_FIELDS(fields, m_prefabInstanceUI, m_uiTeam, m_rectTrUnitArea, m_rectTrDragArea);
}

template <class TFigure, class TUnit>
Ref<TFigure> UIUnitRoom<TFigure, TUnit>::GetUnitUI(const UnitPtr& unit) const {
    return unit ? m_dicInstances.Get(unit->GetKey()) : nullptr;
}

template <class TFigure, class TUnit>
Transform& UIUnitRoom<TFigure, TUnit>::trUnitParent() const {
    return m_rectTrUnitArea ? *m_rectTrUnitArea : transform();
}

template <class TFigure, class TUnit>
Vector2 UIUnitRoom<TFigure, TUnit>::randomUnitPosition() const {
    // Without a floor area there is nothing to choose from, so the point is always the room's own
    // position.
    if (!m_rectTrUnitArea) return Vector2(trUnitParent().position());
    const Rect area = RectExtensions::GetWorldRect(m_rectTrUnitArea);
    return {Random::Range(area.xMin(), area.xMax()), Random::Range(area.yMin(), area.yMax())};
}

template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::SetTeam(std::shared_ptr<Team> team) {
    m_teamWatching = std::move(team);
    if (m_uiTeam) m_uiTeam->SetTeam(m_teamWatching);
    // The old figures go first, since CreateUnitUI would otherwise return them for units with the
    // same key.
    ClearUnitUIs();
    AddUserUnits();
}

template <class TFigure, class TUnit>
Ref<UITeamSlot> UIUnitRoom<TFigure, TUnit>::GetDropSlot(const Ref<IUnitInstanceUI>& figure) const {
    if (!figure || !m_uiTeam) return nullptr;
    const Rect bounds = figure->worldBoundBox();
    Ref<UITeamSlot> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<UITeamSlot>& slot : m_uiTeam->slots()) {
        const float distance = glm::length(slot->transform().position() - figure->transform().position());
        // Both tests must pass: a slot 5 away that the figure does not overlap loses to an
        // overlapped one 20 away, which in turn beats an overlapped one 30 away.
        if (distance < nearestDistance && slot->CheckDropPoint(bounds)) {
            nearest = slot;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Calling this again for a unit on the floor makes no second figure, as CreateUnitUI returns the
// known one and it is stored under the same key.
template <class TFigure, class TUnit>
Ref<TFigure> UIUnitRoom<TFigure, TUnit>::AddUnitUI(const UnitPtr& unit) {
    const Ref<TFigure> figure = CreateUnitUI(unit);
    if (figure) AddUnitUI(*figure);
    return figure;
}

template <class TFigure, class TUnit>
bool UIUnitRoom<TFigure, TUnit>::DelUnitUI(const UnitPtr& unit) {
    if (!unit) return false;
    // The figure is found through the map, so it has to be destroyed before its key is erased.
    if (const Ref<TFigure> figure = GetUnitUI(unit)) figure->object().Destroy();
    return m_dicInstances.erase(unit->GetKey());
}

template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::OnLoadComplete() {
    SetTeam(UserManager::teamNormal());
}

template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::OnCreate() {
    UIUnitRoomBase::OnCreate();
    // Slot drags are handled from creation on, but the team is set only after OnStart.
    // OnTeamSlotEndDrag can therefore run while no team is watched.
    _subscriptions.Add(UITeamSlot::onBeginDrag, {this, &UIUnitRoom::OnTeamSlotBeginDrag});
    _subscriptions.Add(UITeamSlot::onDrag, {this, &UIUnitRoom::OnTeamSlotDrag});
    _subscriptions.Add(UITeamSlot::onEndDrag, {this, &UIUnitRoom::OnTeamSlotEndDrag});
}

template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::OnStart() {
    _subscriptions.Add(Team::onChanged, {this, &UIUnitRoom::OnTeamChanged});
    _subscriptions.Add(GameScene::onStartGame, {this, &UIUnitRoom::OnLoadComplete});
    // A restore replaces every unit that the figures show.
    _subscriptions.Add(UserManager::onLoadComplete, {this, &UIUnitRoom::RefillIfStarted});
    // Covers a room that starts when the game is already running and onStartGame may have been
    // raised before it subscribed.
    RefillIfStarted();
}

template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::OnDestroy() {
    UIUnitRoomBase::OnDestroy();
    _subscriptions.Clear();
}

template <class TFigure, class TUnit>
bool UIUnitRoom<TFigure, TUnit>::IsTeamMember(const UnitPtr& unit) const {
    return m_teamWatching && m_teamWatching->IsMember(unit);
}

// Sorts from high to low and makes each figure the last sibling in turn. Heights 5, -3 and 2 are
// handled as 5, 2, -3, so the one at -3 ends up last. Equal heights keep their order in the map.
template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::SortUnits() {
    std::vector<Ref<TFigure>> figures = m_dicInstances.Values();
    std::ranges::stable_sort(figures, std::greater(), [](const Ref<TFigure>& figure) {
        return figure->transform().localPosition().y;
    });
    for (const Ref<TFigure>& figure : figures) figure->object().SetAsLastSibling();
}

template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::ShowTeamSlotIsEmpty(bool show) {
    if (!m_uiTeam) return;
    for (const Ref<UITeamSlot>& slot : m_uiTeam->slots()) slot->ShowIsEmpty(show);
}

template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::SetDragActiveSlot(const Ref<UITeamSlot>& slot) {
    // Drags call this at every step, so an unchanged slot is not switched again.
    if (slot == m_uiDropActiveSlot) return;
    if (m_uiDropActiveSlot) m_uiDropActiveSlot->SetActive(false);
    m_uiDropActiveSlot = slot;
    if (slot) slot->SetActive(true);
}

template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::OnRoomUnitDrag(FigureBase& figure, const PointerEvent&) {
    SetDragActiveSlot(GetDropSlot(figure));
}

template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::OnRoomUnitEndDrag(FigureBase& figure, const PointerEvent&) {
    SetDragActiveSlot(nullptr);
    const Ref<UITeamSlot> slot = GetDropSlot(figure);
    // A drop that AddTeamMember turns down is treated like one beside the slots and ends on the
    // floor.
    if (slot && UserManager::AddTeamMember(m_teamWatching, slot->slotIndex(), figure.unit())) {
        // When it leaves the team it comes back to where it was picked up.
        figure.unit()->SetPosition(figure.unit()->positionPrev());
    } else {
        DropToFloor(figure);
    }
    // Comes after both branches, because each of them may still change the unit's position.
    UserManager::SavePosition(*figure.unit());
}

/// A figure can be carried up to the team bar, but left there it would cover the buttons beside the slots.
template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::DropToFloor(FigureBase& figure) {
    if (!m_rectTrUnitArea) return;
    Vector3 place = figure.transform().position();
    // Limits only the upper edge: with the top of the floor at 40, a figure dropped at 55 comes
    // down to 40 and one at 25 stays.
    place.y = std::min(place.y, RectExtensions::GetWorldRect(m_rectTrUnitArea).yMax());
    figure.transform().SetPosition(place);
    // The drag has already stored the higher place in the unit, so the corrected one has to be
    // written over it.
    figure.SavePosition();
}

template <class TFigure, class TUnit>
Ref<TFigure> UIUnitRoom<TFigure, TUnit>::CreateUnitUI(const UnitPtr& unit) {
    if (!unit || !m_prefabInstanceUI) return nullptr;
    if (const Ref<TFigure> known = GetUnitUI(unit)) return known;
    const Ref<TFigure> figure = Instantiate(*m_prefabInstanceUI, trUnitParent().object());
    // Init moves the figure to the unit's stored position, which AddUnitUI then checks against the
    // floor.
    figure->Init(unit, m_rectTrDragArea);
    return figure;
}

template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::AddUnitUI(TFigure& figure) {
    if (!figure.unit()) return;
    const Vector2 place(figure.transform().position());
    // A stored position off the floor is replaced by a random one, which is also written to the
    // unit so that both agree. Without a floor area any position is accepted.
    if (m_rectTrUnitArea && !RectExtensions::GetWorldRect(m_rectTrUnitArea).Contains(place)) {
        figure.transform().SetPosition({randomUnitPosition(), 0.0f});
        figure.SavePosition();
    }
    figure.object().SetParent(trUnitParent().object());
    m_dicInstances.insert_or_assign(figure.unit()->GetKey(), figure);
}

// Destroys the objects as well as emptying the map; clearing the map alone would drop just the
// references to them.
template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::ClearUnitUIs() {
    for (const auto& [key, figure] : m_dicInstances) {
        if (figure) figure->object().Destroy();
    }
    m_dicInstances.clear();
}

template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::RefillIfStarted() {
    // Before the scene is initialized this does nothing, and the onStartGame subscription does the
    // first fill.
    if (GameScene::isInitialized()) OnLoadComplete();
}

template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::OnTeamChanged(const std::shared_ptr<Team>& team) {
    if (team != m_teamWatching) return;
    for (int index = 0; index < std::ssize(team->members()); ++index) {
        // A member of the other kind becomes null in the cast, and DelUnitUI ignores null.
        DelUnitUI(std::dynamic_pointer_cast<TUnit>(team->GetMemberUnit(index)));
    }
    // Gives units that have just left the team their figures back.
    AddUserUnits();
}

template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::OnTeamSlotBeginDrag(UITeamSlot& slot, const PointerEvent&) {
    m_uiDropActiveSlot = nullptr;
    // For a member of the other kind the cast gives null, and so does CreateUnitUI. A new figure
    // is not in the map yet; it gets there only if the drag ends on the floor.
    slot.AttachDragUI(CreateUnitUI(std::dynamic_pointer_cast<TUnit>(slot.unit())));
}

template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::OnTeamSlotDrag(UITeamSlot& slot, const PointerEvent&) {
    const Ref<UITeamSlot> target = GetDropSlot(slot.uiDraggingMember());
    // The slot that the member came from is not marked, since a drop there changes nothing in the
    // team.
    SetDragActiveSlot(target == &slot ? nullptr : target);
}

template <class TFigure, class TUnit>
void UIUnitRoom<TFigure, TUnit>::OnTeamSlotEndDrag(UITeamSlot& slot, const PointerEvent&) {
    SetDragActiveSlot(nullptr);
    const Ref<TFigure> figure = slot.uiDraggingMember().template As<TFigure>();
    // A figure of the other kind fails the cast and stays attached to the slot, which is why
    // detaching has to wait for this check.
    if (!figure) return;
    slot.DetachDragUI();

    const Ref<UITeamSlot> target = GetDropSlot(figure);
    if (!target) {
        // Stored before the member is removed. If the removal leads to OnTeamChanged, the refill
        // finds this figure by its key instead of creating a second one.
        AddUnitUI(*figure);
        figure->PlayEffect(UNIT_EFFECT_TYPE::NEW);
        UserManager::SavePosition(*figure->unit());
        slot.DelMember();
        return;
    }
    // The slot's team, since a room that has never been shown watches none yet.
    if (target != &slot) UserManager::AddTeamMember(slot.team(), target->slotIndex(), figure->unit());
    // On a slot, be it another or its own, the figure has served its purpose, as members are not
    // shown on the floor.
    figure->object().Destroy();
}

// The pairs must match the extern declarations in the header.
template class UIUnitRoom<UIUnitInstance, UnitInstance>;
template class UIUnitRoom<UIUnitHero, UnitHero>;

} // namespace halvek
