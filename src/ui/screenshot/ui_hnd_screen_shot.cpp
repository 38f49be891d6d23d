/*
 * Drives the widgets of the screenshot frame for an owner that passes in the click handlers and
 * the texture. Opening brings back the hidden objects, shows the frame and then fits the picture
 * into it.
 */
#include "ui/screenshot/ui_hnd_screen_shot.h"

#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "foundation/util/game_object_extensions.h"
#include "ui/framework/button_ex.h"

namespace halvek {

void UIHndScreenShot::Describe(Fields<UIHndScreenShot>& fields) {
    HALVEK_FIELDS(fields, m_objScreenShot, m_imgScreenShot, m_imgFrame, m_pivot, m_fFrameSize, m_transBG,
                  m_btnSave, m_btnShare, m_btnCancel, m_arrHideObjects);
}

void UIHndScreenShot::Initialize(Handler<void()> onClickSave, Handler<void()> onClickShare,
                                 Handler<void()> onClickCancel) const {
    ButtonEx::AddListnerOnClick(m_btnSave, std::move(onClickSave), true);
    ButtonEx::AddListnerOnClick(m_btnShare, std::move(onClickShare), true);
    ButtonEx::AddListnerOnClick(m_btnCancel, std::move(onClickCancel), true);
}

void UIHndScreenShot::ShowScreenShot(bool bShow) const {
    GameObjectExtensions::SafeSetActive(m_objScreenShot, bShow);
}

void UIHndScreenShot::OpenScreenShot(const std::shared_ptr<Texture>& texture2D) const {
    // The frame comes last, so that the back key goes to it.
    ShowHideObjects(true);
    ShowScreenShot(true);
    SetCaptureImage(texture2D);
}

void UIHndScreenShot::SetCaptureImage(const std::shared_ptr<Texture>& texture2D) const {
    // Without a texture the picture stays as it was, though OpenScreenShot has shown the frame by
    // then.
    if (!texture2D || !m_imgScreenShot) return;
    m_imgScreenShot->SetTexture(texture2D);
    RectTransform& picture = *RectTransform::Of(m_imgScreenShot->object());
    picture.SetPivot(m_pivot);
    picture.SetSize(Vector2(texture2D->Width(), texture2D->Height()));
    if (!m_transBG) return;

    // One factor for all axes keeps the proportions, and just the height is fitted: a picture 1000
    // high on a background 800 high gets 0.8, whatever its width. The size must be set before
    // this, as its height is the divisor.
    picture.SetLocalScale(Vector3(m_transBG->Size().y / picture.Size().y));
    if (m_imgFrame) RectTransform::Of(m_imgFrame->object())->SetSize(m_transBG->Size() * m_fFrameSize);
}

void UIHndScreenShot::ShowHideObjects(bool bShow) const {
    GameObjectExtensions::SetActiveAll(m_arrHideObjects, bShow);
}

void UIHndScreenShot::ShowSaveButton(bool bShow) const {
    ComponentExtensions::SafeSetActive(m_btnSave, bShow);
}

} // namespace halvek
