/*
 * Follows OfflineManager's screen-save flag: its observer opens or closes the popup. Drawing the
 * slider to its end just clears the flag and leaves the closing to that observer. While the popup
 * is open, Update lets the slider fall back and moves an object between random points. Open
 * changes the sound setting and both ways of closing restore it.
 */
#include "ui/hud/ui_screen_saver.h"

#include "engine/math/random.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "framework/localization/text_ex.h"
#include "framework/sound/sound_object_base.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/offline/offline_manager.h"
#include "game/stage/flow/game_scene.h"

namespace halvek {

void UIScreenSaver::Describe(Fields<UIScreenSaver>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_txtStage, m_sliderUnlock, m_fSliderReturnSpeed, m_tranMoveObject, m_posRange,
                  m_fStayDuration, m_fMoveDuration);
    HALVEK_ACTIONS(fields, OnSliderValue);
}

void UIScreenSaver::Open(EventEx::On<> onClose) {
    UIPopupBase::Open(std::move(onClose));
    if (m_sliderUnlock) m_sliderUnlock->SetValue(0.0f);
    m_posStart = Vector2(0.0f);
    if (m_tranMoveObject) m_tranMoveObject->SetAnchoredPosition(m_posStart);
    m_bMoving = false;
    m_fNextMoveStartTime = Time::time() + m_fStayDuration;
    SoundObjectBase::ManualSetting(false);
}

void UIScreenSaver::Close() {
    UIPopupBase::Close();
    SoundObjectBase::RestoreSetting();
}

void UIScreenSaver::CloseSilently() {
    UIPopupBase::CloseSilently();
    SoundObjectBase::RestoreSetting();
}

void UIScreenSaver::OnSliderValue(float argValue) {
    if (m_sliderUnlock && argValue >= m_sliderUnlock->maxValue()) OfflineManager::SetScreenSave(false);
}

void UIScreenSaver::OnStart() {
    // First, since the flag may be on already.
    CloseSilently();
    OfflineManager::isScreenSave().AddObserver({this, &UIScreenSaver::OnScreenSave}, true);
    GameScene::onStartStage.Add({this, &UIScreenSaver::OnStartStage});
}

void UIScreenSaver::Update() {
    if (!isOpend()) return;
    // The slider falls back once there is no input, so it does not pull against a finger that is
    // still drawing it.
    if (m_sliderUnlock && !OfflineManager::isInputAny()) SpringBack();
    if (m_tranMoveObject) Drift();
}

void UIScreenSaver::OnDestroy() {
    UIPopupBase::OnDestroy();
    OfflineManager::isScreenSave().DelObserver({this, &UIScreenSaver::OnScreenSave});
    GameScene::onStartStage.Delete({this, &UIScreenSaver::OnStartStage});
}

void UIScreenSaver::OnScreenSave(const ObEncBool& argOn) {
    if (argOn.Value()) {
        Open();
    } else {
        Close();
    }
}

void UIScreenSaver::OnStartStage() {
    TextEx::SetLocalizedTextFormat(m_txtStage, UserManager::curStageNo().ToString(), "Stage {0}");
}

void UIScreenSaver::SpringBack() {
    // The speed is in slider units per second: at 2.0 a slider let go at 0.5 is back at 0 after a
    // quarter of a second.
    const auto fall = static_cast<float>(Time::deltaTime()) * m_fSliderReturnSpeed;
    m_sliderUnlock->SetValue(std::max(0.0f, m_sliderUnlock->value() - fall));
}

void UIScreenSaver::Drift() {
    // m_fNextMoveStartTime serves both phases. At rest it lies ahead and elapsed is negative until
    // the move is due. With a stay of 10 and a move of 2, a rest begun at 100 ends at 110, the
    // object is halfway at 111, and past 112 it rests again.
    const auto elapsed = static_cast<float>(Time::time() - m_fNextMoveStartTime);
    if (m_bMoving) {
        // A duration of zero or less counts as one second, which avoids dividing by zero.
        const float progress = elapsed / (m_fMoveDuration > 0.0f ? m_fMoveDuration : 1.0f);
        // The last step overshoots 1, and the clamp sets the object exactly on its end point.
        m_tranMoveObject->SetAnchoredPosition(m_posStart + (m_posEnd - m_posStart) * Clamp01(progress));
        m_bMoving = progress <= 1.0f;
        if (!m_bMoving) m_fNextMoveStartTime = Time::time() + m_fStayDuration;
    } else if (elapsed > 0.0f) {
        m_posStart = m_tranMoveObject->AnchoredPosition();
        // The range is a half extent around the anchored origin: an x of 100 gives targets from
        // -100 to 100.
        m_posEnd = {Random::Range(-m_posRange.x, m_posRange.x), Random::Range(-m_posRange.y, m_posRange.y)};
        m_bMoving = true;
    }
}

} // namespace halvek
