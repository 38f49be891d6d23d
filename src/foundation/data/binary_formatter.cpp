/*
 * Converts described values into a graph of numbered nodes and back, while Nrbf::Write and
 * Nrbf::Read stand between that graph and the bytes. On the way out, Store switches on a value's
 * kind, recurses into its parts and returns a primitive, the id of a node or nothing. On the way
 * in, Load makes the same switch on the target's own type and fills it in place. Both sides note a
 * shared object before visiting its parts, so that cycles end. The loader draws on one budget for
 * the whole load, and a failure can leave the target partly filled.
 */
#include "foundation/data/binary_formatter.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/reflect/json_mapping.h"
#include "engine/time/date_time.h"
#include "foundation/data/nrbf.h"

namespace halvek::Nrbf {
namespace {

using Kind = TypeInfo::Kind;

// A map is a class of two arrays, and a root that is a bare primitive is a class of one member.
constexpr char MAP_CLASS[] = "Dictionary";
constexpr char MAP_KEYS[] = "Keys";
constexpr char MAP_VALUES[] = "Values";
constexpr char BOX_CLASS[] = "Boxed";
constexpr char BOX_VALUE[] = "m_value";

/// A stored date has its kind in the two bits above its ticks.
constexpr int DATE_KIND_SHIFT = 62;
// With kind 1 and 5 ticks the stored number is 2^62 + 5: the mask gives back the 5, and shifting
// right by 62 gives back the 1.
constexpr std::uint64_t DATE_TICKS_MASK = (std::uint64_t{1} << DATE_KIND_SHIFT) - 1;

/// Many references to one node could blow a few bytes up into a huge value, so copying is rationed.
constexpr std::size_t COPIES_PER_STORED_BYTE = 64;

/// The format spells class names in the remoting grammar, where a nested class is "Outer+Inner".
std::string StoredClassName(const TypeInfo& type) {
    std::string name = type.name;
    // The search resumes one past the match because "::" has shrunk to one character:
    // "Team::Member::Rank" becomes "Team+Member+Rank".
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, "+");
    return name;
}

/// The name of the class in the source. Records saved before nested classes took the published form hold
/// that name already ("Team::Member"), and load as they did.
std::string ClassNameInCode(const std::string& storedName) {
    std::string name = storedName;
    // Here a match grows to two characters, and the search resumes behind both.
    for (auto at = name.find('+'); at != std::string::npos; at = name.find('+', at + 2))
        name.replace(at, 1, "::");
    return name;
}

// Nothing is checked here: the caller must know from the type's kind or id that the address holds
// a T.
template <class T>
T& As(AnyValue value) {
    return *static_cast<T*>(value.address);
}

// Serves lists, the values of a map, and optionals, whose content counts as element 0.
AnyValue ElementAt(AnyValue container, std::size_t index) {
    return {container.type->at(container.address, index), &container.type->element()};
}

// Enums come here as well as integers. A size other than 1, 2 or 4 is taken as 64 bits.
PrimitiveType IntegerTypeOf(const TypeInfo& type) {
    switch (type.size) {
        case 1: return type.isSigned ? PrimitiveType::SByte : PrimitiveType::Byte;
        case 2: return type.isSigned ? PrimitiveType::Int16 : PrimitiveType::UInt16;
        case 4: return type.isSigned ? PrimitiveType::Int32 : PrimitiveType::UInt32;
        default: return type.isSigned ? PrimitiveType::Int64 : PrimitiveType::UInt64;
    }
}

/// Builds the graph that stands for a described value.
class GraphBuilder {
public:
    explicit GraphBuilder(const SurrogateSelector& surrogates) : _surrogates(surrogates) {}

