#pragma once

#include "ui/screenshot/ui_hnd_screen_shot.h"

namespace halvek {

/// Takes a picture of the screen and lets the player keep it in the gallery, share it or throw it away.
class UIScreenShot : public Component {
public:
    static void Describe(Fields<UIScreenShot>& fields);

    /// By the device's clock.
    static std::string GetSaveName();
    /// Where the file for sharing goes. The next capture deletes it.
    static std::string GetSavePath();
    /// Gives the picture's address, and throws when it cannot be stored.
    static std::string SaveImageToGallery(const Texture& texture2D, const std::string& title,
                                          const std::string& description);

    void ToggleScreenShot();
    void OpenScreenShot();
    /// The picture is taken at the end of this frame.
    void CaptureScreenShot(Handler<void()> onCaptureComplete);
    void ClearScreenShot();

    void OnClickSave();
    void OnClickShare();
    void OnClickCancel();

    /// Each gives where the picture went, or the empty text without a capture.
    std::string SaveScreenShotToGallery();
    std::string SaveScreenShot();

private:
    void OnStart() override;

    Routine CoCapture(Handler<void()> onCaptureComplete);
    static Routine CoShareWhenWritten(std::string path);

    UIHndScreenShot m_uiHandle;
    std::shared_ptr<Texture> m_texCapture;
    RoutineHandle m_coCapture;
};

} // namespace halvek
