#pragma once

#include <string>

#include "engine/reflect/json.h"
#include "engine/reflect/type.h"

namespace halvek {

class Object;

/// Reads JSON into described values. Members that the text does not mention keep what they hold. A failure
/// throws `JsonError` with the way to the field: "Waves[2].Spawns: expected an array".
class JsonReader {
public:
    enum class UnknownMembers { Ignore, Refuse };

    explicit JsonReader(UnknownMembers unknown = UnknownMembers::Ignore) : _unknown(unknown) {}
    virtual ~JsonReader() = default;

    template <class T>
    void Read(T& value, const Json& json) {
        Read(AnyValue{&value, &TypeOf<T>()}, json);
    }
    void Read(AnyValue value, const Json& json);

    /// Reads a record by its members even when it has a JSON form of its own.
    void ReadMembers(AnyValue record, const Json& json);

    /// The object whose component is being read; null outside scenes and templates.
    virtual Object* holder() const { return nullptr; }

protected:
    /// The class that a "$type" member names, or null.
    virtual const TypeInfo* BindType(const std::string& name) { return Types::Find(name); }

    /// Only scenes and templates can hold references.
    virtual void ReadReference(AnyValue reference, const Json& json);

private:
    void ReadPart(AnyValue value, const Json& json, std::string_view step);
    void ReadList(AnyValue list, const Json& json);
    void ReadMap(AnyValue map, const Json& json);
    void ReadShared(AnyValue pointer, const Json& json);

    UnknownMembers _unknown;
};

/// Writes described values as JSON. A value whose class differs from the declared one gets a "$type" first.
struct JsonWriter {
    /// Leaves out members that hold zero, false, nothing or an all-zero vector.
    bool omitDefaults = false;

    /// How a "$type" is spelled; the bare class name when unset.
    std::string (*typeName)(const TypeInfo& type) = nullptr;

    template <class T>
    Json Write(const T& value) const {
        return Write(AnyValue{const_cast<T*>(&value), &TypeOf<T>()});
    }
    Json Write(AnyValue value) const;
};

// These need "engine/reflect/fields.h" where they are used.

template <class T>
T FromJson(const Json& json) {
    T value{};
    JsonReader().Read(value, json);
    return value;
}

template <class T>
Json ToJson(const T& value) {
    return JsonWriter().Write(value);
}

} // namespace halvek
