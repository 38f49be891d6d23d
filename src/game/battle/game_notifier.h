/*
 * Relays battle events to a list of listeners. An event method takes the event's values and hands
 * them, with a pointer to the matching listener method, to `ForEachHandlers`, which calls that
 * method on one listener after another. These are direct calls, so an event method returns only
 * when the listeners have finished, and a slow one holds up the code that raised the event. The
 * list is the only state: nothing is queued or replayed, so a listener does not learn of events
 * raised before it was added.
 */
#pragma once

#include "game/battle/game_control_listener.h"

namespace halvek {

/// The battle controller's voice: each operation passes its news to every listener, in the order they were
/// added. One that is added meanwhile hears it too, and one that is destroyed hears no more.
class GameNotifier {
public:
    using Listener = GameControlListener;

    // Duplicates are not filtered: a listener added twice hears each event twice and takes two
    // removals to silence.
    void AddListener(Ref<Listener> listener) { _listeners.push_back(listener); }
    // Takes out the first match only and does nothing when there is none; the rest keep their
    // order.
    void RemoveListener(Ref<Listener> listener) {
        const auto first = std::find(_listeners.begin(), _listeners.end(), listener);
        if (first != _listeners.end()) _listeners.erase(first);
    }

    // An empty `finalDamage` is passed on as empty, so listeners can tell it from a final damage
    // of 0.
    void OnCoreHit(Ref<Transform> source, float maxHp, Ref<BulletBase> bulletSource, Vector3 offset,
                   int damage, std::optional<int> finalDamage) {
        ForEachHandlers(&Listener::OnCoreHit, source, maxHp, bulletSource, offset, damage, finalDamage);
    }
    void OnCoreHeal(int amount, std::optional<float> duration) {
        ForEachHandlers(&Listener::OnCoreHeal, amount, duration);
    }
    // The maximum comes before the current value. Both are ints, so swapped arguments would still
    // compile.
    void OnCoreHpChanged(int index, int maxHp, int hp) {
        ForEachHandlers(&Listener::OnCoreHpChanged, index, maxHp, hp);
    }
    void OnTankSkillUsed(const TankSkill& skill) { ForEachHandlers(&Listener::OnTankSkillUsed, skill); }
    // Arrives at the listeners as `OnTankStatActivated`; the other events keep their name on both
    // sides.
    void OnTankStatUsed(TankStatType type) { ForEachHandlers(&Listener::OnTankStatActivated, type); }
    void OnCoreChangeByDestoryedEndless(int index) {
        ForEachHandlers(&Listener::OnCoreChangeByDestoryedEndless, index);
    }

    void OnKeyGained() { ForEachHandlers(&Listener::OnKeyGained); }
    void OnTagButtonUsed(int index) { ForEachHandlers(&Listener::OnTagButtonUsed, index); }
    void OnTeamTaggedReady(int index) { ForEachHandlers(&Listener::OnTeamTaggedReady, index); }
    void OnTeamTaggedFinish(int index) { ForEachHandlers(&Listener::OnTeamTaggedFinish, index); }

    // The same `callback` goes to every listener, so if two of them call it, it runs twice.
    void OnSkillInit(int index, const Handler<void(Ref<Object>)>& callback, bool initialCoolDown,
                     float duration, float maxTime) {
        ForEachHandlers(&Listener::OnSkillInit, index, callback, initialCoolDown, duration, maxTime);
    }
    void OnSkillActive(int index, bool enable) { ForEachHandlers(&Listener::OnSkillActive, index, enable); }
    void OnSkillUsed(int index) { ForEachHandlers(&Listener::OnSkillUsed, index); }
    void OnSkillCoolDown(int index, float duration) {
        ForEachHandlers(&Listener::OnSkillCoolDown, index, duration);
    }
    void OnSkillRecovery(int index, Vector3 pos) { ForEachHandlers(&Listener::OnSkillRecovery, index, pos); }
    void OnSkillEffectSet(int index, Ref<ParticleSystem> eff, Vector3 offset) {
        ForEachHandlers(&Listener::OnSkillEffectSet, index, eff, offset);
    }
    void OnSkillToggled(int index, bool toggled) {
        ForEachHandlers(&Listener::OnSkillToggled, index, toggled);
    }
    void OnSkillHit(Vector3 pos, int damage, int type) {
        ForEachHandlers(&Listener::OnSkillHit, pos, damage, type);
    }

    void OnPowerUpBuffActivated(float duration) {
        ForEachHandlers(&Listener::OnPowerUpBuffActivated, duration);
    }
    void OnCoreHealBuffActivated(float percent) {
        ForEachHandlers(&Listener::OnCoreHealBuffActivated, percent);
    }
    void OnTakenPartyPowerUpItem() { ForEachHandlers(&Listener::OnTakenPartyPowerUpItem); }
    void OnShowWaveSkipSplash(float duration) { ForEachHandlers(&Listener::OnShowWaveSkipSplash, duration); }
    void OnInputPressed() { ForEachHandlers(&Listener::OnInputPressed); }
    void OnInputReleased() { ForEachHandlers(&Listener::OnInputReleased); }
    // Current value first, then the maximum: the reverse of `OnCoreHpChanged`.
    void OnHealDropPointChanged(int point, int maxPoint) {
        ForEachHandlers(&Listener::OnHealDropPointChanged, point, maxPoint);
    }

