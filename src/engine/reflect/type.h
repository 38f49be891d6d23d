#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace halvek {

class Component;
class Json;
class JsonReader;
class Tracked;
struct TypeInfo;

/// Types refer to each other lazily, so that a class can hold a list of itself.
using TypeGetter = const TypeInfo& (*)();

struct FieldInfo {
    std::string_view name;
    TypeGetter type;
    std::ptrdiff_t offset;
};

/// A method that content can bind to an event, or a message can call, by name.
struct ActionInfo {
    std::string_view name;
    bool takesArgument;
    void (*invoke)(const ActionInfo& action, void* target, const Json& argument);
    std::size_t method[2];
};

struct Enumerator {
    std::string_view name;
    std::int64_t value;
};

/// A value of a type known only at run time.
struct AnyValue {
    void* address = nullptr;
    const TypeInfo* type = nullptr;

    explicit operator bool() const { return address != nullptr; }
};

/// What the readers, writers and the cloner know about a C++ type. `TypeOf<T>()` builds one for each type;
/// only the members that suit its kind are set.
struct TypeInfo {
    enum class Kind {
        Bool,
        Integer,
        Float,
        Double,
        String,
        Enum,
        Optional,  ///< std::optional, seen as a list of at most one
        List,      ///< std::vector, and std::array, which cannot be resized
        Map,       ///< OrderedMap
        Record,    ///< a described class, held by value
        Shared,    ///< std::shared_ptr to a described class or one derived from it
        Reference, ///< Ref to an object or component
        Custom,    ///< has a JSON form of its own
    };

    Kind kind = Kind::Record;
    std::string name;
    const std::type_info* id = nullptr;
    std::size_t size = 0;

    /// Null for components and for what cannot be default-constructed.
    std::shared_ptr<void> (*create)() = nullptr;
    /// Null for containers, records and references, which are copied part by part.
    void (*assign)(void* to, const void* from) = nullptr;

    // Integer and Enum.
    bool isSigned = false;
    std::vector<Enumerator> enumerators;
    std::int64_t GetInteger(const void* value) const;
    /// Returns false, and leaves the value alone, when the number does not fit.
    bool SetInteger(void* value, std::int64_t number) const;

    // Optional, List and Map; `element` also for Shared. A map can only be resized to nothing.
    TypeGetter element = nullptr;
    std::size_t (*count)(const void* container) = nullptr;
    void (*resize)(void* container, std::size_t count) = nullptr;
    void* (*at)(void* container, std::size_t index) = nullptr;
    TypeGetter key = nullptr;
    const void* (*keyAt)(const void* map, std::size_t index) = nullptr;
    void* (*insert)(void* map, const void* key) = nullptr;

    // Shared. The pointee is the whole object, with its own class, which must be registered.
    AnyValue (*pointee)(const void* pointer) = nullptr;
    /// `target` must point at the `element` part of its object: see `Upcast`.
    void (*point)(void* pointer, std::shared_ptr<void> target) = nullptr;

    // Reference. `refer` returns false when the target is not of the kind held.
    Tracked* (*referent)(const void* reference) = nullptr;
    bool (*refer)(void* reference, Tracked* target) = nullptr;

    // Custom, and a Record with a short form beside its members.
    void (*read)(void* value, const Json& json, JsonReader& reader) = nullptr;
    Json (*write)(const void* value) = nullptr;

    // Record.
    TypeGetter base = nullptr;
    void* (*toBase)(void* value) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<ActionInfo> actions;
    void (*afterRead)(void* value) = nullptr;
    std::unique_ptr<Component> (*createComponent)() = nullptr;
    bool isTransform = false;

    bool IsA(const TypeInfo& other) const;

    /// The `other` part of a record of this type, or null when it has none.
    void* Upcast(void* record, const TypeInfo& other) const;

    /// Inherited fields count too.
    AnyValue FindField(void* record, std::string_view fieldName) const;

    /// Calls `visit(name, AnyValue)` for every field, inherited ones first.
    template <class Visit>
    void ForEachField(void* record, Visit&& visit) const {
        if (base) base().ForEachField(toBase(record), visit);
        for (const FieldInfo& field : fields) {
            visit(field.name, AnyValue{static_cast<std::byte*>(record) + field.offset, &field.type()});
        }
    }

    bool HasAction(std::string_view actionName) const;

    /// Calls the action of that name, choosing among overloads by whether `argument` is null. Returns false
    /// when there is none.
    bool Invoke(void* record, std::string_view actionName, const Json& argument) const;
};

template <class T>
const TypeInfo& TypeOf();

/// The classes that content can name. Each module adds its own in one function that the app calls.
class Types {
public:
    template <class... T>
    static void Register() {
        (Add(TypeOf<T>()), ...);
    }
    static void Add(const TypeInfo& type);

    /// Null when no such class is registered.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& id);
};

} // namespace halvek
