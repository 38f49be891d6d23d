#pragma once

namespace halvek {

void RegisterReturnUiTypes();

} // namespace halvek