    // A string, list or record at the root is a node already; a bare primitive has no id, so it
    // needs the box. An empty optional or a null pointer gives neither, and the root is then not
    // assigned. The graph is moved out at the end, so a builder serves for one call.
    Graph Build(AnyValue root) {
        Value stored = Store(root);
        if (std::holds_alternative<Primitive>(stored))
            stored = AddInstance(NewId(), {BOX_CLASS, {BOX_VALUE}}, {stored});
        if (const auto* id = std::get_if<ObjectId>(&stored)) _graph.root = *id;
        return std::move(_graph);
    }

private:
    /// A value that becomes a node takes the next id before any of its parts does.
    Value Store(AnyValue value) {
        const NestingScope scope(_depth);
        const TypeInfo& type = *value.type;
        switch (type.kind) {
            case Kind::Bool: return Primitive{PrimitiveType::Boolean, As<bool>(value)};
            case Kind::Integer:
            case Kind::Enum:
                return Primitive{IntegerTypeOf(type),
                                 static_cast<std::uint64_t>(type.GetInteger(value.address))};
            case Kind::Float: return StoreSingle(As<float>(value));
            case Kind::Double:
                return Primitive{PrimitiveType::Double, std::bit_cast<std::uint64_t>(As<double>(value))};
            case Kind::String: return Add(NewId(), Text{As<std::string>(value)});
            // An optional adds no layer of its own: a full one is stored as its content, an empty
            // one as the null value.
            case Kind::Optional: return type.count(value.address) ? Store(ElementAt(value, 0)) : Value();
            case Kind::List:
                return StoreArray(type.count(value.address),
                                  [&](std::size_t i) { return ElementAt(value, i); });
            case Kind::Map: return StoreMap(value);
            case Kind::Record: return StoreRecord(value);
            case Kind::Shared: return StoreShared(type.pointee(value.address));
            case Kind::Custom: return StoreCustom(value);
            default: Fail(type.name + " cannot be stored");
        }
    }

    // The bits are kept as they are, so nothing is rounded: 1.0f is stored as 0x3F800000.
    static Value StoreSingle(float number) {
        return Primitive{PrimitiveType::Single, std::bit_cast<std::uint32_t>(number)};
    }

    // The id is taken before the loop and the node is added after it, so the nodes made for the
    // elements have higher ids but enter the graph first.
    Value StoreArray(std::size_t count, const std::function<AnyValue(std::size_t)>& elementAt) {
        const ObjectId id = NewId();
        Array array;
        for (std::size_t i = 0; i < count; ++i) array.elements.push_back(Store(elementAt(i)));
        return Add(id, std::move(array));
    }

    // The map's node comes first, then its keys, then its values. If a map from two integers to
    // two strings gets id 1, its key array is 2, its value array 3 and the strings 4 and 5. Both
    // arrays are walked by the same index, which is what pairs a key with its value.
    Value StoreMap(AnyValue map) {
        const ObjectId id = NewId();
        const std::size_t count = map.type->count(map.address);
        const Value keys = StoreArray(count, [&](std::size_t i) {
            return AnyValue{const_cast<void*>(map.type->keyAt(map.address, i)), &map.type->key()};
        });
        const Value values = StoreArray(count, [&](std::size_t i) { return ElementAt(map, i); });
        return AddInstance(id, {MAP_CLASS, {MAP_KEYS, MAP_VALUES}}, {keys, values});
    }

    // Names and values are pushed side by side, so memberNames[i] always belongs to members[i].
    // The id must be taken before the fields are stored, because StoreShared has already noted it
    // as the next one.
    Value StoreRecord(AnyValue record) {
        // Storing it as an empty object would lose its contents without a word.
        if (record.type->fields.empty() && !record.type->base)
            Fail(record.type->name + " has no description");

        const ObjectId id = NewId();
        ClassInfo info{StoredClassName(*record.type), {}};
        std::vector<Value> members;
        record.type->ForEachField(record.address, [&](std::string_view name, AnyValue field) {
            info.memberNames.emplace_back(name);
            members.push_back(Store(field));
        });
        return AddInstance(id, std::move(info), std::move(members));
    }

