#pragma once

namespace halvek {

void RegisterDashboardTypes();

} // namespace halvek
