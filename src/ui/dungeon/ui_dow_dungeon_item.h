#pragma once

#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "framework/localization/string_localizer.h"

namespace halvek {

class Button;
class ChildMaker;
class Image;
class Label;

class DungeonRecord;
struct HalvekDungeonList;

/// One dungeon of the list. On a day when it is closed it is covered, and moves to the end.
class UIDowDungeonItem : public Component {
public:
    static void Describe(Fields<UIDowDungeonItem>& fields);

    void InitDungeonList(const HalvekDungeonList& dungeon);
    /// Applies what depends on the day.
    void InitListItems();
    void OnClickEnter();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnDungeonRecord(DungeonRecord& record);
    void OnLanguage(StringLocalizer::LANGUAGE) { ShowOpenDays(); }
    void ListRewardIcons(const std::vector<std::string>& paths) const;
    void ShowOpenDays() const;
    void ShowRemainEntries(int entriesUsed) const;

    Ref<Label> m_txtName;
    Ref<Label> m_txtDesc;
    Ref<Label> m_txtEntryRemainCount;
    Ref<Label> m_txtEntryKey;
    Ref<Image> m_imgEntryKey;
    Ref<Object> m_objItemRoot;
    Ref<Object> m_prefabItem;
    Ref<ChildMaker> m_itemMaker;
    Ref<Button> m_btnEnter;
    Ref<Object> m_objLock;
    Ref<Label> m_txtOpenDay;
    int m_iDungeonListID = 0;
    int m_iMaxEntryCount = 0;
    std::vector<DayOfWeek> m_lstOpenDays;
};

} // namespace halvek
