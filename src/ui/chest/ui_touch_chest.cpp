/*
 * Shows the battle chest as TouchChest reports its state. A click only sends a request, and
 * nothing on screen changes until onOpened arrives with the reward. That event starts the closing
 * routine, the reward notice, the effect and the sound together. A later onReady shows the chest
 * again and plays its entrance.
 */
#include "ui/chest/ui_touch_chest.h"

#include "foundation/util/game_object_extensions.h"
#include "framework/sound/sound_manager.h"
#include "game/meta/chest/touch_chest.h"
#include "ui/common/ui_character_spine.h"
#include "ui/common/ui_currency.h"
#include "ui/framework/ui_noti_base.h"

namespace halvek {

namespace {

constexpr float kChestScale = 0.01f;
// How long the opening animation stays in view before the chest is hidden.
constexpr float kChestOpeningSeconds = 0.5f;

} // namespace

void UITouchChest::Describe(Fields<UITouchChest>& fields) {
    HALVEK_FIELDS(fields, m_objRoot, m_objRootFx, m_spineModel, m_iChestModelID, m_uiRewardNoti,
                  m_uiRewardAmount, m_fxGem, m_fxGold, m_fxRPoint, m_audioOpen);
    HALVEK_ACTIONS(fields, OnClick);
}

void UITouchChest::OnStart() {
    TouchChest::onOpened.Add({this, &UITouchChest::OnOpenChest});
    TouchChest::onReady.Add({this, &UITouchChest::OnReadyChest});
    if (m_spineModel) {
        // Init marks the model as not loaded, so the idle animation reserved next waits for the
        // load to end.
        m_spineModel->Init(m_iChestModelID, kChestScale);
        // A hidden model does not load, so the first chest is shown too early for its entrance.
        m_spineModel->ReservePlayAnimation(CHARACTER_SPINE_ANI::IDLE);
        m_posStart = m_spineModel->transform().localPosition();
    }
    // The chest may have become ready before this handler was added, so the current state is read
    // once as well.
    GameObjectExtensions::SafeSetActive(m_objRoot, TouchChest::isReadyChest().Value());
}

void UITouchChest::OnDestroy() {
    TouchChest::onOpened.Delete({this, &UITouchChest::OnOpenChest});
    TouchChest::onReady.Delete({this, &UITouchChest::OnReadyChest});
}

void UITouchChest::OnClick() {
    TouchChest::ReqOpenChest();
}

void UITouchChest::OnReadyChest() {
    GameObjectExtensions::SafeSetActive(m_objRoot, true);
    if (!m_spineModel) return;
    // The empty name clears track 0. Without that, the entrance would queue behind whatever the
    // last opening left there.
    m_spineModel->PlayAnimation("", false);
    m_spineModel->transform().SetLocalPosition(m_posStart);
    m_spineModel->transform().SetLocalEulerAngles(Vector3(0.0f));
    m_spineModel->AddAnimation("Move", false, 0.0f, 1.0f);
    m_spineModel->AddAnimation("Idle", true, 0.0f, 1.0f);
}

void UITouchChest::OnOpenChest(CurrencyAmount reward) {
    StartRoutine(CoOpen());
    if (m_uiRewardNoti) m_uiRewardNoti->Play();
    if (m_uiRewardAmount) m_uiRewardAmount->SetAmount(reward);
    // A currency with no effect of its own gives null and is passed over, while the notice, the
    // amount and the sound still follow the reward.
    if (Effect* effect = EffectOf(reward.type())) effect->Play(m_objRootFx);
    SoundManager::ReqPlayEffect(m_audioOpen);
}

// Runs beside the rest of OnOpenChest, so the reward is already showing while the chest is still
// collapsing.
Routine UITouchChest::CoOpen() {
    if (m_spineModel) m_spineModel->PlayAnimation("Die", false);
    co_yield WaitSeconds(kChestOpeningSeconds);
    GameObjectExtensions::SafeSetActive(m_objRoot, false);
}

// The pointer refers to a member of this object and must not outlive it.
Effect* UITouchChest::EffectOf(CURRENCY currency) {
    switch (currency) {
        case CURRENCY::GOLD: return &m_fxGold;
        case CURRENCY::GEM: return &m_fxGem;
        case CURRENCY::R_POINT: return &m_fxRPoint;
        default: return nullptr;
    }
}

} // namespace halvek
