#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace halvek {

class Button;
class Image;
class RawImage;
class RectTransform;
class Texture;

/// The frame in which a screenshot is shown, and what is hidden while one is taken. Any part may be missing.
struct UIHndScreenShot {
    static void Describe(Fields<UIHndScreenShot>& fields);

    void Initialize(Handler<void()> onClickSave, Handler<void()> onClickShare,
                    Handler<void()> onClickCancel) const;

    bool isOpenedScreenShot() const { return m_objScreenShot && m_objScreenShot->activeSelf(); }
    void ShowScreenShot(bool bShow) const;
    void OpenScreenShot(const std::shared_ptr<Texture>& texture2D) const;
    /// The picture has the texture's size, and is scaled to the background.
    void SetCaptureImage(const std::shared_ptr<Texture>& texture2D) const;
    void ShowHideObjects(bool bShow) const;
    void ShowSaveButton(bool bShow) const;

    Ref<Object> m_objScreenShot;
    Ref<RawImage> m_imgScreenShot;
    Ref<Image> m_imgFrame;
    Vector2 m_pivot{0.5f};
    /// The border's size, as a factor of the background's.
    float m_fFrameSize = 1.0f;
    Ref<RectTransform> m_transBG;
    Ref<Button> m_btnSave;
    Ref<Button> m_btnShare;
    Ref<Button> m_btnCancel;
    std::vector<Ref<Object>> m_arrHideObjects;
};

} // namespace halvek
