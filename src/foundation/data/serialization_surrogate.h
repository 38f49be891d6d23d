#pragma once

#include <string>
#include <typeindex>

#include "engine/core/ordered_map.h"

namespace halvek {

/// The members that stand for a value in the stream.
using SerializationInfo = OrderedMap<std::string, float>;

/// Says how a type that has no description of its own is stored in an object graph.
class ISerializationSurrogate {
public:
    virtual ~ISerializationSurrogate() = default;

    virtual std::string ClassName() const = 0;
    virtual void GetObjectData(const void* obj, SerializationInfo& info) const = 0;
    /// Throws when a member is missing.
    virtual void SetObjectData(void* obj, const SerializationInfo& info) const = 0;
};

/// The surrogates, which live as long as the process, by the type that each stands for.
using SurrogateSelector = OrderedMap<std::type_index, const ISerializationSurrogate*>;

} // namespace halvek
