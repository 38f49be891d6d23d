#pragma once

namespace halvek {

void RegisterWidgetTypes();

} // namespace halvek
