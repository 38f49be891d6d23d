#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/block_store.h"
#include "engine/core/cached_cast.h"
#include "engine/core/ref.h"
#include "engine/core/scene_allocator.h"
#include "engine/reflect/json.h"
#include "engine/reflect/type.h"
#include "engine/scene/render_layer.h"

namespace halvek {

class Component;
class Transform;

/// Which placement an object keeps when it gets another parent.
enum class Keep { World, Local };

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// The kinds of component that painting looks for. An object notes which of its components have them, so
/// that a walk of the tree need not fetch the rest only to learn their kind.
enum PaintRole : std::uint8_t { kPaintsNothing = 0, kRendererRole = 1, kWidgetRole = 2 };

/// The parts that an object owns, in the scene's store like the parts themselves.
template <class T>
using OwnedList = std::vector<std::unique_ptr<T>, SceneAllocator<std::unique_ptr<T>>>;

/// Walks owned values as plain references. Adding to or removing from the list ends the walk's validity.
template <class T>
class OwnedRange {
public:
    using List = OwnedList<T>;

    struct Iterator {
        typename List::const_iterator at;
        T& operator*() const { return **at; }
        void operator++() { ++at; }
        bool operator==(const Iterator&) const = default;
    };

    explicit OwnedRange(const List& list) : _list(list) {}
    Iterator begin() const { return {_list.begin()}; }
    Iterator end() const { return {_list.end()}; }
    int size() const { return static_cast<int>(_list.size()); }
    bool empty() const { return _list.empty(); }
    T& operator[](int index) const { return *_list.at(index); }

private:
    const List& _list;
};

/// A node of the scene: a name, a transform, components and ordered children. It is owned by its parent or
/// by the scene, and everyone else holds a `Ref`.
class Object final : public Tracked {
public:
    /// A new active object; it has a plain `Transform` unless another kind is given.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    static Ref<Object> Create(std::string name, Ref<Object> parent, const TypeInfo& transformType);

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    /// From shared pages, so that a scene's parts lie together; see `BlockStore`.
    static void* operator new(std::size_t size) { return BlockStore::ForScene().Allocate(size); }
    static void operator delete(void* object, std::size_t size) { BlockStore::ForScene().Free(object, size); }
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* object, std::align_val_t align) { ::operator delete(object, align); }

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Canvas/Dashboard/Summon".
    std::string Path() const;

    Transform& transform() const { return *_transform; }

    RenderLayer layer() const { return _layer; }
    void SetLayer(RenderLayer layer) { _layer = layer; }
    void SetLayerRecursively(RenderLayer layer);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Runs the creation, enable or disable callbacks of the whole tree before it returns.
    void SetActive(bool active);

    /// Null at the top of the scene.
    Object* parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    OwnedRange<Object> children() const { return OwnedRange<Object>(Children()); }
    /// The children as a list that stays safe to walk while they are moved or removed.
    std::vector<Ref<Object>> CopyChildren() const;
    /// Becomes the last child of `parent`, or of the scene when that is empty.
    void SetParent(Ref<Object> parent, Keep keep = Keep::World);
    /// True for the object itself too.
    bool IsUnder(const Object& ancestor) const;

    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The child at a path such as "Frame/Title", active or not; ".." is the parent.
    Ref<Object> Find(std::string_view path) const;
    /// The nearest descendant of that name, active or not.
    Ref<Object> FindDescendant(std::string_view name) const;

    /// On an active object the component is created and enabled before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);

    /// The transform comes first.
    OwnedRange<Component> components() const { return OwnedRange<Component>(_components); }

    /// Searches find derived classes and interfaces too.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = CachedCast<T>(*component)) return found;
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    /// Calls `visit(T&)` in component order, without allocating; those added meanwhile are visited too.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (T* found = CachedCast<T>(*_components[i])) visit(*found);
        }
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        ForEachComponent<T>([&](T& component) { found.push_back(component); });
        return found;
    }

    /// The object itself is searched first, active or not.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        if (const Ref<T> own = GetComponent<T>()) return own;
        for (const auto& child : Children()) {
            if (search == Search::Active && !child->_activeSelf) continue;
            if (const Ref<T> found = child->template GetComponentInChildren<T>(search)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        Collect(found, search);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Object* object = this; object; object = object->parent()) {
            if (const Ref<T> found = object->GetComponent<T>()) return found;
        }
        return {};
    }

    /// Calls the action of that name on every component that describes one.
    void SendMessage(std::string_view action, const Json& argument = {});

    /// Destroys the object and its children at the end of the frame; until then all go on working.
    void Destroy();
    /// Whether `Destroy` was called on it.
    bool isDoomed() const { return _doomed; }

    /// Lets a top-level object outlive the loading of another scene.
    void KeepAcrossScenes() { _keptAcrossScenes = true; }

