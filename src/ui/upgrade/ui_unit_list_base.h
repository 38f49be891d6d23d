#pragma once

#include "framework/core/child_maker.h"
#include "game/data/tables/character_interfaces.h"

#include <algorithm>

namespace halvek {

/// Every row of a table of characters, in its order.
template <class Row>
std::vector<std::shared_ptr<ICharacter>> AllCharactersOf() {
    std::vector<std::shared_ptr<ICharacter>> rows;
    for (const auto& [id, row] : Row::Table()) rows.push_back(row);
    return rows;
}

/// Lists characters as rows of `TItem`, one row at a time so that a long list never stalls a frame. A list
/// that is hidden before it is full starts over when shown.
template <class TUnit, class TItem>
class UIUnitListBase : public Component {
public:
    using Characters = std::vector<std::shared_ptr<ICharacter>>;

    static void Describe(Fields<UIUnitListBase>& fields) {
        HALVEK_FIELDS(fields, m_objUnitItemRoot, m_uiUnitListItem);
    }

    void SetUnitList(Characters argCharacters) {
        StopList();
        m_units = SortUnits(std::move(argCharacters));
        ListUnits();
    }

    /// The rows added so far stay.
    void StopList() {
        if (!m_coUnitList) return;
        std::exchange(m_coUnitList, {}).Stop();
        m_units.reset();
    }

    void SortListItems(const Characters& argCharacters) {
        if (!makerUnitItem()) return;
        for (const auto& character : argCharacters) {
            if (const Ref<TItem> item = FindItem(character->Id())) item->object().SetAsLastSibling();
        }
    }

protected:
    virtual Characters SortUnits(Characters argCharacters) const {
        std::ranges::stable_sort(argCharacters, {}, &ICharacter::rank);
        return argCharacters;
    }

    virtual Ref<TItem> AddUnitItem(const std::shared_ptr<TUnit>& argUnit) { return AddItem(argUnit); }
    virtual Ref<TItem> AddUnitItem(const std::shared_ptr<ICharacter>& argCharacter) {
        return AddItem(argCharacter);
    }

    /// The whole sorted list, for as long as some of it is still to be added.
    std::optional<Characters> m_units;

private:
    static constexpr float kSecondsPerRow = 0.02f;

    void OnEnable() override { ListUnits(); }

    Ref<ChildMaker> makerUnitItem() {
        if (!m_makerUnitItem && m_uiUnitListItem) {
            m_makerUnitItem = ChildMaker::CreateChildMaker(m_objUnitItemRoot, m_uiUnitListItem->object());
        }
        return m_makerUnitItem;
    }

    void ListUnits() {
        if (m_units && object().activeInHierarchy()) m_coUnitList = StartRoutine(CoListUnits(*m_units));
    }

    Routine CoListUnits(Characters characters) {
        if (!makerUnitItem()) co_return;
        m_makerUnitItem->ClearChildren();
        for (const auto& character : characters) {
            AddUnitItem(character);
            co_yield WaitSeconds(kSecondsPerRow);
        }
        m_units.reset();
    }

    Ref<TItem> AddItem(const auto& shown) {
        const Ref<TItem> item = shown && makerUnitItem() ? m_makerUnitItem->CreateChild<TItem>() : nullptr;
        if (item) item->Initialize(shown);
        return item;
    }

    Ref<TItem> FindItem(int characterId) const {
        for (int i = 0; i < m_makerUnitItem->childCount(); ++i) {
            const Ref<TItem> item = m_makerUnitItem->GetChild<TItem>(i);
            if (item && item->characterID() == characterId) return item;
        }
        return {};
    }

    Ref<Object> m_objUnitItemRoot;
    Ref<TItem> m_uiUnitListItem;
    Ref<ChildMaker> m_makerUnitItem;
    RoutineHandle m_coUnitList;
};

} // namespace halvek
