#include "ui/framework/ui_grid_root.h"

#include "engine/scene/instantiate.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"

namespace halvek {

namespace {

bool CarriesComponent(const Object& object, const TypeInfo& type, bool orItsChildren) {
    for (const Component& component : object.components()) {
        if (component.typeInfo().IsA(type)) return true;
    }
    for (const Object& child : object.children()) {
        if (orItsChildren && CarriesComponent(child, type, true)) return true;
    }
    return false;
}

} // namespace

void UIGridRoot::Describe(Fields<UIGridRoot>& fields) {
    HALVEK_FIELDS(fields, m_scrollRect, m_objGridItem, m_transGridRoot, m_rectTransGridRoot, m_gridLayout);
}

int UIGridRoot::itemCount() const {
    return m_transGridRoot ? std::max(0, m_transGridRoot->object().children().size() - 1) : 0;
}

void UIGridRoot::InitGrid() {
    if (!m_transGridRoot && m_objGridItem) {
        m_transGridRoot = m_objGridItem->transform().parent();
        m_objGridItem->SetActive(false);
    }
    if (!m_transGridRoot) return;
    if (!m_rectTransGridRoot) m_rectTransGridRoot = m_transGridRoot.As<RectTransform>();
    if (!m_gridLayout) m_gridLayout = m_transGridRoot->GetComponent<GridLayout>();
}

Ref<Object> UIGridRoot::CreateItem(const TypeInfo* type, bool bIncludeAllChildren) {
    for (const Ref<UIGridRoot>& root : object().GetComponents<UIGridRoot>()) {
        const Ref<Object>& original = root->m_objGridItem;
        if (!type || (original && CarriesComponent(*original, *type, bIncludeAllChildren)))
            return root->CopyTemplate();
    }
    return nullptr;
}

void UIGridRoot::DeleteItem(int iIndex) {
    if (const Ref<Object> item = ItemAt(iIndex)) Discard(*item);
}

void UIGridRoot::ClearItems() {
    if (m_transGridRoot) {
        for (const Ref<Object>& child : m_transGridRoot->object().CopyChildren()) {
            if (child != m_objGridItem) Discard(*child);
        }
    }
    ResetScrollPosition();
}

void UIGridRoot::ResetScrollPosition() {
    if (!m_scrollRect) return;
    if (m_scrollRect->vertical()) m_scrollRect->SetVerticalNormalizedPosition(0.0f);
    if (m_scrollRect->horizontal()) m_scrollRect->SetHorizontalNormalizedPosition(0.0f);
}

// Destruction waits for the end of the frame, and the list must be right before that.
void UIGridRoot::Discard(Object& item) {
    item.SetParent({}, Keep::Local);
    item.Destroy();
}

Ref<Object> UIGridRoot::ItemAt(int index) const {
    if (index < 0 || index >= itemCount()) return nullptr;
    return m_transGridRoot->object().children()[index + 1];
}

Ref<Object> UIGridRoot::CopyTemplate() {
    if (!m_objGridItem) return nullptr;
    if (!m_transGridRoot) InitGrid();
    const Ref<Object> item = Instantiate(*m_objGridItem, m_transGridRoot->object());
    item->SetActive(true);
    return item;
}

} // namespace halvek
