/*
 * Builds one row for each dungeon in the table and shows the player's keys above them. The rows
 * need the user's data, so they are built once loading is complete, and again after each later
 * load. The key labels follow observed values by themselves and need no rebuild.
 */
#include "ui/dungeon/ui_dow_dungeon.h"

#include "engine/core/format.h"
#include "foundation/util/number_extensions.h"
#include "framework/core/child_maker.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/dungeon/dungeon_manager.h"
#include "game/stage/flow/game_scene.h"
#include "ui/common/optional_widgets.h"
#include "ui/dungeon/ui_dow_dungeon_item.h"

namespace halvek {

void UIDowDungeon::Describe(Fields<UIDowDungeon>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_objItemRoot, m_prefabItem, m_txtKey, m_txtKeyCooltime, m_txtSpecialKey);
}

void UIDowDungeon::Open(EventEx::On<> onClose) {
    // When locked, `onClose` is dropped without being called.
    if (DungeonManager::isDungeonOpen().Value()) UIPopupBase::Open(std::move(onClose));
}

void UIDowDungeon::Initialize() {
    if (!m_makerItem) return;
    // The old rows go first, or a second load would list every dungeon twice.
    m_makerItem->ClearChildren();

    std::vector<Ref<UIDowDungeonItem>> items;
    for (const auto& [id, dungeon] : HalvekDungeonList::Table()) {
        items.push_back(m_makerItem->CreateChild<UIDowDungeonItem>());
        items.back()->InitDungeonList(*dungeon);
    }
    // Only now, so that the closed ones move behind all the others.
    for (const Ref<UIDowDungeonItem>& item : items) item->InitListItems();
}

void UIDowDungeon::OnCreate() {
    UIPopupGlobal::OnCreate();
    CloseSilently();
    // The maker must exist before `Initialize` runs, which returns early without it.
    m_makerItem = ChildMaker::CreateChildMaker(m_objItemRoot, m_prefabItem);
    DungeonManager::dungeonKey().AddObserver({this, &UIDowDungeon::OnKey}, true);
    DungeonManager::dungeonKeyCoolRemain().AddObserver({this, &UIDowDungeon::OnKeyCooltime}, true);
    DungeonManager::dungeonSpecialKey().AddObserver({this, &UIDowDungeon::OnSpecialKey}, true);
    GameScene::onEnterDungeon.Add({this, &UIDowDungeon::Close});
    UserManager::onLoadComplete.Add({this, &UIDowDungeon::Initialize});
    // If the data was loaded before this popup was created, the event has already passed, so the
    // list is built now.
    if (UserManager::isLoadCompleted()) Initialize();
}

void UIDowDungeon::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    DungeonManager::dungeonKey().DelObserver({this, &UIDowDungeon::OnKey});
    DungeonManager::dungeonKeyCoolRemain().DelObserver({this, &UIDowDungeon::OnKeyCooltime});
    DungeonManager::dungeonSpecialKey().DelObserver({this, &UIDowDungeon::OnSpecialKey});
    GameScene::onEnterDungeon.Delete({this, &UIDowDungeon::Close});
    UserManager::onLoadComplete.Delete({this, &UIDowDungeon::Initialize});
}

void UIDowDungeon::OnKey(const ObEncInt& keys) {
    Show::Text(m_txtKey, Format("{0}/{1}", keys.Value(), DungeonManager::DUNGEON_KEY_MAX));
}

// At zero or below the label is emptied, brackets included.
void UIDowDungeon::OnKeyCooltime(const ObInt& seconds) {
    const int left = seconds.Value();
    Show::Text(m_txtKeyCooltime, left > 0 ? Format("({0})", IntExtensions::RemainSecondsToString(left)) : "");
}

// Special keys are shown without a maximum, unlike the plain ones.
void UIDowDungeon::OnSpecialKey(const ObEncInt& keys) {
    Show::Text(m_txtSpecialKey, std::to_string(keys.Value()));
}

} // namespace halvek
