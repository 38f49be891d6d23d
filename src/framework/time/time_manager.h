#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "foundation/events/event_ex.h"
#include "foundation/prefs/prefs_entry.h"
#include "foundation/values/observable_type.h"

namespace halvek {

class ITime;
class MonoCoroutine;

/// The game's clock: a trusted time, fetched from a time server and carried forward on the device clock.
/// It also owns the counted pause and the game speed, and counts the time spent in focus.
/// Its services are static; the one object in the scene keeps them up to date.
class TimeManager : public Component {
public:
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int MINUTES_PER_HOUR = 60;
    static constexpr int HOURS_PER_DAY = 24;
    static constexpr int SECONDS_PER_HOUR = SECONDS_PER_MINUTE * MINUTES_PER_HOUR;
    static constexpr int SECONDS_PER_DAY = SECONDS_PER_HOUR * HOURS_PER_DAY;
    static constexpr int MINUTES_PER_DAY = MINUTES_PER_HOUR * HOURS_PER_DAY;

    /// Holds at most one pause request, however often it is asked.
    class PauseHandler {
    public:
        void Pause();
        void Resume();
        bool isRequested() const { return m_bRequested; }

    private:
        bool m_bRequested = false;
    };

    /// With the seconds spent away. A return that is both a resume and a gain of focus raises it twice.
    static inline EventEx::Type<float> onReturnToOnline;
    static inline EventEx::Type<> onTimeOut;
    /// When set, decides whether a return to the foreground releases the application's pause.
    static inline EventEx::Check<bool> onCheckResume;
    static inline EventEx::Type<> onPauseGame;
    static inline EventEx::Type<> onResumeGame;
    static inline EventEx::Type<> onGameSpeed;
    /// Once a second, with the local time.
    static inline EventEx::Type<DateTime> onSeconds;
    static inline EventEx::Type<> onLocalDayPassed;

    static inline ObEncFloat baseTimeScale{1.0f};
    static inline ObEncFloat playTimeScale{1.0f};
    static inline ObEncInt focusedSeconds;

    static void Describe(Fields<TimeManager>& fields);

    /// The same throughout a frame; the device's clocks until the first fetch has ended.
    static DateTime Now() { return s_bFetchedFinished ? s_dateServerTime : DateTime::UtcNow(); }
    static DateTime LocalNow() { return s_bFetchedFinished ? s_dateLocalTime : DateTime::Now(); }
    static DateTime GetTime() { return Now(); }
    static DateTime GetLocalTime() { return LocalNow(); }

    static bool isSyncedServerTime() { return s_bSyncedServerTime; }
    /// No endpoint has answered for too long, so time-bound rewards must wait.
    static bool isExpiredServerTime() { return s_bExpiredServerTime; }

    static float focusedTime() { return static_cast<float>(s_fFocusedTime); }
    static float focusedTimeToday();

    static bool isGamePaused() { return s_iPauseCount > 0; }
    /// Whether the time scale is 0, whoever made it so.
    static bool IsPaused();
    static bool isTimeStoped() { return s_bTimeStoped; }

    static void PauseGame(bool bSilently = false);
    static void ResumeGame();
    static void TimeStop(bool bStop);
    static void ApplyGameSpeed();
    static void SetTimeBaseScale(float fSpeed);
    static void SetTimeScale(float timeScale);

    void OnStart() override;
    void Update() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnDestroy() override;

    float resumeTimeOut = 600.0f;
    float expireServerTime = 86400.0f;
    float fetchInterval = 600.0f;

private:
    using Parser = EventEx::Check<std::shared_ptr<ITime>, const std::string&>;

    static bool isFetchedFinished() { return s_bFetchedFinished; }
    bool isFetching() const;

    void FetchServerTime();
    Routine CoFetchServerTime();
    Routine CoFetchServerTime(std::string newUri, Parser newParser);
    void SetServerTime(DateTime newServerTime);
    void UpdateTime();

    void AnnounceSeconds(DateTime localTime);
    void CountFocusedTime(DateTime localTime);
    void FetchWhenDue();
    void OnAppPaused(bool bPaused);

    static inline bool s_bPauseByApp = false;
    static inline bool s_bTimeStoped = false;
    static inline int s_iPauseCount = 0;

    static inline double s_fFocusedTime = 0.0;
    static inline double s_fFocusedTimeTodayStarted = 0.0;
    static PrefsFloat s_fFocusedTimeToday;
    static PrefsLong s_lFocusedTimeSavedTime;

    static inline DateTime s_dateServerTime;
    static inline DateTime s_dateLocalTime;
    static inline bool s_bSyncedServerTime = false;
    static inline bool s_bFetchedFinished = false;
    static inline bool s_bExpiredServerTime = false;
    static inline double s_fNextServerFetchRealTime = 0.0;
    static PrefsDateTime s_dateLastFetched;

    std::int64_t m_iLastSeconds = 0;
    double m_fApplicationPausedRealTime = 0.0;
    DateTime m_dateTimeLastUpdate;
    bool m_bFocusedNow = false;
    TimeSpan m_timeClientGap;
    TimeSpan m_timeLocalGap;
    Ref<MonoCoroutine> m_coFetchServerTime;
    /// A copy of `s_dateLastFetched`, which is too dear to decrypt every frame.
    DateTime m_dateLastFetched;
    bool m_bStarted = false;
};

} // namespace halvek
