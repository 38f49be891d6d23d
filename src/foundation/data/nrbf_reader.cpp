/*
 * Decodes a record stream into a Graph. ReadStream checks the header, then reads top-level records
 * until MessageEnd. An object may also sit inside another one's member or element: ReadValue then
 * recurses into ReadNode, which files the nested object under its own id and leaves just that id
 * in the slot. Inline objects and references thus look the same in the graph. Class layouts are
 * remembered by object id, since later instances refer back to them.
 */
#include "foundation/data/nrbf.h"

namespace halvek::Nrbf {
namespace {

/// Every value costs a byte of input, except in a run of empty slots. This many more are allowed for those.
constexpr std::size_t SPARE_EMPTY_SLOTS = 4096;

enum class BinaryArrayType : std::uint8_t { Single, Jagged };

class RecordReader {
public:
    // With 100 bytes left, 4196 slots may be handed out over the whole stream, however many arrays
    // and instances share them.
    explicit RecordReader(BinaryReader& in) : _in(in), _slotsLeft(in.Remaining() + SPARE_EMPTY_SLOTS) {}

    Graph ReadStream() {
        if (ReadTag<RecordType>() != RecordType::SerializedStreamHeader) Fail("it has no header");
        _graph.root = ReadInt();
        [[maybe_unused]] const std::int32_t headerId = ReadInt();
        if (ReadInt() != MAJOR_VERSION || ReadInt() != MINOR_VERSION) Fail("it is of another version");

        for (RecordType record; (record = NextRecord()) != RecordType::MessageEnd;) ReadNode(record);
        if (_graph.root == 0 && !_graph.nodes.empty()) Fail("it has no root");
        return std::move(_graph);
    }

private:
    // The types run parallel to the member names; None marks a member stored as a record of its
    // own.
    struct Layout {
        ClassInfo info;
        std::vector<PrimitiveType> types;
    };

    template <class Tag>
    Tag ReadTag() {
        return static_cast<Tag>(_in.Read<std::uint8_t>());
    }
    std::int32_t ReadInt() { return _in.Read<std::int32_t>(); }

    /// Libraries are passed over: classes are found by name alone.
    RecordType NextRecord() {
        RecordType record;
        while ((record = ReadTag<RecordType>()) == RecordType::BinaryLibrary) {
            ReadInt();
            _in.ReadString();
        }
        return record;
    }

    ObjectId ReadNode(RecordType record) {
        const NestingScope scope(_depth);
        const ObjectId id = ReadInt();
        Node node = ReadNodeBody(record, id);
        if (!_graph.nodes.try_emplace(id, std::move(node)).second) Fail("two objects have one id");
        return id;
    }

    Node ReadNodeBody(RecordType record, ObjectId id) {
        using enum RecordType;
        switch (record) {
            case BinaryObjectString: return Text{_in.ReadString()};
            case ClassWithMembersAndTypes:
            case SystemClassWithMembersAndTypes:
                // Stored before the members are read, because a nested object of the same class
                // may already refer to this layout through ClassWithId.
                _layouts[id] = ReadLayout(record == ClassWithMembersAndTypes);
                return ReadInstance(id);
            case ClassWithId: return ReadInstance(ReadInt());
            case BinaryArray: return ReadBinaryArray();
            case ArraySingleObject:
            case ArraySingleString: return ReadElements(ReadInt(), PrimitiveType::None);
            case ArraySinglePrimitive: {
                // Length and type are read in separate statements, as the order in which arguments
                // are evaluated is unspecified.
                const std::int32_t length = ReadInt();
                return ReadElements(length, ReadTypeDetail(BinaryType::Primitive));
            }
            default: Fail("a record is of an unknown type");
        }
    }

    std::shared_ptr<const Layout> ReadLayout(bool hasLibrary) {
        auto layout = std::make_shared<Layout>();
        layout->info.name = _in.ReadString();
        const std::size_t count = _in.CheckedCount(ReadInt());
        for (std::size_t i = 0; i < count; ++i) layout->info.memberNames.push_back(_in.ReadString());
        // All type bytes come first, then the details in the same order: an Int32 and an Object
        // member give 0, 2 and then a single 8.
        for (const std::uint8_t type : _in.ReadBytes(count))
            layout->types.push_back(ReadTypeDetail(BinaryType{type}));
        if (hasLibrary) ReadInt();
        return layout;
    }

