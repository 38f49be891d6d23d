#pragma once

#include <iosfwd>

#include "engine/reflect/fields.h"
#include "foundation/data/binary_formatter.h"
#include "foundation/data/util_file.h"

namespace halvek {

/// Saves and loads object graphs. Where no formatter `bin` is given, one that knows the 2D and 3D vectors
/// serves.
///
/// Loading never throws: what is missing, damaged or of another type gives `defaultValue`. A graph that was
/// stored as nothing reads back as nothing.
class Serializer {
public:
    /// Throws for a value that cannot be stored.
    template <class T>
    static Bytes Serialize(const T& Value, const BinaryFormatter* bin = nullptr) {
        return FormatterOr(bin).Serialize({const_cast<T*>(&Value), &TypeOf<T>()});
    }

    template <class T>
    static bool Serialize(const std::string& szFilePath, const T& Value) {
        try {
            UtilFile::WriteAll(szFilePath, TextOf(Serialize(Value)));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    /// Unlike the form above, this one throws.
    template <class TKey, class TValue>
    static void Serialize(const std::string& szFilePath, const OrderedMap<TKey, TValue>& TableData) {
        UtilFile::WriteAll(szFilePath, TextOf(Serialize(TableData)));
    }

    /// `source` is bytes, the path of a file, or a stream, which is left behind the graph.
    template <class T, class Source>
    static T DeSerialize(Source&& source, const BinaryFormatter* bin, T defaultValue) {
        T value{};
        return TryRead(source, FormatterOr(bin), {&value, &TypeOf<T>()}) ? std::move(value)
                                                                         : std::move(defaultValue);
    }

    template <class T, class Source>
    static T DeSerialize(Source&& source, T defaultValue = {}) {
        return DeSerialize<T>(source, nullptr, std::move(defaultValue));
    }

private:
    static const BinaryFormatter& FormatterOr(const BinaryFormatter* bin);

    static bool TryRead(ByteView buffer, const BinaryFormatter& bin, AnyValue graph);
    static bool TryRead(const std::string& szFilePath, const BinaryFormatter& bin, AnyValue graph);
    static bool TryRead(std::istream& stream, const BinaryFormatter& bin, AnyValue graph);
};

} // namespace halvek
