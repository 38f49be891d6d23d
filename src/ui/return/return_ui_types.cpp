#include "ui/return/return_ui_types.h"

#include "ui/return/ui_button_return.h"
#include "ui/return/ui_return_confirm.h"
#include "ui/return/ui_return_guide.h"
#include "ui/return/ui_return_info.h"
#include "ui/return/ui_return_reward.h"

namespace halvek {

void RegisterReturnUiTypes() {
    Types::Register<UIButtonReturn, UIReturnConfirm, UIReturnGuide, UIReturnInfo>();
}

} // namespace halvek
