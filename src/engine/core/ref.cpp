#include "engine/core/ref.h"

#include <stdexcept>

namespace halvek {

void ThrowEmptyRef() {
    throw std::logic_error("an empty or destroyed reference was used");
}

} // namespace halvek
