/*
 * Builds the objects of an expanded description, then fills in their components. `CreateObjects`
 * walks the tree from parent to children, sets plain properties and queues the components;
 * `ReadFields` must follow it, because a reference may name an object that is created later in the
 * walk. While the queue is read, `_holder` tells `ReadReference` where relative paths start. What
 * fails inside `Guard` is reported, and the work goes on with the next key or component.
 */
#include "engine/resources/tree_builder.h"

#include "engine/core/errors.h"
#include "engine/resources/template_expansion.h"
#include "engine/resources/templates.h"
#include "engine/scene/object_path.h"
#include "engine/scene/scene.h"

namespace halvek {
namespace {

/// "TargetTracker#2" is the second component of that class.
const TypeInfo* ClassOfKey(std::string_view key) {
    return Types::Find(key.substr(0, key.find('#')));
}

// `Object::Create` needs the transform's type, so it is looked up before any component is added.
// The first key that names a transform class wins.
const TypeInfo& TransformTypeOf(const Json& node) {
    for (const auto& member : node.members()) {
        const TypeInfo* type = IsComponentKey(member.first) ? ClassOfKey(member.first) : nullptr;
        if (type && type->isTransform) return *type;
    }
    return TypeOf<Transform>();
}

// Counts only components of exactly this class. For "TargetTracker#2" `toSkip` starts at 1: the
// first match lowers it to 0 and the second is returned. Null if the class is unknown or there are
// too few.
Component* ComponentOfKey(const Object& object, const std::string& key) {
    const TypeInfo* type = ClassOfKey(key);
    const auto hash = key.find('#');
    int toSkip = hash == key.npos ? 0 : FromJson<int>(key.substr(hash + 1)) - 1;
    for (Component& component : object.components()) {
        if (&component.typeInfo() == type && toSkip-- == 0) return &component;
    }
    return nullptr;
}

Object& TemplateRoot(const std::string& path) {
    const Ref<Object> root = Templates::Load(path);
    if (!root) throw JsonError("there is no template \"" + path + "\"");
    return *root;
}

} // namespace

TreeBuilder::TreeBuilder(std::string source, Json description)
    : JsonReader(UnknownMembers::Refuse), _source(std::move(source)), _description(std::move(description)) {}

template <class Work>
void TreeBuilder::Guard(const Object& object, std::string_view key, Work work) const {
    try {
        work();
    } catch (...) {
        Errors::ReportCaught(_source + ": " + object.Path() + ": " + std::string(key));
    }
}

Object& TreeBuilder::CreateObjects(std::string name) {
    return CreateObject(std::move(name), _description, Scene::Shelf());
}

Object& TreeBuilder::CreateObject(std::string name, const Json& node, Object& parent) {
    Object& object = *Object::Create(std::move(name), parent, TransformTypeOf(node));
    for (const auto& [key, value] : node.members()) {
        // `SetProperty` would refuse this key; the children follow once the object has its own
        // components.
        if (key == "children") continue;
        Guard(object, key, [&] {
            IsComponentKey(key) ? AddComponent(object, key, value) : SetProperty(object, key, value);
        });
    }
    if (const Json* children = node.Find("children")) {
        for (const auto& [childName, child] : children->members()) CreateObject(childName, child, object);
    }
    return object;
}

void TreeBuilder::SetProperty(Object& object, const std::string& key, const Json& value) {
    Transform& transform = object.transform();
    if (key == "active") {
        object.SetActive(value.AsBool());
    } else if (key == "layer") {
        object.SetLayer(FromJson<RenderLayer>(value));
    } else if (key == "position") {
        transform.SetLocalPosition(FromJson<Vector3>(value));
    } else if (key == "rotation") {
        transform.SetLocalEulerAngles(FromJson<Vector3>(value));
    } else if (key == "scale") {
        Vector3 scale = value.IsNumber() ? Vector3(value.AsFloat()) : FromJson<Vector3>(value);
        // A number scales all axes alike, while [2, 3] becomes (2, 3, 1).
        if (value.IsArray() && value.items().size() == 2) scale.z = 1.0f;
        transform.SetLocalScale(scale);
    } else {
        throw JsonError("an object has no such field");
    }
}

void TreeBuilder::AddComponent(Object& object, const std::string& key, const Json& fields) {
    const TypeInfo* type = ClassOfKey(key);
    if (!type) throw JsonError("there is no such component");
    // The object was created with its transform, so the key of that class fills the existing one
    // instead of adding another.
    Component& component =
        type == &object.transform().typeInfo() ? object.transform() : object.AddComponent(*type);
    // The key and the fields point into `_description`, which must stay unchanged until
    // `ReadFields` is done.
    _pending.push_back({&component, key, &fields});
}

void TreeBuilder::ReadFields() {
    for (const PendingComponent& pending : _pending) {
        _holder = &pending.component->object();
        Guard(*_holder, pending.key, [&] { ReadComponent(pending); });
    }
}

void TreeBuilder::ReadComponent(const PendingComponent& pending) {
    // A copy, because "enabled" is taken out before `Read`: it is handled here, and the reader
    // refuses members it does not know.
    Json fields = *pending.fields;
    if (const Json* enabled = fields.Find("enabled")) pending.component->SetEnabled(enabled->AsBool());
    fields.Remove("enabled");
    Read(pending.component->AsValue(), fields);
}

// Null or "" clears the reference. In "@Kit/Button:Image" the part before the colon is the
// template "Kit/Button" and the part after it a component key; without "@" the path is resolved
// from `_holder`. `refer` returns whether the target fits the field's type.
void TreeBuilder::ReadReference(AnyValue reference, const Json& json) {
    const auto refer = [&](Tracked* target) { return reference.type->refer(reference.address, target); };
    if (json.IsNull() || json.AsString().empty()) {
        refer(nullptr);
        return;
    }

    const std::string& text = json.AsString();
    const auto colon = text.find(':');
    const std::string path = text.substr(0, colon);
    Object& object = path.starts_with('@') ? TemplateRoot(path.substr(1)) : ResolveObjectPath(*_holder, path);

    if (colon != text.npos) {
        Component* named = ComponentOfKey(object, text.substr(colon + 1));
        if (named && refer(named)) return;
    } else {
        // With no component named, the object itself is tried first, then its components in order,
        // and the first that fits is taken.
        if (refer(&object)) return;
        for (Component& component : object.components()) {
            if (refer(&component)) return;
        }
    }
    throw JsonError("\"" + text + "\" (" + object.Path() + ") has nothing that fits " + reference.type->name);
}

} // namespace halvek
