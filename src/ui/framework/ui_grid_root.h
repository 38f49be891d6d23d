#pragma once

#include "engine/widgets/rect_transform.h"

namespace halvek {

class GridLayout;
class ScrollView;

/// Makes, finds and removes the items of a list, from a hidden template that is the container's first child.
/// An object may carry several, one for each kind of item.
class UIGridRoot : public Component {
public:
    static void Describe(Fields<UIGridRoot>& fields);

    const Ref<Transform>& transformRoot() const { return m_transGridRoot; }
    const Ref<RectTransform>& rectTransformRoot() const { return m_rectTransGridRoot; }
    const Ref<GridLayout>& gridLayout() const { return m_gridLayout; }
    int itemCount() const;

    void InitGrid();

    /// Copies the first template on this object that has a component of `type`; a null type takes any.
    Ref<Object> CreateItem(const TypeInfo* type, bool bIncludeAllChildren = false);

    template <class T>
    Ref<T> CreateItem(bool bIncludeAllChildren = false) {
        const Ref<Object> item = CreateItem(&TypeOf<T>(), bIncludeAllChildren);
        if (!item) return nullptr;
        const Ref<T> found =
            bIncludeAllChildren ? item->GetComponentInChildren<T>() : item->GetComponent<T>();
        if (!found) Discard(*item);
        return found;
    }

    template <class T>
    Ref<T> GetItem(int iIndex) const {
        const Ref<Object> item = ItemAt(iIndex);
        return item ? item->GetComponent<T>() : nullptr;
    }

    void DeleteItem(int iIndex);
    void ClearItems();
    /// Scrolls to the bottom, or to the left end.
    void ResetScrollPosition();

protected:
    void OnCreate() override { InitGrid(); }

private:
    static void Discard(Object& item);
    Ref<Object> ItemAt(int index) const;
    Ref<Object> CopyTemplate();

    Ref<ScrollView> m_scrollRect;
    Ref<Object> m_objGridItem;
    Ref<Transform> m_transGridRoot;
    Ref<RectTransform> m_rectTransGridRoot;
    Ref<GridLayout> m_gridLayout;
};

} // namespace halvek
