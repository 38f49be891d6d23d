#pragma once

#include "engine/scene/instantiate.h"
#include "framework/core/cached_mono_behaviour.h"

namespace halvek {

/// Fills its object with clones of a template: the rows of a list. A clone is created (`OnCreate`) before it
/// is given its parent, so it is ready for use even under a hidden screen.
class ChildMaker : public CachedMonoBehaviour {
public:
    static void Describe(Fields<ChildMaker>& fields);

    /// Adds one to the object; empty when either is missing.
    static Ref<ChildMaker> CreateChildMaker(Ref<Object> argObject, Ref<Object> argPrefab);

    int childCount() const { return object().children().size(); }

    /// Empty without a template, or when the clone has no T.
    template <class T>
    Ref<T> CreateChild() {
        return m_prefabChild ? Instantiate(*m_prefabChild, object())->GetComponent<T>() : nullptr;
    }

    /// Clones this template instead of the maker's own.
    template <class T>
    Ref<T> CreateChild(const Ref<T>& argPrefab) {
        return argPrefab ? Instantiate(*argPrefab, object()) : nullptr;
    }

    /// Empty for an index out of range.
    template <class T>
    Ref<T> GetChild(int index) const {
        return index >= 0 && index < childCount() ? object().children()[index].GetComponent<T>() : nullptr;
    }

    /// `childCount` drops to 0 at once.
    void ClearChildren();

    void BackupPosition() { m_posBackup = transform().localPosition(); }
    void RestorePosition() { transform().SetLocalPosition(m_posBackup); }

private:
    Ref<Object> m_prefabChild;
    Vector3 m_posBackup;
};

} // namespace halvek