    Value StoreShared(AnyValue target) {
        if (!target) return {};
        // The id is noted ahead of the parts, which may lead back here.
        const auto [known, isNew] = _shared.try_emplace({target.address, target.type}, _lastId + 1);
        // Storing the target may add entries to the map meanwhile, but std::map leaves existing
        // ones in place, so the iterator stays valid. For a target that becomes a node, the noted
        // id is the one it gets. A primitive takes no id, and the assignment puts its value in
        // place of the noted one.
        if (isNew) known->second = Store(target);
        return known->second;
    }

    // The order of the cases decides the stored form: dates and time spans are primitives, then a
    // surrogate takes precedence, and the type's own JSON text is the last resort. LoadCustom has
    // to test in the same order.
    Value StoreCustom(AnyValue value) {
        const TypeInfo& type = *value.type;
        if (*type.id == typeid(DateTime)) {
            const DateTime date = As<DateTime>(value);
            return Primitive{PrimitiveType::DateTime, date.Ticks() | static_cast<std::uint64_t>(date.Kind())
                                                                         << DATE_KIND_SHIFT};
        }
        if (*type.id == typeid(TimeSpan)) {
            return Primitive{PrimitiveType::TimeSpan,
                             static_cast<std::uint64_t>(As<TimeSpan>(value).Ticks())};
        }
        if (const ISerializationSurrogate* surrogate = _surrogates.Get(*type.id)) {
            SerializationInfo info;
            surrogate->GetObjectData(value.address, info);
            std::vector<Value> members;
            // Members take the order of this loop and names the order of Keys(), so the two must
            // agree. A surrogate's numbers are all stored as singles.
            for (const auto& [name, number] : info) members.push_back(StoreSingle(number));
            return AddInstance(NewId(), {surrogate->ClassName(), info.Keys()}, std::move(members));
        }
        if (!type.write) Fail(type.name + " cannot be stored");
        return Add(NewId(), Text{type.write(value.address).Dump()});
    }

    ObjectId NewId() { return ++_lastId; }

    Value Add(ObjectId id, Node node) {
        _graph.nodes.emplace(id, std::move(node));
        return id;
    }

    Value AddInstance(ObjectId id, ClassInfo info, std::vector<Value> members) {
        return Add(id, Instance{std::make_shared<const ClassInfo>(std::move(info)), std::move(members)});
    }

    const SurrogateSelector& _surrogates;
    Graph _graph;
    ObjectId _lastId = 0;
    int _depth = 0;
    // The type is part of the key because an object and its first member can share an address and
    // still need separate nodes.
    std::map<std::pair<void*, const TypeInfo*>, Value> _shared;
};

/// Fills a described value from a graph. What is built is decided by the value's type, never by the data
/// alone.
class GraphLoader {
public:
    // The budget grows with the input: 100 stored bytes allow 6400 units of work, however the
    // nodes refer to each other.
    GraphLoader(const Graph& graph, const SurrogateSelector& surrogates, std::size_t storedBytes)
        : _graph(graph), _surrogates(surrogates), _copiesLeft(storedBytes * COPIES_PER_STORED_BYTE) {}

    // Ids start at 1, so a root of 0 means nothing was stored. The target is then loaded from the
    // null value: a string or an optional ends up empty and a pointer null, while a number or a
    // record throws.
    void LoadRoot(AnyValue target) {
        const Value root = _graph.root == 0 ? Value() : Value(_graph.root);
        const Instance* instance = Find<Instance>(root);
        Load(target, instance && instance->info->name == BOX_CLASS ? Member(*instance, BOX_VALUE) : root);
    }

private:
    // The type is the one the object was made as, which may derive from the one a pointer
    // declares. Upcast needs it to find the right part of the whole.
    struct SharedObject {
        std::shared_ptr<void> whole;
        const TypeInfo* type;
    };

    static bool IsNothing(const Value& stored) { return std::holds_alternative<std::monostate>(stored); }

