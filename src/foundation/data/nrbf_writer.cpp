/*
 * Encodes a Graph as a record stream that RecordReader can decode. WriteStream emits the header,
 * then the nodes in the order of their ids, then MessageEnd. Members and elements that point at
 * nodes are written as references, which may name a node that comes later. A class layout is
 * written once, with the first instance that has it; _firstOfLayout remembers that instance for
 * the rest.
 */
#include <algorithm>
#include <map>

#include "foundation/data/nrbf.h"

namespace halvek::Nrbf {
namespace {

constexpr std::int32_t NO_HEADER_ID = -1;
constexpr std::string_view LIBRARY_NAME = "Halvek";

// A null and a reference both give None, so swapping one for the other does not call for a new
// layout.
PrimitiveType PrimitiveTypeOf(const Value& value) {
    const auto* primitive = std::get_if<Primitive>(&value);
    return primitive ? primitive->type : PrimitiveType::None;
}

/// Writes each node as a top-level record, so that nodes only ever refer to each other and nothing nests.
class RecordWriter {
public:
    // Nodes take the ids 1 to n, so n + 1 is free for the library and also bounds the loop in
    // WriteStream.
    explicit RecordWriter(const Graph& graph)
        : _graph(graph), _libraryId(static_cast<ObjectId>(graph.nodes.size()) + 1) {}

    Bytes WriteStream() {
        Begin(RecordType::SerializedStreamHeader, _graph.root);
        _out.Write(NO_HEADER_ID);
        _out.Write(MAJOR_VERSION);
        _out.Write(MINOR_VERSION);
        for (ObjectId id = 1; id < _libraryId; ++id) {
            // A gap in the numbering makes at() throw std::out_of_range.
            std::visit([&](const auto& node) { WriteNode(id, node); }, _graph.nodes.at(id));
        }
        WriteTag(RecordType::MessageEnd);
        return _out.Take();
    }

private:
    using MemberTypes = std::vector<PrimitiveType>;

    void WriteTag(auto tag) { _out.Write(static_cast<std::uint8_t>(tag)); }
    void WriteCount(std::size_t count) { _out.Write(static_cast<std::int32_t>(count)); }

    void Begin(RecordType record, ObjectId id) {
        WriteTag(record);
        _out.Write(id);
    }

    void WriteNode(ObjectId id, const Text& node) {
        Begin(RecordType::BinaryObjectString, id);
        _out.WriteString(node.text);
    }

    void WriteNode(ObjectId id, const Array& node) {
        const PrimitiveType first =
            node.elements.empty() ? PrimitiveType::None : PrimitiveTypeOf(node.elements[0]);
        // Elements go bare under one shared type when all are primitives of the same kind. A null,
        // a reference or a second kind forces the tagged form, and an empty array takes it too.
        const bool packed =
            first != PrimitiveType::None && std::ranges::all_of(node.elements, [&](const Value& each) {
                return PrimitiveTypeOf(each) == first;
            });
        Begin(packed ? RecordType::ArraySinglePrimitive : RecordType::ArraySingleObject, id);
        WriteCount(node.elements.size());
        if (packed) WriteTag(first);
        for (const Value& element : node.elements) WriteValue(element, packed);
    }

    void WriteNode(ObjectId id, const Instance& node) {
        MemberTypes types;
        for (const Value& member : node.members) types.push_back(PrimitiveTypeOf(member));

        // A class record names the library by id, so the library comes first. The empty map marks
        // the first instance, which is why this test must precede try_emplace.
        if (_firstOfLayout.empty()) {
            Begin(RecordType::BinaryLibrary, _libraryId);
            _out.WriteString(LIBRARY_NAME);
        }
        // The member types are part of the key: a member holding an Int32 in one instance and a
        // null in another needs two layouts.
        const auto [first, isNew] = _firstOfLayout.try_emplace({*node.info, types}, id);
        Begin(isNew ? RecordType::ClassWithMembersAndTypes : RecordType::ClassWithId, id);
        if (isNew) {
            WriteLayout(*node.info, types);
        } else {
            _out.Write(first->second);
        }
        for (const Value& member : node.members) WriteValue(member, true);
    }

    void WriteLayout(const ClassInfo& info, const MemberTypes& types) {
        _out.WriteString(info.name);
        WriteCount(types.size());
        for (const std::string& name : info.memberNames) _out.WriteString(name);
        // ReadLayout takes all the kinds first and the primitive types after them, so the two
        // loops cannot be merged.
        for (const PrimitiveType type : types)
            WriteTag(type == PrimitiveType::None ? BinaryType::Object : BinaryType::Primitive);
        for (const PrimitiveType type : types) {
            if (type != PrimitiveType::None) WriteTag(type);
        }
        _out.Write(_libraryId);
    }

    void WriteValue(const Value& value, bool typeIsDeclared) {
        if (const auto* primitive = std::get_if<Primitive>(&value)) {
            if (!typeIsDeclared) {
                WriteTag(RecordType::MemberPrimitiveTyped);
                WriteTag(primitive->type);
            }
            // On a little-endian machine these are the low bytes of bits: 4 of the 8 for an Int32.
            _out.WriteBytes(
                {reinterpret_cast<const std::uint8_t*>(&primitive->bits), SizeOf(primitive->type)});
        } else if (const auto* id = std::get_if<ObjectId>(&value)) {
            Begin(RecordType::MemberReference, *id);
        } else {
            WriteTag(RecordType::ObjectNull);
        }
    }

    const Graph& _graph;
    ObjectId _libraryId;
    BinaryWriter _out;
    std::map<std::pair<ClassInfo, MemberTypes>, ObjectId> _firstOfLayout;
};

} // namespace

Bytes Write(const Graph& graph) {
    return RecordWriter(graph).WriteStream();
}

} // namespace halvek::Nrbf
