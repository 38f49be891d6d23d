#include "engine/reflect/type.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <typeindex>

#include "engine/core/type_name.h"
#include "engine/reflect/fields.h"

namespace halvek {
namespace {

struct TypeRegistry {
    std::deque<TypeInfo> descriptions;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

/// Never freed: components that outlive main still point at their descriptions.
TypeRegistry& Registry() {
    static TypeRegistry& registry = *new TypeRegistry;
    return registry;
}

/// Calls `use` with a zero of the integer type that has the size and sign of `type`.
template <class Use>
auto WithIntegerType(const TypeInfo& type, Use use) {
    switch (type.size) {
        case 1: return type.isSigned ? use(std::int8_t{}) : use(std::uint8_t{});
        case 2: return type.isSigned ? use(std::int16_t{}) : use(std::uint16_t{});
        case 4: return type.isSigned ? use(std::int32_t{}) : use(std::uint32_t{});
        default: return use(std::int64_t{});
    }
}

} // namespace

TypeInfo& reflect_detail::NewType(const std::type_info& id, std::size_t size) {
    TypeInfo& type = Registry().descriptions.emplace_back();
    type.name = TypeName(id);
    type.id = &id;
    type.size = size;
    return type;
}

const TypeInfo& reflect_detail::OwnType(const std::type_info& id, const TypeInfo& declared) {
    const TypeInfo* own = id == *declared.id ? &declared : Types::Find(id);
    if (!own || !own->IsA(declared)) {
        throw std::logic_error(TypeName(id) + " is not registered as a " + declared.name);
    }
    return *own;
}

std::int64_t TypeInfo::GetInteger(const void* value) const {
    return WithIntegerType(*this, [value](auto number) -> std::int64_t {
        std::memcpy(&number, value, sizeof number);
        return number;
    });
}

bool TypeInfo::SetInteger(void* value, std::int64_t number) const {
    return WithIntegerType(*this, [=](auto narrow) {
        if (!std::in_range<decltype(narrow)>(number)) return false;
        narrow = static_cast<decltype(narrow)>(number);
        std::memcpy(value, &narrow, sizeof narrow);
        return true;
    });
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (base && base().IsA(other));
}

void* TypeInfo::Upcast(void* record, const TypeInfo& other) const {
    if (this == &other) return record;
    return base ? base().Upcast(toBase(record), other) : nullptr;
}

AnyValue TypeInfo::FindField(void* record, std::string_view fieldName) const {
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) return {static_cast<std::byte*>(record) + field.offset, &field.type()};
    }
    return base ? base().FindField(toBase(record), fieldName) : AnyValue();
}

bool TypeInfo::HasAction(std::string_view actionName) const {
    for (const ActionInfo& action : actions) {
        if (action.name == actionName) return true;
    }
    return base && base().HasAction(actionName);
}

bool TypeInfo::Invoke(void* record, std::string_view actionName, const Json& argument) const {
    const auto invoke = [&](bool withArgument) {
        void* part = record;
        for (const TypeInfo* type = this;; part = type->toBase(part), type = &type->base()) {
            for (const ActionInfo& action : type->actions) {
                if (action.name != actionName || action.takesArgument != withArgument) continue;
                action.invoke(action, part, argument);
                return true;
            }
            if (!type->base) return false;
        }
    };
    return (!argument.IsNull() && invoke(true)) || invoke(false);
}

void Types::Add(const TypeInfo& type) {
    const TypeInfo* known = Registry().byName.try_emplace(type.name, &type).first->second;
    if (known != &type) throw std::logic_error("two classes are registered as " + type.name);
    Registry().byId.try_emplace(*type.id, &type);
}

const TypeInfo* Types::Find(std::string_view name) {
    const auto found = Registry().byName.find(name);
    return found == Registry().byName.end() ? nullptr : found->second;
}

const TypeInfo* Types::Find(const std::type_info& id) {
    const auto found = Registry().byId.find(id);
    return found == Registry().byId.end() ? nullptr : found->second;
}

} // namespace halvek
