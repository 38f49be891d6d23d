#pragma once

namespace halvek {

void RegisterShopUiTypes();

} // namespace halvek