    void Load(AnyValue value, const Value& stored) {
        const NestingScope scope(_depth);
        // Every value costs one unit, whatever its kind. A resizable list of 10 integers costs 21:
        // one for itself, 10 before it is resized and 10 for its elements.
        Spend(1);
        const TypeInfo& type = *value.type;
        switch (type.kind) {
            case Kind::Bool: As<bool>(value) = Bits(stored, PrimitiveType::Boolean) != 0; break;
            case Kind::Integer:
            case Kind::Enum:
                if (!type.SetInteger(value.address, Integer(stored)))
                    Fail("a number does not fit " + type.name);
                break;
            case Kind::Float: As<float>(value) = Single(stored); break;
            case Kind::Double: As<double>(value) = Double(stored); break;
            case Kind::String: As<std::string>(value) = IsNothing(stored) ? "" : TextAt(stored); break;
            case Kind::Optional:
                type.resize(value.address, IsNothing(stored) ? 0 : 1);
                if (!IsNothing(stored)) Load(ElementAt(value, 0), stored);
                break;
            case Kind::List: LoadList(value, stored); break;
            case Kind::Map: LoadMap(value, stored); break;
            case Kind::Record: LoadRecord(value, RecordOf(type, stored)); break;
            case Kind::Shared: LoadShared(value, stored); break;
            case Kind::Custom: LoadCustom(value, stored); break;
            default: Fail(type.name + " cannot be loaded");
        }
    }

    void LoadList(AnyValue list, const Value& stored) {
        const std::span<const Value> elements =
            IsNothing(stored) ? std::span<const Value>() : Get<Array>(stored).elements;
        if (list.type->resize) {
            Spend(elements.size());
            // Emptying the list first gives fresh elements. A record only overwrites the fields it
            // finds stored, so a reused element could keep old values in the others.
            list.type->resize(list.address, 0);
            list.type->resize(list.address, elements.size());
        }
        // An array of fixed size may have grown or shrunk since it was saved.
        const std::size_t count = std::min(elements.size(), list.type->count(list.address));
        for (std::size_t i = 0; i < count; ++i) Load(ElementAt(list, i), elements[i]);
    }

    void LoadMap(AnyValue map, const Value& stored) {
        const TypeInfo& type = *map.type;
        type.resize(map.address, 0);
        if (IsNothing(stored)) return;

        const Instance& instance = InstanceOf(MAP_CLASS, stored);
        const std::vector<Value>& keys = Get<Array>(Member(instance, MAP_KEYS)).elements;
        const std::vector<Value>& values = Get<Array>(Member(instance, MAP_VALUES)).elements;
        // The loop below indexes both arrays by the number of keys, so a shorter value array would
        // be read past its end.
        if (keys.size() != values.size()) Fail("a dictionary's keys and values differ in number");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::shared_ptr<void> key = type.key().create();
            // The key is loaded in full before it is inserted, since a map places an entry by its
            // key. The value is then filled directly in the slot that insert returns.
            Load({key.get(), &type.key()}, keys[i]);
            Load({type.insert(map.address, key.get()), &type.element()}, values[i]);
        }
    }

    void LoadRecord(AnyValue record, const Instance& instance) {
        // Members that the class no longer has are charged too, as each still costs a lookup.
        Spend(instance.members.size());
        for (std::size_t i = 0; i < instance.members.size(); ++i) {
            const AnyValue field = record.type->FindField(record.address, instance.info->memberNames[i]);
            if (field) Load(field, instance.members[i]);
        }
        // Runs once the stored fields are in, so it can derive state from them. In a cycle, an
        // object that this one points to may still be waiting for the rest of its own fields.
        if (record.type->afterRead) record.type->afterRead(record.address);
    }