    void OnBossSpawned(Ref<GameMonster> monster, bool lastWave) {
        ForEachHandlers(&Listener::OnBossSpawned, monster, lastWave);
    }
    void OnBossDespawned(Ref<GameMonster> monster) { ForEachHandlers(&Listener::OnBossDespawned, monster); }
    void OnBossHit(Ref<GameMonster> monster, Ref<Object> source, const DamageInfo& di) {
        ForEachHandlers(&Listener::OnBossHit, monster, source, di);
    }
    void OnBossActionCanceled(Ref<GameMonster> monster) {
        ForEachHandlers(&Listener::OnBossActionCanceled, monster);
    }
    // Says what the balloon shows but not where; the transform and offset to follow come through
    // `OnBalloonUpdate`. None of the three balloon events carries an id, so listeners cannot tell
    // two balloons apart.
    void OnBalloonEnable(const std::string& text, MonsterBalloonType type) {
        ForEachHandlers(&Listener::OnBalloonEnable, text, type);
    }
    void OnBalloonUpdate(Ref<Transform> tf, Vector3 offset) {
        ForEachHandlers(&Listener::OnBalloonUpdate, tf, offset);
    }
    void OnBalloonDisable() { ForEachHandlers(&Listener::OnBalloonDisable); }
    void OnWarningEnable() { ForEachHandlers(&Listener::OnWarningEnable); }
    void OnWarningDisable() { ForEachHandlers(&Listener::OnWarningDisable); }
    void OnShowImageEffect(const std::string& spriteName, Ref<Transform> target, Vector2 offset,
                           float scale) {
        ForEachHandlers(&Listener::OnShowImageEffect, spriteName, target, offset, scale);
    }
    // The label is identified by its target alone, which is all that `OnHideCountLabel` passes to
    // take it away.
    void OnShowCountLabel(Ref<Transform> target, const ActiveTimer& timer, Vector2 scale, Vector2 offset) {
        ForEachHandlers(&Listener::OnShowCountLabel, target, timer, scale, offset);
    }
    void OnHideCountLabel(Ref<Transform> target) { ForEachHandlers(&Listener::OnHideCountLabel, target); }

    void OnWaveCountUpdate(int current, int total) {
        ForEachHandlers(&Listener::OnWaveCountUpdate, current, total);
    }
    void OnWaveChanged(bool skipWave) { ForEachHandlers(&Listener::OnWaveChanged, skipWave); }
    void OnWaveStart(int wave, const std::string& backgroundImage, CharacterElement element, int total,
                     float scrollDuration, bool skipWave) {
        ForEachHandlers(&Listener::OnWaveStart, wave, backgroundImage, element, total, scrollDuration,
                        skipWave);
    }
    void OnWaveRemainTimeChanged(int seconds) {
        ForEachHandlers(&Listener::OnWaveRemainTimeChanged, seconds);
    }
    void OnIntroStageClear() { ForEachHandlers(&Listener::OnIntroStageClear); }
    void LogicPlayTimeUpdated(float time) { ForEachHandlers(&Listener::LogicPlayTimeUpdated, time); }
    void OnGameDistanceUpdate(int distance) { ForEachHandlers(&Listener::OnGameDistanceUpdate, distance); }
    void OnEndlessNoticeUpdate(int distance, int targetDistance) {
        ForEachHandlers(&Listener::OnEndlessNoticeUpdate, distance, targetDistance);
    }
    void OnBackgroundScrollScaleChanged(float scale) {
        ForEachHandlers(&Listener::OnBackgroundScrollScaleChanged, scale);
    }

    // Passes a function for the rate instead of a number, so a listener can ask for the current
    // value whenever it draws, with no further event.
    void OnShowHpBar(Ref<Transform> target, const Handler<float()>& getRateFunc, Color color,
                     const ActiveTimer& timer, Vector2 scale, Vector2 offset) {
        ForEachHandlers(&Listener::OnShowHpBar, target, getRateFunc, color, timer, scale, offset);
    }
    void OnHideHpBar(Ref<Transform> target) { ForEachHandlers(&Listener::OnHideHpBar, target); }

protected:
    // `Callback` is deduced from the member pointer, so an overloaded listener method could not be
    // passed here without a cast. The arguments stay const references and are never moved, so the
    // last listener gets the same values as the first.
    template <class Callback, class... Args>
    void ForEachHandlers(Callback callback, const Args&... args) {
        // The index and the fresh `size()` matter: a callback may add a listener, and the vector
        // may then reallocate, which would leave iterators dangling.
        for (std::size_t i = 0; i < _listeners.size(); ++i) {
            if (Listener* listener = _listeners[i].Get()) (listener->*callback)(args...);
        }
    }

private:
    // The entry of a destroyed listener stays here and is skipped as null until something removes
    // it.
    std::vector<Ref<Listener>> _listeners;
};

} // namespace halvek