private:
    friend class Component;
    friend class PaintWalk;
    friend class Scene;

    Object(std::string name, const TypeInfo& transformType);

    template <class T>
    void Collect(std::vector<Ref<T>>& found, Search search) const {
        ForEachComponent<T>([&](T& component) { found.push_back(component); });
        for (const auto& child : Children()) {
            if (search == Search::All || child->_activeSelf) child->Collect(found, search);
        }
    }

    Component& Attach(const TypeInfo& type);
    static std::uint8_t PaintRoleOf(const Component& component);

    void Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Release();
    /// Takes the object from its parent but leaves an empty place there, closed before the list is read.
    std::unique_ptr<Object> Extract();
    /// Where the object stands in its parent's list, empty places counted.
    std::size_t Slot() const;
    /// The children without empty places. Closing them only when the list is read spares a long list of
    /// pooled clones from shifting once for every clone that leaves it. Closing changes nothing that a
    /// reader sees, so a const reader may do it.
    const OwnedList<Object>& Children() const {
        if (_gaps > 0) const_cast<Object&>(*this).CloseGaps();
        return _children;
    }
    void CloseGaps();
    /// Sets the child's bit of `_firstChildrenActive`, if it has one, as its byte of `_childrenActive`.
    void NoteChildActive(std::size_t slot, bool active) {
        _childrenActive[slot] = active;
        if (slot < kActiveBits) {
            const std::uint64_t bit = std::uint64_t{1} << slot;
            _firstChildrenActive = active ? _firstChildrenActive | bit : _firstChildrenActive & ~bit;
        }
    }
    /// Reads the bits of `_firstChildrenActive` again from `_childrenActive`, from the place `from` on.
    void RefreshChildrenActive(std::size_t from);
    /// Whether its line of parents reaches one of the scene's hidden roots.
    bool IsInScene() const;
    void NotifyParentOfChange() const;
    void NotifyOfChildrenChange() const;

    void RefreshActive();
    void MarkActive(bool active, std::vector<Component*>& changed);
    void Finish();
    void Expire();

    // In three whole cache lines of the scene's store, for the painting walk (`PaintWalk`), which mostly
    // waits on memory: the first holds all it reads of an object without children, the second what it reads
    // of the children, and the third what it never reads.
    std::uint32_t _gaps = 0;
    RenderLayer _layer = RenderLayer::Default;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    /// Whether `_children` holds anything, empty places included.
    bool _hasChildrenWithGaps = false;
    Transform* _transform = nullptr;
    /// A bit for each of the first components that is a renderer or a widget. The last bit stands for all
    /// components from `kNotedSlots` on, which are asked only when it is set.
    static constexpr std::size_t kNotedSlots = 31;
    static constexpr std::uint32_t kPastNotedSlots = std::uint32_t{1} << kNotedSlots;
    std::uint32_t _rendererSlots = 0;
    std::uint32_t _widgetSlots = 0;
    /// The components at the two lowest noted slots of either kind, or null; components are never taken
    /// away, so they stay the first two.
    static constexpr int kKeptPainters = 2;
    std::array<Component*, kKeptPainters> _painters{};
    /// The first `kActiveBits` bytes of `_childrenActive` as bits, the first place lowest.
    static constexpr std::size_t kActiveBits = 64;
    std::uint64_t _firstChildrenActive = 0;

    /// May hold empty places, as `_gaps` counts; the first of them is at `_firstGap`.
    OwnedList<Object> _children;
    /// The `_activeSelf` of each child, kept beside `_children`, empty places and all; an empty place is 0.
    std::vector<std::uint8_t, SceneAllocator<std::uint8_t>> _childrenActive;
    /// Top-level objects hang under one of the scene's hidden roots.
    Object* _parent = nullptr;
    std::uint32_t _firstGap = 0;
    /// Where it last stood in its parent's list: a hint, checked before it is trusted and put right if wrong.
    mutable std::uint32_t _slot = 0;

    /// The destructor takes the children and then the components before the name goes, as they may still
    /// ask for it as they go.
    OwnedList<Component> _components;
    std::string _name;
    bool _doomed = false;
    bool _keptAcrossScenes = false;
};

} // namespace halvek
