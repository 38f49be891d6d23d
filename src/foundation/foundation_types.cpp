/*
 * Registers `CSVReader`, the one component type listed here.
 */
#include "foundation/foundation_types.h"

#include "foundation/data/csv_reader.h"

namespace halvek {

void RegisterFoundationTypes() {
    Types::Register<CSVReader>();
}

} // namespace halvek
