/*
 * Builds one `TypeInfo` for each C++ type asked for, so that untyped code can count, resize, read
 * and copy values through function pointers. `TypeOf` runs `Build` on first use; that picks a
 * `DescribeHolder` overload for containers and pointers, and `DescribeValue` for the rest. Classes
 * without a form of their own go on to `DescribeRecord`, which hands their `Describe` a `Fields`
 * that writes into the same `TypeInfo`. Links to other types are stored as the address of
 * `TypeOf<X>`, not its result: a class that holds a list of itself would otherwise enter its own
 * static while that is still being initialised.
 */
#pragma once

#include <array>
#include <bit>
#include <cstring>
#include <optional>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/json.h"
#include "engine/reflect/json_form.h"
#include "engine/reflect/type.h"

namespace halvek {

// A declaration is enough here, since `std::is_base_of_v` needs only the derived class to be
// complete.
class Transform;

/// Describes a class once, for tables, templates, cloning and saved records alike:
///
///     void StripStrike::Describe(Fields<StripStrike>& fields) {
///         fields.Base<Strike>();
///         HALVEK_FIELDS(fields, _warning, _delay);
///         HALVEK_ACTIONS(fields, OnClickFire);
///     }
///
/// A class that adds nothing to its base needs no description. A public `void OnAfterRead()` runs after the
/// fields were read or cloned.
template <class T>
class Fields {
public:
    using Owner = T;

    explicit Fields(TypeInfo& type) : _type(type) {}

    /// Replaces the name that content knows the class by, which is otherwise its own.
    Fields& Name(std::string name) {
        _type.name = std::move(name);
        return *this;
    }

    // Holds a single base, so a second call replaces the first. `toBase` goes through `T*` because
    // a `void*` carries no class: when B is not the first base, the cast from T to B shifts the
    // address.
    template <class B>
    Fields& Base() {
        _type.base = &TypeOf<B>;
        _type.toBase = [](void* value) -> void* { return static_cast<B*>(static_cast<T*>(value)); };
        return *this;
    }

    /// `name` must be a literal.
    template <class M, class Class>
    Fields& Add(std::string_view name, M Class::*member) {
        // In the Itanium ABI a pointer to a data member is that member's offset.
        _type.fields.push_back({name, &TypeOf<M>, std::bit_cast<std::ptrdiff_t, M T::*>(member)});
        return *this;
    }

    /// A method of no argument, or of one bool, number, enumeration or string. An overloaded name is bound
    /// with `ActionWith` for its form with an argument and `ActionWithout` for the other.
    template <class... Parameter, class R, class Class>
    Fields& Action(std::string_view name, R (Class::*method)(Parameter...)) {
        return Bind<Parameter...>(name, method);
    }

    // The parameter list has exactly one entry, so an overloaded name resolves to its one-argument
    // form; the pack in `Action` would match both forms and be ambiguous.
    template <class Parameter, class R, class Class>
    Fields& ActionWith(std::string_view name, R (Class::*method)(Parameter)) {
        return Bind<Parameter>(name, method);
    }

    template <class R, class Class>
    Fields& ActionWithout(std::string_view name, R (Class::*method)()) {
        return Bind<>(name, method);
    }

private:
    // Erases the type of the method. A lambda without captures can become a plain function
    // pointer, so the method itself travels as bytes in the `ActionInfo` and is copied back inside
    // `invoke`, where its type is still known.
    template <class... Parameter, class Method>
    Fields& Bind(std::string_view name, Method method) {
        static_assert(sizeof...(Parameter) <= 1, "an action takes at most one argument");
        ActionInfo action{name, sizeof...(Parameter) == 1};
        std::memcpy(action.method, &method, sizeof method);
        // `target` must point to a T, not to one of its bases. The pack expands to no argument or
        // to one, and a `const std::string&` parameter is parsed into a temporary string that
        // lives until the call ends. What the method returns is dropped.
        action.invoke = [](const ActionInfo& self, void* target, [[maybe_unused]] const Json& argument) {
            Method bound;
            std::memcpy(&bound, self.method, sizeof bound);
            (static_cast<T*>(target)->*bound)(FromJson<std::remove_cvref_t<Parameter>>(argument)...);
        };
        _type.actions.push_back(action);
        return *this;
    }

