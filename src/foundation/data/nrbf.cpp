/*
 * Gives the byte width of a primitive and the exception with which graph code rejects its input.
 */
#include "foundation/data/nrbf.h"

#include <stdexcept>

namespace halvek::Nrbf {

std::size_t SizeOf(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
        case Boolean:
        case Byte:
        case SByte: return 1;
        case Int16:
        case UInt16: return 2;
        case Int32:
        case UInt32:
        case Single: return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime: return 8;
        // None lands here, and so does any tag read from input that matches no enumerator.
        default: Fail("a primitive is of an unknown type");
    }
}

void Fail(std::string_view problem) {
    throw std::runtime_error("The object graph is not usable: " + std::string(problem) + ".");
}

} // namespace halvek::Nrbf
