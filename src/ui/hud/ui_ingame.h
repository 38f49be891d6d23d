/*
 * Declares the HUD component for the battle in progress. The private handlers take news of the
 * stage, its waves, the monsters left and the dungeon's drops, and the Ref members are the widgets
 * such news can be shown on. Subscriptions are gathered in one member, so that tearing down is a
 * single Clear.
 */
#pragma once

#include "engine/scene/component.h"
#include "foundation/events/subscriptions.h"
#include "foundation/values/observable_type.h"
#include "game/data/types/currency.h"

namespace halvek {

class Animator;
class ChildMaker;
class Label;
class Slider;
class UIRewardItem;
class WaveManager;

/// What is being played and how far it has got, shown over the battlefield; also the fade between battles.
class UIIngame : public Component {
public:
    static void Describe(Fields<UIIngame>& fields);

    void OnClickPlayerInfo();
    void OnClickScreenSaver();
    void OnClickDungeonGiveup();

protected:
    void OnStart() override;
    void Update() override;
    // A handler bound to this object has to be registered through _subscriptions, since nothing
    // else is detached here.
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void OnStartStage();
    void OnStageRemainTime(const ObInt& seconds);
    void OnStageStopped();
    void OnBackgroundReady();
    void OnWaveStarted(const WaveManager& waves);
    void OnWaveRemainTime(const ObInt& seconds);
    void OnRemainMonsterOnWave(int argRemainCount);
    void OnDungeonDrops(const std::vector<CurrencyAmount>& drops);
    void SetNextWaveGauge(float argRemain, float argMax);

    Ref<Label> m_txtStageNo;
    Ref<Label> m_txtBestStage;
    Ref<Object> m_objRemainCount;
    Ref<Label> m_txtRemainCount;
    Ref<Object> m_objNormal;
    Ref<Object> m_objDungeon;
    Ref<Label> m_txtWaveNo;
    // Filled with 3 and 10 it reads 3/10, with the slash and the second number in size 11.
    std::string m_szWaveNoFormat = "{0}<size=11>/{1}</size>";
    Ref<Label> m_txtDungeonName;
    Ref<Label> m_txtNextWaveRemainTime;
    Ref<Slider> m_sliderNextWaveRemainTime;
    Ref<UIRewardItem> m_prefabDungeonDrops;
    Ref<Object> m_objDungeonDropRoot;
    Ref<Object> m_objLimitTime;
    Ref<Label> m_txtStageRemainSec;
    Ref<Animator> m_aniFadeScreen;
    /// 0 when the next wave waits for this one to be beaten.
    float m_fNextWaveTime = 0.0f;
    Ref<ChildMaker> m_makerDungeonDrops;
    Subscriptions _subscriptions;
};

} // namespace halvek
