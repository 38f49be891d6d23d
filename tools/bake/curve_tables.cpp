#include "bake/steps.h"

namespace halvek {

void BakeCurveTables(Workspace&) {}

} // namespace halvek
