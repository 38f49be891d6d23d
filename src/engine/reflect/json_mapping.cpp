#include "engine/reflect/json_mapping.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <optional>

namespace halvek {
namespace {

constexpr std::string_view kTypeMember = "$type";

/// An error that already says which field it is about.
class FieldError : public JsonError {
public:
    FieldError(std::string path, std::string problem)
        : JsonError(path + ": " + problem), _path(std::move(path)), _problem(std::move(problem)) {}

    FieldError Within(std::string_view step) const {
        return {std::string(step) + (_path.starts_with('[') ? "" : ".") + _path, _problem};
    }

private:
    std::string _path;
    std::string _problem;
};

/// Map keys are always text, so numbers and enumerators are read from text too.
std::int64_t IntegerFromText(const TypeInfo& type, const std::string& text) {
    for (const Enumerator& enumerator : type.enumerators) {
        if (enumerator.name == text) return enumerator.value;
    }
    const auto number = ParseExact<std::int64_t>(text);
    if (!number) throw JsonError("\"" + text + "\" is not a value of " + type.name);
    return *number;
}

void ReadInteger(AnyValue value, const Json& json) {
    const TypeInfo& type = *value.type;
    const std::int64_t number = json.IsString() ? IntegerFromText(type, json.AsString()) : json.AsLong();
    if (!type.SetInteger(value.address, number)) throw JsonError(json.Dump() + " does not fit " + type.name);
}

std::string KeyText(const TypeInfo& type, const Json& key) {
    for (const Enumerator& enumerator : type.enumerators) {
        if (key == Json(enumerator.value)) return std::string(enumerator.name);
    }
    return key.IsString() ? key.AsString() : key.Dump();
}

bool IsDefaultValue(const TypeInfo& type, const Json& written) {
    using enum TypeInfo::Kind;
    const auto isZero = [](const Json& json) { return json == Json(0) || json == Json(false); };
    if (written.IsNull()) return true;
    if (type.kind == Optional) return false;
    if (type.kind == Custom && written.IsArray()) return std::ranges::all_of(written.items(), isZero);
    return isZero(written);
}

} // namespace

void JsonReader::Read(AnyValue value, const Json& json) {
    using enum TypeInfo::Kind;
    const TypeInfo& type = *value.type;
    if (type.read) return type.read(value.address, json, *this);

    switch (type.kind) {
        case Bool: *static_cast<bool*>(value.address) = json.AsBool(); break;
        case Integer:
        case Enum: ReadInteger(value, json); break;
        case Float: *static_cast<float*>(value.address) = json.AsFloat(); break;
        case Double: *static_cast<double*>(value.address) = json.AsDouble(); break;
        case String: *static_cast<std::string*>(value.address) = json.IsNull() ? "" : json.AsString(); break;
        case Optional:
            type.resize(value.address, json.IsNull() ? 0 : 1);
            if (!json.IsNull()) Read({type.at(value.address, 0), &type.element()}, json);
            break;
        case List: ReadList(value, json); break;
        case Map: ReadMap(value, json); break;
        case Shared: ReadShared(value, json); break;
        case Reference: ReadReference(value, json); break;
        case Record:
        case Custom: ReadMembers(value, json); break;
    }
}

void JsonReader::ReadMembers(AnyValue record, const Json& json) {
    if (json.IsNull()) return;
    for (const auto& [name, member] : json.members()) {
        if (const AnyValue field = record.type->FindField(record.address, name)) {
            ReadPart(field, member, name);
        } else if (_unknown == UnknownMembers::Refuse && name != kTypeMember) {
            throw FieldError(name, record.type->name + " has no such field");
        }
    }
    if (record.type->afterRead) record.type->afterRead(record.address);
}

void JsonReader::ReadReference(AnyValue, const Json& json) {
    if (!json.IsNull()) throw JsonError("only scenes and templates can refer to objects");
}

void JsonReader::ReadPart(AnyValue value, const Json& json, std::string_view step) {
    try {
        Read(value, json);
    } catch (const FieldError& error) {
        throw error.Within(step);
    } catch (const JsonError& error) {
        throw FieldError(std::string(step), error.what());
    }
}

void JsonReader::ReadList(AnyValue list, const Json& json) {
    const TypeInfo& type = *list.type;
    const std::size_t count = json.IsNull() ? 0 : json.items().size();
    if (type.resize) {
        type.resize(list.address, 0);
        type.resize(list.address, count);
    } else if (count > type.count(list.address)) {
        throw JsonError("expected at most " + std::to_string(type.count(list.address)) + " items");
    }
    for (std::size_t i = 0; i < count; ++i) {
        ReadPart({type.at(list.address, i), &type.element()}, json.items()[i], "[" + std::to_string(i) + "]");
    }
}

void JsonReader::ReadMap(AnyValue map, const Json& json) {
    const TypeInfo& type = *map.type;
    type.resize(map.address, 0);
    if (json.IsNull()) return;
    const std::shared_ptr<void> key = type.key().create();
    for (const auto& [name, member] : json.members()) {
        ReadPart({key.get(), &type.key()}, name, name);
        ReadPart({type.insert(map.address, key.get()), &type.element()}, member, name);
    }
}

void JsonReader::ReadShared(AnyValue pointer, const Json& json) {
    if (json.IsNull()) return pointer.type->point(pointer.address, nullptr);

    const TypeInfo& declared = pointer.type->element();
    const TypeInfo* actual = &declared;
    if (const Json* name = json.Find(kTypeMember)) {
        actual = BindType(name->AsString());
        if (!actual) throw FieldError(std::string(kTypeMember), "there is no class " + name->Dump());
    }
    if (!actual->create || !actual->IsA(declared)) {
        throw JsonError(actual->name + " cannot be made as a " + declared.name);
    }

    const std::shared_ptr<void> whole = actual->create();
    Read({whole.get(), actual}, json);
    pointer.type->point(pointer.address, std::shared_ptr<void>(whole, actual->Upcast(whole.get(), declared)));
}

Json JsonWriter::Write(AnyValue value) const {
    using enum TypeInfo::Kind;
    const TypeInfo& type = *value.type;
    if (type.write) return type.write(value.address);

    const auto writeElement = [&](std::size_t i) {
        return Write(AnyValue{type.at(value.address, i), &type.element()});
    };
    Json json;
    switch (type.kind) {
        case Bool: return *static_cast<bool*>(value.address);
        case Integer:
        case Enum: return type.GetInteger(value.address);
        case Float: return *static_cast<float*>(value.address);
        case Double: return *static_cast<double*>(value.address);
        case String: return *static_cast<std::string*>(value.address);
        case Optional: return type.count(value.address) ? writeElement(0) : Json();
        case List:
            json = Json::Array();
            for (std::size_t i = 0; i < type.count(value.address); ++i)
                json.items().push_back(writeElement(i));
            break;
        case Map:
            json = Json::Members();
            for (std::size_t i = 0; i < type.count(value.address); ++i) {
                const Json key =
                    Write(AnyValue{const_cast<void*>(type.keyAt(value.address, i)), &type.key()});
                json.members().emplace_back(KeyText(type.key(), key), writeElement(i));
            }
            break;
        case Record:
            json = Json::Members();
            type.ForEachField(value.address, [&](std::string_view name, AnyValue field) {
                Json member = Write(field);
                if (!omitDefaults || !IsDefaultValue(*field.type, member)) json.Set(name, std::move(member));
            });
            break;
        case Shared:
            if (const AnyValue target = type.pointee(value.address)) {
                json = Write(target);
                if (target.type != &type.element()) {
                    const std::string name = typeName ? typeName(*target.type) : target.type->name;
                    json.members().emplace(json.members().begin(), kTypeMember, name);
                }
            }
            break;
        case Reference:
        case Custom: break;
    }
    return json;
}

} // namespace halvek
