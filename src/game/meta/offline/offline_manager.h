#pragma once

#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "foundation/util/manager_state.h"
#include "foundation/values/observable_type.h"
#include "game/meta/offline/offline_reward.h"
#include "game/stage/stage_hooks.h"

namespace halvek {

/// Turns time away into progress. It keeps a saved stamp of when the game was last seen running; a gap behind
/// that stamp is an absence, and moving the stamp consumes it. It also switches the battery saver.
class OfflineManager : public Component, public IOfflineTracker {
public:
    static constexpr int FRAME_RATE_SCREEN_SAVE = 20;

    static void Describe(Fields<OfflineManager>& fields);
    static void CreateSavedValues();

    static void FirstPlay();
    /// The largest date until it is first recorded.
    static DateTime lastOnlineTime();
    static void RecordOnline(DateTime now);

    /// Records that the player is here, and gives what the absence that this ends has earned, if anything.
    /// The caller must apply it in the same frame, so that stamp and reward are saved together.
    std::shared_ptr<OfflineReward> UpdateOnline();
    std::shared_ptr<OfflineReward> OnBackToOnline(float offlineDuration) const;
    /// From the first soldier of rank 10 on.
    bool isRewardAvailable();

    /// Clear times rise evenly from stage 1 to the top stage: by how much, and their sum up to a stage.
    static float GetIncreaseTime(int topStage, float minimumTime, float standardTime);
    static float GetPlayTime(int stage, float minimumTime, float increaseTime);

    static ObEncBool& isScreenSave() { return s_bScreenSave; }
    static void SetScreenSave(bool on);
    static bool isInputAny();

private:
    struct State;
    static ManagerState<State> state;

    /// How far an absence got on its way to the top stage.
    struct Climb {
        int reached = 0;
        float usedTime = 0.0f;
        std::int64_t gold = 0;
    };

    std::shared_ptr<const OfflineResult> PollOfflineReward() override { return UpdateOnline(); }

    void OnCreate() override;
    void Update() override { UpdateDetectInput(); }
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

    void OnLoadComplete();
    void UpdateDetectInput();
    Climb ClimbStages(int start, int top, float seconds) const;

    static inline ObEncBool s_bScreenSave;

    float m_fRecordInterval = 5.0f;
    bool m_bRewardAvailable = false;
    int m_iMinTopStage = 4;
    float m_fMaxOfflineDuration = 28800.0f;
    float m_fTimeMinimum = 10.0f;
    float m_fTimeStandard = 60.0f;
    float m_fEnterScreenSave = 30.0f;
    double m_fLastInput = 0.0;
};

} // namespace halvek
