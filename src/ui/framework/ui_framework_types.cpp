#include "ui/framework/ui_framework_types.h"

#include "ui/framework/text_mesh_outline.h"
#include "ui/framework/ui_button_event.h"
#include "ui/framework/ui_button_exit.h"
#include "ui/framework/ui_canvas_game.h"
#include "ui/framework/ui_canvas_safe_area.h"
#include "ui/framework/ui_canvas_scaler.h"
#include "ui/framework/ui_event_manager.h"
#include "ui/framework/ui_focus_object.h"
#include "ui/framework/ui_gesture_menu.h"
#include "ui/framework/ui_graphic.h"
#include "ui/framework/ui_grid_root.h"
#include "ui/framework/ui_help.h"
#include "ui/framework/ui_indicator_group.h"
#include "ui/framework/ui_noti_base.h"
#include "ui/framework/ui_pointer_event.h"
#include "ui/framework/ui_pointer_sound.h"
#include "ui/framework/ui_popup.h"
#include "ui/framework/ui_popup_ok.h"
#include "ui/framework/ui_popup_pause.h"
#include "ui/framework/ui_popup_yes_no.h"
#include "ui/framework/ui_rect_transform.h"
#include "ui/framework/ui_rotational_spinner.h"
#include "ui/framework/ui_scroll_setter.h"
#include "ui/framework/ui_sequential_spinner.h"
#include "ui/framework/ui_text_slide.h"
#include "ui/framework/ui_toast_lane.h"
#include "ui/framework/ui_value_changed.h"
#include "ui/framework/ui_wide_screen_scaler.h"
#include "ui/framework/ui_world_space_camera_scaler.h"
#include "ui/framework/virtual_pad.h"

namespace halvek {

void RegisterUiFrameworkTypes() {
    Types::Register<UIPopupBase, UIPopupPause, UIPopupOk, UIPopupYesNo, UIHelp, UINotiBase, UIToastLane>();
    Types::Register<UIFocusWindow, UIFocusObject, UIEventManager, UIPopup, UIPopupSingle>();
    Types::Register<UICanvasSafeArea, UICanvasSafeBannerArea, UICanvasScaler, UICanvasGame,
                    UIWideScreenScaler, UIWorldSpaceCameraScaler, UIRectTransform>();
    Types::Register<UIBaseIndicator, UIIndicatorGroup, UIMenuUsableIndicator>();
    Types::Register<UITextSlideInt, UITextSliderMoney, UIValueChanged>();
    Types::Register<UIRotationalSpinner<>, UIRotationalSpinItem, UISequentialSpinner<>, UISequentialSpinItem,
                    UIGridRoot, UIScrollSetter>();
    Types::Register<UIButtonEvent, UIPointerEvent, UIPointerSound, UIGestureMenu, VirtualPad, ScreenLook,
                    UIButtonExit, UIGraphic, TextMeshOutline>();
}

} // namespace halvek
