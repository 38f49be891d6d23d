/*
 * Reads an object graph from bytes, a file or a stream, and supplies the formatter that does it.
 * Each `TryRead` first gets its input as one block of memory, then runs a `BinaryReader` over it
 * inside `TryDeSerialize`, which turns a standard exception into a log entry and false. The graph
 * is filled in place, so after false `DeSerialize` drops its value and hands out the default.
 */
#include "foundation/data/serializer.h"

#include <istream>
#include <iterator>

#include "foundation/util/debug.h"
#include "foundation/util/vector_extensions.h"

namespace halvek {
namespace {

bool TryDeSerialize(std::string_view failure, const auto& source, auto read) {
    try {
        read();
        return true;
    } catch (const std::exception& error) {
        Debug::LogErrorFormat(failure, error, source);
        return false;
    }
}

} // namespace

const BinaryFormatter& Serializer::FormatterOr(const BinaryFormatter* bin) {
    // Built on the first call and then shared. The 2D surrogate must go in here, before the
    // formatter becomes const.
    static const BinaryFormatter standard = [] {
        BinaryFormatter formatter = Vector3Extensions::CreateBinaryFormatter();
        Vector2Extensions::AddVector2Surrogate(formatter.surrogateSelector);
        return formatter;
    }();
    return bin ? *bin : standard;
}

bool Serializer::TryRead(ByteView buffer, const BinaryFormatter& bin, AnyValue graph) {
    return TryDeSerialize("DeSerialize Error!! \n{0} \nbyte[] = {1}", buffer, [&] {
        BinaryReader reader(buffer);
        bin.Deserialize(reader, graph);
    });
}

bool Serializer::TryRead(const std::string& szFilePath, const BinaryFormatter& bin, AnyValue graph) {
    return TryDeSerialize("DeSerialize Error!! \n{0} \nfile path = {1}", szFilePath, [&] {
        const std::string contents = UtilFile::ReadAll(szFilePath);
        BinaryReader reader(contents);
        bin.Deserialize(reader, graph);
    });
}

bool Serializer::TryRead(std::istream& stream, const BinaryFormatter& bin, AnyValue graph) {
    return TryDeSerialize("DeSerialize Error!! \n{0} \nStream = {1}", stream, [&] {
        const std::string rest(std::istreambuf_iterator<char>(stream), {});
        BinaryReader reader(rest);
        bin.Deserialize(reader, graph);
        // The whole rest of the stream was taken above, so the unused part is given back: if 100
        // bytes were left and the graph took 60, this steps back 40.
        stream.seekg(-static_cast<std::streamoff>(reader.Remaining()), std::ios::cur);
    });
}

} // namespace halvek