    /// All that matters of a declared type is whether its values are bare primitives, and of which kind.
    PrimitiveType ReadTypeDetail(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: return ReadTag<PrimitiveType>();
            // The element type is consumed to keep the stream in step, but the array itself
            // arrives as a record, hence None.
            case BinaryType::PrimitiveArray: ReadTag<PrimitiveType>(); break;
            case BinaryType::SystemClass: _in.ReadString(); break;
            case BinaryType::Class:
                _in.ReadString();
                ReadInt();
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            default: Fail("a member is of an unknown type");
        }
        return PrimitiveType::None;
    }

    Instance ReadInstance(ObjectId layoutId) {
        if (!_layouts.contains(layoutId)) Fail("a class was never described");
        // This copy keeps the layout alive if a nested record with the same id replaces the entry
        // during the loop.
        const std::shared_ptr<const Layout> layout = _layouts.at(layoutId);
        // The pointer aims at info but shares ownership of the whole Layout, so instances outlive
        // the reader without copying names.
        Instance instance{{layout, &layout->info}, {}};
        ReserveSlots(layout->types.size());
        for (const PrimitiveType type : layout->types) {
            instance.members.push_back(type == PrimitiveType::None ? ReadValue(NextRecord())
                                                                   : ReadPrimitive(type));
        }
        return instance;
    }

    Array ReadBinaryArray() {
        if (ReadTag<BinaryArrayType>() > BinaryArrayType::Jagged || ReadInt() != 1)
            Fail("an array is not a plain list");
        const std::int32_t length = ReadInt();
        return ReadElements(length, ReadTypeDetail(ReadTag<BinaryType>()));
    }

    Array ReadElements(std::int32_t length, PrimitiveType type) {
        // A negative length becomes a huge count in the cast and is refused here, before the array
        // grows.
        ReserveSlots(static_cast<std::size_t>(length));
        Array array;
        // Counts filled slots, not records: with length 5, one object and a run of four nulls are
        // enough.
        while (std::ssize(array.elements) < length) {
            if (type != PrimitiveType::None) {
                array.elements.push_back(ReadPrimitive(type));
            } else {
                AppendRecord(array.elements, length - std::ssize(array.elements));
            }
        }
        return array;
    }

    void AppendRecord(std::vector<Value>& elements, std::ptrdiff_t room) {
        const RecordType record = NextRecord();
        if (record != RecordType::ObjectNullMultiple256 && record != RecordType::ObjectNullMultiple) {
            elements.push_back(ReadValue(record));
            return;
        }
        const std::int32_t run =
            record == RecordType::ObjectNullMultiple ? ReadInt() : _in.Read<std::uint8_t>();
        // The bound keeps a run within the slots already reserved. A run of 0 adds nothing and the
        // caller reads on.
        if (run < 0 || run > room) Fail("empty slots overrun their array");
        elements.resize(elements.size() + run);
    }

    Value ReadValue(RecordType record) {
        switch (record) {
            case RecordType::ObjectNull: return {};
            case RecordType::MemberReference: return ReadInt();
            case RecordType::MemberPrimitiveTyped: return ReadPrimitive(ReadTag<PrimitiveType>());
            // Null runs also land here when they stand for a member, and ReadNodeBody rejects
            // them.
            default: return ReadNode(record);
        }
    }

    Value ReadPrimitive(PrimitiveType type) {
        const ByteView bytes = _in.ReadBytes(SizeOf(type));
        // Starting from 0 clears the bytes that a narrow type leaves out. Nothing is
        // sign-extended: on a little-endian machine an Int16 of -1 gives 0xFFFF.
        Primitive primitive{type, 0};
        std::memcpy(&primitive.bits, bytes.data(), bytes.size());
        return primitive;
    }

    void ReserveSlots(std::size_t count) {
        if (count > _slotsLeft) Fail("a count exceeds the data");
        _slotsLeft -= count;
    }

    BinaryReader& _in;
    std::size_t _slotsLeft;
    int _depth = 0;
    Graph _graph;
    std::unordered_map<ObjectId, std::shared_ptr<const Layout>> _layouts;
};

} // namespace

Graph Read(BinaryReader& reader) {
    return RecordReader(reader).ReadStream();
}

} // namespace halvek::Nrbf
