/*
 * Takes a picture of the screen, shows it in the frame, and saves or shares it. OpenScreenShot
 * hides objects and starts CoCapture, whose callback brings them back together with the frame. The
 * save and share buttons then work on m_texCapture and end in OnClickCancel, which drops the
 * texture, so whatever needs it must run before that call.
 */
#include "ui/screenshot/ui_screen_shot.h"

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/core/service.h"
#include "engine/online/system_shell.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/time/date_time.h"
#include "engine/time/time.h"
#include "engine/widgets/image.h"
#include "foundation/data/util_file.h"

namespace halvek {
namespace {

constexpr auto kShareFileSuffix = "_screenshot.png";
constexpr double kShareDeadlineSeconds = 3.0;
constexpr float kSharePollSeconds = 0.05f;

/// The player may choose any data folder, so pictures of other names are left alone.
void DeleteShareFiles() {
    // Errors go into the ignored code: a folder that cannot be opened yields no entries, and a
    // file that cannot be removed stays.
    std::error_code ignored;
    for (const auto& entry :
         std::filesystem::directory_iterator(Application::persistentDataPath(), ignored)) {
        if (entry.path().string().ends_with(kShareFileSuffix)) remove(entry.path(), ignored);
    }
}

} // namespace

void UIScreenShot::Describe(Fields<UIScreenShot>& fields) {
    HALVEK_FIELDS(fields, m_uiHandle);
    HALVEK_ACTIONS(fields, ToggleScreenShot, OnClickCancel);
}

std::string UIScreenShot::GetSaveName() {
    return DateTime::Now().ToString("yyyy-MM-dd_HH-mm-ss") + "_screenshot";
}

std::string UIScreenShot::GetSavePath() {
    // GetSaveName already ends in _screenshot, and the suffix adds _screenshot.png, the ending by
    // which DeleteShareFiles knows the file.
    return Application::persistentDataPath() + "/" + GetSaveName() + kShareFileSuffix;
}

std::string UIScreenShot::SaveImageToGallery(const Texture& texture2D, const std::string& title,
                                             const std::string& description) {
    return Service<SystemShell>::Get().AddToGallery(texture2D.EncodePng(), title, description);
}

void UIScreenShot::ToggleScreenShot() {
    if (m_uiHandle.isOpenedScreenShot()) {
        m_uiHandle.ShowScreenShot(false);
    } else {
        OpenScreenShot();
    }
}

void UIScreenShot::OpenScreenShot() {
    m_uiHandle.ShowHideObjects(false);
    CaptureScreenShot({this, [this] { m_uiHandle.OpenScreenShot(m_texCapture); }});
    // CoShareWhenWritten leaves its file in place, so shared pictures stay on disk until the next
    // opening clears them here.
    DeleteShareFiles();
}

void UIScreenShot::CaptureScreenShot(Handler<void()> onCaptureComplete) {
    // A capture still waiting is given up, so two of them never compete for m_texCapture and just
    // the last callback runs.
    m_coCapture.Stop();
    m_coCapture = StartRoutine(CoCapture(std::move(onCaptureComplete)));
}

void UIScreenShot::ClearScreenShot() {
    m_texCapture = nullptr;
    // The frame's picture shares the texture, and would keep it alive.
    if (m_uiHandle.m_imgScreenShot) m_uiHandle.m_imgScreenShot->SetTexture(nullptr);
}

void UIScreenShot::OnClickSave() {
    SaveScreenShotToGallery();
    OnClickCancel();
}

void UIScreenShot::OnClickShare() {
    // The file is written while the argument is evaluated, before OnClickCancel drops the texture;
    // the routine itself holds just the path.
    StartRoutine(CoShareWhenWritten(SaveScreenShot()));
    OnClickCancel();
}

void UIScreenShot::OnClickCancel() {
    ClearScreenShot();
    m_uiHandle.ShowScreenShot(false);
}

std::string UIScreenShot::SaveScreenShotToGallery() {
    return m_texCapture ? SaveImageToGallery(*m_texCapture, GetSaveName(), "screenshot") : "";
}

std::string UIScreenShot::SaveScreenShot() {
    if (!m_texCapture) return {};
    std::string path = GetSavePath();
    UtilFile::WriteAll(path, m_texCapture->EncodePng());
    return path;
}

void UIScreenShot::OnStart() {
    m_uiHandle.Initialize({this, &UIScreenShot::OnClickSave}, {this, &UIScreenShot::OnClickShare},
                          {this, &UIScreenShot::OnClickCancel});
}

Routine UIScreenShot::CoCapture(Handler<void()> onCaptureComplete) {
    ClearScreenShot();
    // What OpenScreenShot hid must be gone from the rendered frame before Screen::Capture reads
    // it.
    co_yield EndOfFrame;
    // What was hidden for the picture must come back even if none can be taken.
    Errors::Guard("Taking a screenshot", [this] { m_texCapture = Screen::Capture(); });
    // After a failed capture m_texCapture is still null from ClearScreenShot; SetCaptureImage then
    // returns at once, and the frame opens without a picture.
    onCaptureComplete();
}

Routine UIScreenShot::CoShareWhenWritten(std::string path) {
    const double deadline = Time::time() + kShareDeadlineSeconds;
    // Looks every 0.05 seconds for up to 3 seconds, about 60 times, and ends without sharing if no
    // file appears.
    while (!std::filesystem::exists(path)) {
        if (Time::time() > deadline) co_return;
        co_yield WaitSeconds(kSharePollSeconds);
    }
    Service<SystemShell>::Get().Share({.file = path, .mimeType = "image/png"});
}

} // namespace halvek
