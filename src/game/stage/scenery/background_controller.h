#pragma once

#include "engine/core/ordered_map.h"
#include "foundation/events/event_ex.h"
#include "framework/fx/tween_utility.h"
#include "game/stage/scenery/background_model.h"

namespace halvek {

class FastSpine;
class Image;
class SkeletonDataAsset;

/// Draws what the battle stands on: the road that rolls by, swapped behind a wipe of clouds, and the tank
/// with its answers to hits, heals and destruction. background_controller_tank.cpp holds the tank.
class BackgroundController : public Component {
public:
    static inline EventEx::Type<> onSetBackground;

    static void Describe(Fields<BackgroundController>& fields);

    /// Builds the backgrounds, shows one, and loads the tanks, showing the first.
    Routine ProcessLoad(std::vector<std::string> preloadBackgroundPaths, std::string backgroundPath,
                        std::vector<int> tankIds, bool isPvp);

    // The background.

    /// Empty before the first is shown.
    std::string CurrentPath() const { return m_currentBgModel ? m_currentBgModel->path() : std::string(); }
    Routine ProcessLoadBackground(std::vector<std::string> backgroundPaths);
    Routine CoLoadBackground(std::string argPath);
    /// A name that was never built changes nothing.
    void SetBackground(const std::string& backgroundPath);
    void SetBackground(const std::shared_ptr<BackgroundModel>& argBgModel);
    void ChangeBackground(const std::string& backgroundPath, bool skipWave);
    /// With nothing to change, the clouds pass only if `argPlayEffect` says so. Of changes that overlap, the
    /// last one asked for stays.
    Routine CoProcessChangeBackground(std::string backgroundPath, bool argPlayEffect, bool skipWave);
    Routine CoPlayChangeEffect();
    void SetScrollScale(float scale);

    // The tank.

    Routine ProcessLoadCore(int tankId);
    Routine ProcessSetCore(int tankId);
    /// Shows the wear that goes with the ratio. The bursts of a worse state run on `behaviour`.
    void OnCoreHpChanged(Component& behaviour, float hpRatio);
    static Routine ProcessCoreStateChangeEffect(int argTankID, int phase);
    Routine CoProcessCoreStateChangeEffect(int phase);
    /// A lighter answer never cuts a heavier one short: heal, invincible, defended, then hits by level (0 to
    /// 2).
    void ShowCoreHit(int damageLevel);
    void ShowCoreDefenseHit();
    void ShowCoreInvincibleHit();
    void ShowCoreHeal();
    void ShowCoreFalling();
    void ShowCoreRestore();
    void OnCoreDefeated();

    std::string StageBackgroundModel = "StageBackground/{0}/Model";
    float skyDistance = 92.0f;
    Ref<Transform> Far;
    Ref<Transform> MidFar;
    Ref<Transform> Mid;
    Ref<Transform> Overlay;
    Ref<Object> Clouds;
    std::vector<Ref<Image>> CloudTextures;

    Vector2 sizeTank{1344.0f, 240.0f};
    Ref<Object> NearTexture;
    /// Pulses while the tank is nearly wrecked.
    Ref<Image> CoreHpGuide;

private:
    enum HitTint { kPlainHit, kDefendedHit, kInvincibleHit, kHitTintCount };
    static constexpr int kDamageLevels = 3;

    void Update() override;

    std::shared_ptr<BackgroundModel> BuildBackgroundModel(const std::string& backgroundPath,
                                                          Ref<Object> model) const;
    void ShowChangeBgEffect();
    /// Returns the seconds until the clouds hide the field.
    float PlayChangeBgEffect(bool argSkipWave);

    void Initialize();
    void InitCoreHpGuide();
    void InitCoreTweeners();
    void InitFallingTweeners();
    Tween CreateColorSequence(Color targetColor, float changeDuration, float restoreDuration);
    void PlaceFallingTank();
    void SetupNearSpineState();
    void CompleteColorTweeners();
    void CompletePosTweeners();

    float _scrollScale = 1.0f;
    OrderedMap<std::string, std::shared_ptr<BackgroundModel>> m_dicModels;
    std::shared_ptr<BackgroundModel> m_currentBgModel;
    std::string _wantedPath;

    OrderedMap<int, std::shared_ptr<SkeletonDataAsset>> _tankSpines;
    Ref<FastSpine> _nearSpine;
    int m_iTankID = 0;
    /// 0 is sound, 1 battered, 2 nearly wrecked.
    int _nearState = 0;
    bool m_bInitialized = false;
    Vector3 initPos{};
    TweenObject<float> tx;
    TweenObject<float> ty;
    Tween _hpGuideTweener;
    std::array<Tween, kDamageLevels> _hitPosTweener;
    std::array<Tween, kHitTintCount> _hitColorTweeners;
    Tween _healTweener;
    /// Sinking, shaking and blinking.
    std::array<Tween, 3> _fallingTweeners;
    Tween _restoreTweener;
};

} // namespace halvek
