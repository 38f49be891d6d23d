/*
 * Registers the widget classes with Types in three calls: rectangles, canvases and layout, then
 * what is drawn, hit or animated, then controls. Selectable is not listed itself, though
 * SliderGrip, which derives from it, is.
 */
#include "engine/widgets/widget_types.h"

#include "engine/widgets/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"

namespace halvek {

void RegisterWidgetTypes() {
    Types::Register<RectTransform, Canvas, CanvasScaler, HorizontalLayout, VerticalLayout, GridLayout,
                    Clip>();
    Types::Register<ColorFill, HitArea, Image, RawImage, Label, Animator>();
    Types::Register<Button, Toggle, Slider, SliderGrip, ScrollView, InputField>();
}

} // namespace halvek
