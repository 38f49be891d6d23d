#include "ui/framework/ui_event_manager.h"

#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/widgets/native_display.h"
#include "ui/framework/ui_focus_object.h"

namespace halvek {

void UIEventManager::Describe(Fields<UIEventManager>& fields) {
    HALVEK_FIELDS(fields, m_bFullScreen);
}

ScreenOrientation UIEventManager::Normalize(ScreenOrientation orientation) {
    using enum ScreenOrientation;
    return orientation == PortraitUpsideDown ? Portrait
           : orientation == LandscapeRight   ? LandscapeLeft
                                             : orientation;
}

void UIEventManager::OnCreate() {
    onScreenOrientation.SetValue(Screen::Orientation());
}

void UIEventManager::OnStart() {
    if (NativeDisplay* display = Service<NativeDisplay>::Find()) display->SetFullScreen(m_bFullScreen);
    PublishScreen();
}

void UIEventManager::Update() {
    // A resized window leaves the canvas as many units large as before, so it is the screen that is watched.
    if (Screen::Size() != resolution()) PublishScreen();
    if (Input::KeyWentUp(Key::Back) && !UIFocusObject::ProcessEscapeObjects()) onInputEscape.Call();
}

void UIEventManager::PublishScreen() {
    onScreenOrientation.SetValue(Normalize(Screen::Orientation()));
    onScreenResolution.SetValue(Screen::Size());
}

} // namespace halvek
