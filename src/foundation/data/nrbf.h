#pragma once

#include <memory>
#include <unordered_map>
#include <variant>

#include "foundation/data/binary_io.h"

/// The MS-NRBF record format as a plain graph of numbered nodes, which knows nothing of the game's classes.
namespace halvek::Nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class PrimitiveType : std::uint8_t {
    /// Not in the format: marks a member or element that is a record of its own.
    None = 0,
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

inline constexpr std::int32_t MAJOR_VERSION = 1;
inline constexpr std::int32_t MINOR_VERSION = 0;

/// Reading recurses, so no graph may nest deeper than this.
inline constexpr int DEEPEST_NESTING = 256;

struct Primitive {
    PrimitiveType type;
    /// The stored bytes, from the lowest up.
    std::uint64_t bits;
};

using ObjectId = std::int32_t;

/// Nothing, a primitive, or a reference to a node.
using Value = std::variant<std::monostate, Primitive, ObjectId>;

struct ClassInfo {
    std::string name;
    std::vector<std::string> memberNames;

    auto operator<=>(const ClassInfo&) const = default;
};

struct Text {
    std::string text;
};

struct Array {
    std::vector<Value> elements;
};

struct Instance {
    std::shared_ptr<const ClassInfo> info;
    /// One for each member name.
    std::vector<Value> members;
};

using Node = std::variant<Text, Array, Instance>;

struct Graph {
    /// 0 in a graph of nothing.
    ObjectId root = 0;
    std::unordered_map<ObjectId, Node> nodes;
};

/// Throws for a type that has no fixed size.
std::size_t SizeOf(PrimitiveType type);

/// The nodes must be numbered from 1 without gaps.
Bytes Write(const Graph& graph);

/// Throws for damaged records. What it allocates is bounded by the size of the input; whether references
/// lead anywhere is not checked.
Graph Read(BinaryReader& reader);

[[noreturn]] void Fail(std::string_view problem);

/// Counts one level of nesting for as long as it lives.
class NestingScope {
public:
    explicit NestingScope(int& depth) : _depth(depth) {
        if (++_depth > DEEPEST_NESTING) Fail("it nests too deeply");
    }
    ~NestingScope() { --_depth; }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;

private:
    int& _depth;
};

} // namespace halvek::Nrbf
