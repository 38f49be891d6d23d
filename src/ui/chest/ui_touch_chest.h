#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/resources/asset.h"
#include "game/data/types/currency.h"
#include "ui/framework/effect.h"

namespace halvek {

class UICharacterSpine;
class UICurrency;
class UINotiBase;

/// The chest on the battle screen: it hops in when it is ready, and bursts open with its reward.
class UITouchChest : public Component {
public:
    static void Describe(Fields<UITouchChest>& fields);

    void OnClick();
    void OnReadyChest();
    void OnOpenChest(CurrencyAmount reward);

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine CoOpen();
    Effect* EffectOf(CURRENCY currency);

    Ref<Object> m_objRoot;
    Ref<Object> m_objRootFx;
    Ref<UICharacterSpine> m_spineModel;
    int m_iChestModelID = 10002511;
    Ref<UINotiBase> m_uiRewardNoti;
    Ref<UICurrency> m_uiRewardAmount;
    Effect m_fxGem, m_fxGold, m_fxRPoint;
    Asset<AudioClip> m_audioOpen;
    Vector3 m_posStart{};
};

} // namespace halvek