    void LoadShared(AnyValue pointer, const Value& stored) {
        if (IsNothing(stored)) return pointer.type->point(pointer.address, nullptr);

        const TypeInfo& declared = pointer.type->element();
        const SharedObject object = ObjectFor(stored, declared);
        void* part = object.type->Upcast(object.whole.get(), declared);
        // An object that is already known comes back from ObjectFor without a check against this
        // pointer's declared type, so the check here is the one that covers it.
        if (!part) Fail(object.type->name + " is not a " + declared.name);
        // The pointer shares ownership of the whole object while pointing at the declared part of
        // it, so the object lives as long as any such pointer does.
        pointer.type->point(pointer.address, std::shared_ptr<void>(object.whole, part));
    }

    // Makes the object on the first reference to an id and hands out the same one for later
    // references, which is how shared pointers come back shared.
    SharedObject ObjectFor(const Value& stored, const TypeInfo& declared) {
        const auto* id = std::get_if<ObjectId>(&stored);
        if (id && _shared.contains(*id)) return _shared.at(*id);

        const TypeInfo* type = &declared;
        if (declared.kind == Kind::Record) {
            // Only a record may turn out to be a derived class. If the stored name is the declared
            // one, no lookup in Types takes place; another name must be found there and derive
            // from the declared class.
            const std::string name = ClassNameInCode(Get<Instance>(stored).info->name);
            if (name != declared.name) type = Types::Find(name);
            if (!type || !type->IsA(declared)) Fail(name + " is not a " + declared.name);
        }
        if (!type->create) Fail(type->name + " cannot be made");

        const SharedObject object{type->create(), type};
        // The object is noted before it is loaded. Otherwise a reference from its own parts back
        // to it would make a second object, and a cycle would never end.
        if (id) _shared.emplace(*id, object);
        Load({object.whole.get(), type}, stored);
        return object;
    }

    // The form expected follows from the type and the surrogates present now. Adding or removing a
    // surrogate for a type therefore makes its earlier saves throw, since an instance is not a
    // text.
    void LoadCustom(AnyValue value, const Value& stored) {
        const TypeInfo& type = *value.type;
        if (*type.id == typeid(DateTime)) {
            const std::uint64_t bits = Bits(stored, PrimitiveType::DateTime);
            const auto kind =
                std::min(static_cast<DateTimeKind>(bits >> DATE_KIND_SHIFT), DateTimeKind::Local);
            As<DateTime>(value) = DateTime(static_cast<std::int64_t>(bits & DATE_TICKS_MASK), kind);
        } else if (*type.id == typeid(TimeSpan)) {
            As<TimeSpan>(value) = TimeSpan(static_cast<std::int64_t>(Bits(stored, PrimitiveType::TimeSpan)));
        } else if (const ISerializationSurrogate* surrogate = _surrogates.Get(*type.id)) {
            const Instance& instance = InstanceOf(surrogate->ClassName(), stored);
            Spend(instance.members.size());
            SerializationInfo info;
            for (std::size_t i = 0; i < instance.members.size(); ++i)
                info[instance.info->memberNames[i]] = Single(instance.members[i]);
            surrogate->SetObjectData(value.address, info);
        } else {
            JsonReader().Read(value, Json::Parse(TextAt(stored)));
        }
    }

    static const Primitive& PrimitiveAt(const Value& stored) {
        const auto* primitive = std::get_if<Primitive>(&stored);
        if (!primitive) Fail("a primitive was expected");
        return *primitive;
    }

    static std::uint64_t Bits(const Value& stored, PrimitiveType expected) {
        if (PrimitiveAt(stored).type != expected) Fail("a primitive is of another type");
        return PrimitiveAt(stored).bits;
    }

    /// Any width will do, so that a field can be widened without losing the saves.
    static std::int64_t Integer(const Value& stored) {
        // The signed types are narrowed to their own width first, so that the sign is extended
        // from the right bit: 0xFFFE gives -2 as an Int16 but 65534 as a UInt16. Whether the
        // number fits the field is left to SetInteger.
        const auto [type, bits] = PrimitiveAt(stored);
        switch (type) {
            case PrimitiveType::SByte: return static_cast<std::int8_t>(bits);
            case PrimitiveType::Int16: return static_cast<std::int16_t>(bits);
            case PrimitiveType::Int32: return static_cast<std::int32_t>(bits);
            case PrimitiveType::Int64:
            case PrimitiveType::Byte:
            case PrimitiveType::UInt16:
            case PrimitiveType::UInt32:
            case PrimitiveType::UInt64: return static_cast<std::int64_t>(bits);
            default: Fail("an integer was expected");
        }
    }