    TypeInfo& _type;
};

/// The name of a field in content is the member's own, less a leading underscore.
constexpr std::string_view FieldName(std::string_view member) {
    // Only one underscore goes: `_delay` becomes `delay`, and `__delay` becomes `_delay`. The
    // result is a view into the literal made by `#member`, so it stays valid.
    return member.substr(member.starts_with('_') ? 1 : 0);
}

// The macro expands inside the class's own `Describe`, which is why it may name private members.
// `Owner` supplies the class, so the caller need not repeat it.
#define HALVEK_ADD_FIELD(fields, member) \
    fields.Add(::halvek::FieldName(#member), &std::remove_reference_t<decltype(fields)>::Owner::member);
#define HALVEK_ADD_ACTION(fields, method) \
    fields.Action(#method, &std::remove_reference_t<decltype(fields)>::Owner::method);

/// Describes up to 80 members under their own names.
#define HALVEK_FIELDS(fields, ...)                             \
    do {                                                       \
        HALVEK_FOR_EACH(HALVEK_ADD_FIELD, fields, __VA_ARGS__) \
    } while (false)
#define HALVEK_ACTIONS(fields, ...)                             \
    do {                                                        \
        HALVEK_FOR_EACH(HALVEK_ADD_ACTION, fields, __VA_ARGS__) \
    } while (false)

namespace reflect_detail {

using Kind = TypeInfo::Kind;

/// Allocates a description that lives as long as the process.
TypeInfo& NewType(const std::type_info& id, std::size_t size);

/// The description of an object held as a `declared`. Throws when it could not be read back as one.
const TypeInfo& OwnType(const std::type_info& id, const TypeInfo& declared);

// Used only inside `decltype`, so it needs no body. For a class that inherits `Describe`, the
// parameter type still names the base that declared it, and `Owner` is deduced as that base.
template <class Owner>
Owner* DescriberOf(void (*)(Fields<Owner>&));

template <class Container>
void DescribeSequence(TypeInfo& type) {
    type.kind = Kind::List;
    type.element = &TypeOf<typename Container::value_type>;
    type.count = [](const void* list) { return static_cast<const Container*>(list)->size(); };
    // The index is not checked and must be below `count`. The element needs an address of its own,
    // which rules out `std::vector<bool>`.
    type.at = [](void* list, std::size_t i) -> void* { return &(*static_cast<Container*>(list))[i]; };
}

template <class E>
void DescribeHolder(TypeInfo& type, std::vector<E>*) {
    DescribeSequence<std::vector<E>>(type);
    type.resize = [](void* list, std::size_t count) { static_cast<std::vector<E>*>(list)->resize(count); };
}

// The length is part of the type, so `resize` is not set.
template <class E, std::size_t N>
void DescribeHolder(TypeInfo& type, std::array<E, N>*) {
    DescribeSequence<std::array<E, N>>(type);
}

// Treated as a list of no element or one: `count` gives 0 or 1, and `at` ignores its index but
// needs a value to be present.
template <class E>
void DescribeHolder(TypeInfo& type, std::optional<E>*) {
    using Optional = std::optional<E>;
    type.kind = Kind::Optional;
    type.element = &TypeOf<E>;
    type.count = [](const void* value) -> std::size_t {
        return static_cast<const Optional*>(value)->has_value();
    };
    type.at = [](void* value, std::size_t) -> void* { return &**static_cast<Optional*>(value); };
    type.resize = [](void* value, std::size_t count) {
        auto& optional = *static_cast<Optional*>(value);
        if (count == 0) {
            optional.reset();
        } else if (!optional) {
            // Reached only when empty, so a resize to 1 keeps a value that is already there.
            optional.emplace();
        }
    };
}

template <class K, class V>
void DescribeHolder(TypeInfo& type, OrderedMap<K, V>*) {
    using Map = OrderedMap<K, V>;
    type.kind = Kind::Map;
    type.key = &TypeOf<K>;
    type.element = &TypeOf<V>;
    type.count = [](const void* map) { return static_cast<const Map*>(map)->size(); };
    // Entries cannot be made without their keys, so this empties the map whatever count is asked
    // for; a reader then adds each entry through `insert`.
    type.resize = [](void* map, std::size_t) { static_cast<Map*>(map)->clear(); };
    type.at = [](void* map, std::size_t i) -> void* { return &static_cast<Map*>(map)->begin()[i].second; };
    type.keyAt = [](const void* map, std::size_t i) -> const void* {
        return &static_cast<const Map*>(map)->begin()[i].first;
    };
    type.insert = [](void* map, const void* key) -> void* {
        return &(*static_cast<Map*>(map))[*static_cast<const K*>(key)];
    };
}

// A `shared_ptr<const X>` is described like a `shared_ptr<X>`, so constness is cast away on the
// way out and comes back when `point` assigns.
template <class Held>
void DescribeHolder(TypeInfo& type, std::shared_ptr<Held>*) {
    using E = std::remove_const_t<Held>;
    type.kind = Kind::Shared;
    type.element = &TypeOf<E>;
    type.pointee = [](const void* pointer) -> AnyValue {
        E* target = const_cast<E*>(static_cast<const std::shared_ptr<Held>*>(pointer)->get());
        if constexpr (std::is_polymorphic_v<E>) {
            // `dynamic_cast<void*>` yields the start of the most derived object, which is what the
            // description found by `typeid` applies to. If the held base lies 16 bytes into the
            // object, the address returned is 16 lower than the stored pointer. A null pointer
            // falls through to the declared type.
            if (target) return {dynamic_cast<void*>(target), &OwnType(typeid(*target), TypeOf<E>())};
        }
        return {target, &TypeOf<E>()};
    };
    // The cast from `void` moves no address, so `target` must point to the E part itself, not to
    // the start of a larger object that has E further in.
    type.point = [](void* pointer, std::shared_ptr<void> target) {
        *static_cast<std::shared_ptr<Held>*>(pointer) = std::static_pointer_cast<E>(std::move(target));
    };
}

template <class E>
void DescribeHolder(TypeInfo& type, Ref<E>*) {
    type.kind = Kind::Reference;
    type.referent = [](const void* reference) {
        return dynamic_cast<Tracked*>(static_cast<const Ref<E>*>(reference)->Get());
    };
    // A target of another class leaves the reference empty and returns false. A null target also
    // empties it, but counts as success.
    type.refer = [](void* reference, Tracked* target) {
        E* typed = dynamic_cast<E*>(target);
        *static_cast<Ref<E>*>(reference) = typed;
        return typed || !target;
    };
}

template <class T>
void DescribeRecord(TypeInfo& type) {
    Fields<T> fields(type);
    // The first test fails for an inherited `Describe`, which takes the `Fields` of another class.
    // Such a class gets no fields of its own, only a link to that base. Without either, the record
    // stays empty.
    if constexpr (requires { T::Describe(fields); }) {
        T::Describe(fields);
    } else if constexpr (requires { DescriberOf(&T::Describe); }) {
        fields.template Base<std::remove_pointer_t<decltype(DescriberOf(&T::Describe))>>();
    }
    if constexpr (requires(T & record) { record.OnAfterRead(); }) {
        type.afterRead = [](void* record) { static_cast<T*>(record)->OnAfterRead(); };
    }
    // Abstract components are not default constructible, so they get no `createComponent`.
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
        type.createComponent = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        type.isTransform = std::is_base_of_v<Transform, T>;
    }
}

template <class T>
void DescribeValue(TypeInfo& type) {
    // Must come before the integer test, since `bool` is an integral type too.
    if constexpr (std::is_same_v<T, bool>) {
        type.kind = Kind::Bool;
    } else if constexpr (std::is_integral_v<T>) {
        type.kind = Kind::Integer;
        type.isSigned = std::is_signed_v<T>;
    } else if constexpr (std::is_floating_point_v<T>) {
        type.kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = Kind::String;
    } else if constexpr (std::is_enum_v<T>) {
        type.kind = Kind::Enum;
        type.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
        if constexpr (NamedEnum<T>) type.enumerators = EnumeratorsOf(T{});
    } else if constexpr (HasJsonForm<T> && !requires { &T::Describe; }) {
        type.kind = Kind::Custom;
    } else {
        DescribeRecord<T>(type);
    }

    if constexpr (HasJsonForm<T>) {
        type.read = [](void* value, const Json& json, JsonReader& reader) {
            JsonForm<T>::Read(*static_cast<T*>(value), json, reader);
        };
    }
    if constexpr (requires(const T& value) { JsonForm<T>::Write(value); }) {
        type.write = [](const void* value) -> Json {
            return JsonForm<T>::Write(*static_cast<const T*>(value));
        };
    }
}

/// Containers and records are cloned part by part, since they may hold references.
template <class T>
constexpr bool kCopiedWhole = std::is_scalar_v<T> || std::is_same_v<T, std::string> ||
                              (HasJsonForm<T> && !requires { &T::Describe; });
// Only the pointer is copied, so a clone shares the object with its source.
template <class T>
constexpr bool kCopiedWhole<std::shared_ptr<T>> = true;

template <class T>
const TypeInfo& Build() {
    TypeInfo& type = NewType(typeid(T), sizeof(T));
    // The null pointer only selects an overload by its type and is not followed.
    if constexpr (requires(T * value) { DescribeHolder(type, value); }) {
        DescribeHolder(type, static_cast<T*>(nullptr));
    } else {
        DescribeValue<T>(type);
    }
    if constexpr (!std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
        type.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    if constexpr (kCopiedWhole<T>) {
        type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    return type;
}

} // namespace reflect_detail

template <class T>
const TypeInfo& TypeOf() {
    // Initialised once, even when threads race for it. If `Build` throws, the next call tries
    // again.
    static const TypeInfo& type = reflect_detail::Build<T>();
    return type;
}

} // namespace halvek
