#pragma once

namespace halvek {

void RegisterServicesTypes();
/// Before `SavedValues::Create`.
void InstallServicesHooks();

} // namespace halvek
