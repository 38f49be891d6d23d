#pragma once

namespace halvek {

void RegisterUpgradeTypes();

} // namespace halvek
