#pragma once

namespace halvek {

void RegisterLaboratoryUiTypes();

} // namespace halvek