    static float Single(const Value& stored) {
        return std::bit_cast<float>(static_cast<std::uint32_t>(Bits(stored, PrimitiveType::Single)));
    }

    // A stored single is accepted, so a float field can become a double and keep its saves. The
    // reverse throws, because Single insists on its exact type.
    static double Double(const Value& stored) {
        if (PrimitiveAt(stored).type == PrimitiveType::Single) return Single(stored);
        return std::bit_cast<double>(Bits(stored, PrimitiveType::Double));
    }

    template <class NodeKind>
    const NodeKind* Find(const Value& stored) const {
        // A primitive, the null value, an id without a node and a node of another kind all give
        // null. Get turns that into an error, while LoadRoot takes it as a root without a box.
        const auto* id = std::get_if<ObjectId>(&stored);
        const auto node = id ? _graph.nodes.find(*id) : _graph.nodes.end();
        return node == _graph.nodes.end() ? nullptr : std::get_if<NodeKind>(&node->second);
    }

    template <class NodeKind>
    const NodeKind& Get(const Value& stored) const {
        const NodeKind* node = Find<NodeKind>(stored);
        if (!node) Fail("an object is missing or of another kind");
        return *node;
    }

    const std::string& TextAt(const Value& stored) {
        const std::string& text = Get<Text>(stored).text;
        // Charged at each use and not once per node, since many references may lead to one long
        // text.
        Spend(text.size());
        return text;
    }

    const Instance& InstanceOf(const std::string& className, const Value& stored) const {
        const Instance& instance = Get<Instance>(stored);
        if (instance.info->name != className) Fail(instance.info->name + " is not a " + className);
        return instance;
    }

    // The name must match exactly, unlike for a pointer in ObjectFor: the record is filled where
    // it lies, and there is no room for a derived class.
    const Instance& RecordOf(const TypeInfo& type, const Value& stored) const {
        const Instance& instance = Get<Instance>(stored);
        if (ClassNameInCode(instance.info->name) != type.name)
            Fail(instance.info->name + " is not a " + type.name);
        return instance;
    }

    static const Value& Member(const Instance& instance, std::string_view name) {
        const std::vector<std::string>& names = instance.info->memberNames;
        // An unknown name gives an index equal to the number of names; with one member per name,
        // at() then throws.
        return instance.members.at(std::ranges::find(names, name) - names.begin());
    }

    // Callers pay before they allocate or copy. Comparing before subtracting keeps the unsigned
    // budget from wrapping round to a huge one.
    void Spend(std::size_t copies) {
        if (copies > _copiesLeft) Fail("it expands beyond reason");
        _copiesLeft -= copies;
    }

    const Graph& _graph;
    const SurrogateSelector& _surrogates;
    std::size_t _copiesLeft;
    int _depth = 0;
    std::unordered_map<ObjectId, SharedObject> _shared;
};

} // namespace
} // namespace halvek::Nrbf

namespace halvek {

Bytes BinaryFormatter::Serialize(AnyValue graph) const {
    return Nrbf::Write(Nrbf::GraphBuilder(surrogateSelector).Build(graph));
}

void BinaryFormatter::Deserialize(BinaryReader& reader, AnyValue graph) const {
    // Taken before the read, which uses up the bytes and would leave too small a budget.
    const std::size_t storedBytes = reader.Remaining();
    const Nrbf::Graph stored = Nrbf::Read(reader);
    Nrbf::GraphLoader(stored, surrogateSelector, storedBytes).LoadRoot(graph);
}

} // namespace halvek
