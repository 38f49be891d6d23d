/*
 * Keeps the scene's tree: ownership, sibling order, active state and the end of an object's life.
 * `SetParent` moves an object by `Release` and `Adopt`; a release leaves a null place in the
 * parent's list, which `CloseGaps` closes later, and `_childrenActive` and its bits have to keep
 * the same places. `RefreshActive` marks the whole changed tree before it runs a callback, since
 * callbacks may change the tree again. The end takes two steps: `Finish` runs the last callbacks
 * and `Expire` ends the lifetimes.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <typeinfo>

#include "engine/scene/scene.h"

namespace halvek {
namespace {

/// The components whose objects have just changed state. Changes nest, so each takes the end of the stack.
constinit std::vector<Component*> s_changedComponents;

/// Moves an element to another place, shifting those between by one.
template <class List>
void Move(List& list, int from, int to) {
    const auto first = list.begin();
    if (from < to) {
        // Moving 0 to 2 in [a b c d] rotates the first three places left by one: [b c a d].
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        // Moving 2 to 0 in [a b c d] rotates them right by one: [c a b d].
        std::rotate(first + to, first + from, first + from + 1);
    }
}

} // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    return Create(std::move(name), parent, TypeOf<Transform>());
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent, const TypeInfo& transformType) {
    std::unique_ptr<Object> owned(new Object(std::move(name), transformType));
    Object& object = *owned;
    (parent ? *parent : Scene::Root()).Adopt(std::move(owned));
    object._layer = object._parent->_layer;
    // Needs the parent, so it comes after `Adopt`. The object starts out inactive in the
    // hierarchy, and this is what first makes it active.
    object.RefreshActive();
    return object;
}

Object::Object(std::string name, const TypeInfo& transformType) : _name(std::move(name)) {
    if (!transformType.isTransform) throw std::logic_error(transformType.name + " is not a transform");
    _transform = &static_cast<Transform&>(Attach(transformType));
    _transform->_derivesPosition = typeid(*_transform) != typeid(Transform);
}

// Whole cache lines of the store, which the layout of the fields counts on.
static_assert(sizeof(Object) % 64 == 0, "an object is laid out in whole cache lines");

Object::~Object() {
    // The children first and then the components, while the name that they may ask for still stands.
    _children.clear();
    _components.clear();
}

std::string Object::Path() const {
    return parent() ? parent()->Path() + "/" + _name : _name;
}

void Object::SetLayerRecursively(RenderLayer layer) {
    _layer = layer;
    for (Object& child : children()) child.SetLayerRecursively(layer);
}

void Object::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // The parent's record is put right before `RefreshActive`, whose callbacks may read the list
    // or move this object.
    _parent->NoteChildActive(Slot(), active);
    NotifyParentOfChange();
    RefreshActive();
}

std::vector<Ref<Object>> Object::CopyChildren() const {
    std::vector<Ref<Object>> copy;
    copy.reserve(Children().size());
    for (Object& child : children()) copy.push_back(child);
    return copy;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    Object& adopter = parent ? *parent : Scene::Root();
    if (&adopter == _parent) return;
    // Checked before the release, so a refused move leaves the tree as it was. `IsUnder` counts
    // the object itself, which therefore cannot become its own parent.
    if (adopter.IsUnder(*this)) throw std::logic_error(Path() + " cannot be put under itself");

    if (keep == Keep::World) {
        // Read while the old parents are still above it, as the world placement depends on them.
        const Transform::WorldPlacement place = _transform->worldPlacement();
        adopter.Adopt(Release());
        _transform->SetPosition(place.position);
        _transform->SetRotation(place.rotation);
        _transform->SetWorldScale(place.scale);
    } else {
        adopter.Adopt(Release());
    }
    // Comes last, so that callbacks find the object in its final place.
    RefreshActive();
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

int Object::siblingIndex() const {
    // The index counts no empty places, so they are closed first.
    _parent->Children();
    return static_cast<int>(Slot());
}

void Object::SetSiblingIndex(int index) {
    const int from = siblingIndex();
    // With 4 children, 9 becomes 3 and -1 becomes 0.
    const int to = Clamp(index, 0, _parent->children().size() - 1);
    if (from == to) return;
    // Both lists must move alike. The `_slot` hints of the objects that shift are left stale here,
    // and `Slot` finds them again when asked.
    Move(_parent->_children, from, to);
    Move(_parent->_childrenActive, from, to);
    _parent->RefreshChildrenActive(static_cast<std::size_t>(std::min(from, to)));
    NotifyParentOfChange();
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(_parent->children().size() - 1);
}

Ref<Object> Object::Find(std::string_view path) const {
    // Takes one step and leaves the rest to the object it reaches: "Frame/Title" looks for a child
    // "Frame" and asks that for "Title".
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const auto follow = [&](Object* next) -> Ref<Object> {
        return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
    };
    // An empty step stays here, so an empty path gives the object itself and "a//b" means the same
    // as "a/b".
    if (step.empty() || step == ".") return follow(const_cast<Object*>(this));
    if (step == "..") return follow(parent());
    for (Object& child : children()) {
        if (child._name != step) continue;
        // Siblings may share a name, so a dead end under one goes on to the next.
        if (const Ref<Object> found = follow(&child)) return found;
    }
    return {};
}

Ref<Object> Object::FindDescendant(std::string_view name) const {
    // Breadth first: a whole level is queued before the next, so the nearest match wins, and the
    // earlier one at equal depth. The walk is by index because the queue grows under it.
    std::vector<const Object*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (Object& child : queue[i]->children()) {
            if (child._name == name) return child;
            queue.push_back(&child);
        }
    }
    return {};
}

Component& Object::AddComponent(const TypeInfo& type) {
    if (type.isTransform) throw std::logic_error("an object gets its transform when it is created");
    Component& component = Attach(type);
    // On an inactive object neither this nor the next call runs a callback; `RefreshActive` makes
    // both again once the object is shown.
    component.Create();
    component.SyncEnabled();
    return component;
}

void Object::SendMessage(std::string_view action, const Json& argument) {
    // The size is read anew each time, so a component that an action adds gets the message too.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        component.Guarded(
            [&] { component.typeInfo().Invoke(component.AsValue().address, action, argument); });
    }
}

void Object::Destroy() {
    // The flag is set before the call, so the object is handed to the scene once however often
    // this is called.
    if (!std::exchange(_doomed, true)) Scene::Doom(*this);
}

Component& Object::Attach(const TypeInfo& type) {
    if (!type.createComponent) throw std::logic_error(type.name + " cannot be added to an object");
    Component& component = *_components.emplace_back(type.createComponent());
    component._object = this;
    component._type = &type;
    // Those from the last noted slot on share its bit.
    const std::size_t slot = std::min(_components.size() - 1, kNotedSlots);
    // A renderer at index 3 sets bit 3, while those at 31 and 40 both set bit 31.
    if (component._paintRole & kRendererRole) _rendererSlots |= std::uint32_t{1} << slot;
    if (component._paintRole & kWidgetRole) _widgetSlots |= std::uint32_t{1} << slot;
    if (component._paintRole != kPaintsNothing && slot < kNotedSlots) {
        // Takes the first free place; when both are taken, a further painter is noted by its bit
        // alone.
        for (Component*& painter : _painters) {
            if (painter) continue;
            painter = &component;
            break;
        }
    }
    return component;
}

std::uint8_t Object::PaintRoleOf(const Component& component) {
    return component._paintRole;
}

void Object::Adopt(std::unique_ptr<Object> child) {
    Object& adopted = *_children.emplace_back(std::move(child));
    _hasChildrenWithGaps = true;
    // The byte has to exist before `NoteChildActive` writes to it.
    _childrenActive.push_back(0);
    NoteChildActive(_children.size() - 1, adopted._activeSelf);
    adopted._slot = static_cast<std::uint32_t>(_children.size() - 1);
    adopted._parent = this;
    // An adopter without a parent of its own, such as a hidden root, does not count as a transform
    // above.
    adopted._transform->_above = _parent ? _transform : nullptr;
    adopted._transform->NoteChange();
    adopted._transform->OnParentChanged();
    adopted.NotifyParentOfChange();
}

// With 8 places the fourth gap leaves the list alone (8 > 8 is false) and the fifth closes it (10
// > 8).
std::unique_ptr<Object> Object::Release() {
    Object& parent = *_parent;
    std::unique_ptr<Object> self = Extract();
    // Closed at once when they would be half the list, so that a list nobody reads stays small.
    if (parent._gaps * 2 > parent._children.size()) parent.CloseGaps();
    parent.NotifyOfChildrenChange();
    return self;
}

std::unique_ptr<Object> Object::Extract() {
    Object& parent = *_parent;
    const std::size_t slot = Slot();
    // The move leaves a null pointer behind, which is how `CloseGaps` knows an empty place.
    std::unique_ptr<Object> self = std::move(parent._children[slot]);
    parent.NoteChildActive(slot, false);
    const auto place = static_cast<std::uint32_t>(slot);
    // `CloseGaps` does not reset `_firstGap`, so the old value counts only while there are gaps.
    parent._firstGap = parent._gaps == 0 ? place : std::min(parent._firstGap, place);
    ++parent._gaps;
    _parent = nullptr;
    _transform->_above = nullptr;
    _transform->NoteChange();
    return self;
}

std::size_t Object::Slot() const {
    const auto& siblings = _parent->_children;
    if (_slot < siblings.size() && siblings[_slot].get() == this) return _slot;
    // A plain walk over the pointers, for a list that was reordered since.
    const std::size_t count = siblings.size();
    std::size_t index = 0;
    while (index < count && siblings[index].get() != this) ++index;
    _slot = static_cast<std::uint32_t>(index);
    return index;
}

void Object::CloseGaps() {
    // Places before the first gap stay. With [a, null, b, null, c] the walk starts at 1, puts b at
    // 1 and c at 2, and cuts the list to 3.
    std::size_t kept = _firstGap;
    for (std::size_t i = _firstGap; i < _children.size(); ++i) {
        if (!_children[i]) continue;
        // The hint, the byte and the pointer move together, so `Slot` finds a shifted child
        // without a search.
        _children[i]->_slot = static_cast<std::uint32_t>(kept);
        _childrenActive[kept] = _childrenActive[i];
        _children[kept++] = std::move(_children[i]);
    }
    _children.resize(kept);
    _childrenActive.resize(kept);
    RefreshChildrenActive(_firstGap);
    _hasChildrenWithGaps = kept > 0;
    _gaps = 0;
}

void Object::RefreshChildrenActive(std::size_t from) {
    // There are bits for the first 64 places only, and a shift by 64 or more would be undefined.
    if (from >= kActiveBits) return;
    // With `from` at 3 the mask is binary 111: bits 0 to 2 are kept, and the rest start at zero,
    // so places past the end of a shortened list are cleared too.
    std::uint64_t bits = _firstChildrenActive & ((std::uint64_t{1} << from) - 1);
    const std::size_t end = std::min(_childrenActive.size(), kActiveBits);
    for (std::size_t i = from; i < end; ++i) bits |= std::uint64_t{_childrenActive[i] != 0} << i;
    _firstChildrenActive = bits;
}

bool Object::IsInScene() const {
    // An object that is released and not yet adopted is its own top, which gives false.
    const Object* top = this;
    while (top->_parent) top = top->_parent;
    return top == &Scene::Root() || top == &Scene::Shelf();
}

void Object::NotifyParentOfChange() const {
    _parent->NotifyOfChildrenChange();
}

void Object::NotifyOfChildrenChange() const {
    _transform->OnChildrenChanged();
}

void Object::RefreshActive() {
    // Reads the parent without a check, so the object must have been adopted by now.
    const bool active = _activeSelf && _parent->_activeInHierarchy;
    if (active == _activeInHierarchy) return;

    std::vector<Component*>& changed = s_changedComponents;
    // A change made inside a callback appends past `end` and cuts back to its own start, so this
    // range stays intact. Entries are reached by index because the vector may move in memory.
    const std::size_t first = changed.size();
    MarkActive(active, changed);
    const std::size_t end = changed.size();
    if (active) {
        // Shown again by a disable callback: those not yet told have lost their routines all the same.
        for (std::size_t i = first; i < end; ++i) changed[i]->SetLive(false);
        for (std::size_t i = first; i < end; ++i) changed[i]->Create();
    } else {
        // Before any callback, which may well show the object again.
        for (std::size_t i = first; i < end; ++i) changed[i]->StopAllRoutines();
    }
    // Looks at the state as it is now and not at `active`, so a callback that switched the object
    // back is respected.
    for (std::size_t i = first; i < end; ++i) changed[i]->SyncEnabled();
    changed.resize(first);
}

void Object::MarkActive(bool active, std::vector<Component*>& changed) {
    _activeInHierarchy = active;
    for (Object& child : children()) {
        // A child that is itself switched off is inactive either way, so its branch is left out.
        // Children are marked first, which puts their components before the parent's in the list.
        if (child._activeSelf) child.MarkActive(active, changed);
    }
    for (Component& component : components()) changed.push_back(&component);
}

/// Runs the last callbacks of the tree, while every part of it can still be reached.
void Object::Finish() {
    // Listed on its own too, in case a later callback moves it out of the tree.
    Destroy();
    // By index, so a component that a last callback adds here is finished as well.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Finish();
    for (const Ref<Object>& child : CopyChildren()) {
        // A callback may have moved the child elsewhere, and then it does not end with this tree.
        if (child->_parent == this) child->Finish();
    }
}

void Object::Expire() {
    EndLifetime();
    for (Component& component : components()) {
        // What a last callback added to the tree goes without callbacks of its own.
        component.StopAllRoutines();
        // Taken off the scene's lists directly, since going through `SetLive` would call
        // `OnDisable`.
        Scene::Unlist(component);
        component.EndLifetime();
    }
    for (Object& child : children()) child.Expire();
}

} // namespace halvek
