/*
 * Keeps the server time, the pauses and speed of the game, and the time spent in focus. OnStart
 * restores the stored values and starts a fetch, whose coroutine asks one endpoint and then the
 * other; SetServerTime turns the answer into a gap to the device clock. Update derives the time
 * from that gap, raises the second and day events and starts the next fetch when it is due. Pause
 * count, speed and time are static, so they outlast the component.
 */
#include "framework/time/time_manager.h"

#include "engine/core/format.h"
#include "engine/math/scalar.h"
#include "engine/scene/loop.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"
#include "engine/web/web_request.h"
#include "foundation/prefs/encrypt_prefs.h"
#include "foundation/util/date_time_extensions.h"
#include "foundation/util/debug.h"
#include "framework/core/mono_coroutine.h"
#include "framework/time/time_replies.h"

#include <algorithm>
#include <cmath>

namespace halvek {
namespace {

constexpr auto PREFS_FOCUSED_TIME_TODAY = "PREFS_FOCUSED_TIME_TODAY";
constexpr auto PREFS_FOCUSED_TIME_SAVED_TIME = "PREFS_FOCUSED_TIME_SAVED_TIME";
constexpr auto PREFS_LAST_FETCHED_SERVER_TIME = "PREFS_LAST_FETCHED_SERVER_TIME";

// 64 << 10 is 65,536 bytes. The endpoints are asked one after the other, so when both time out the
// first fetch ends after about 10 seconds.
constexpr WebLimits kTimeReplyLimits{.timeoutSeconds = 5.0, .maxBytes = 64 << 10};

/// A damaged entry would stop the clock in every frame, so it is kept aside and counts as never stored.
template <class Read>
auto ReadOrForget(const char* key, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const std::exception& error) {
        Preferences::KeepAside(Format("The saved value {0} cannot be read ({1}).", key, error.what()));
        EncryptPrefs::DeleteKey(key);
        return {};
    }
}

/// An endpoint can name a time at the very end of the calendar.
DateTime ShiftWithinCalendar(DateTime time, TimeSpan gap, DateTimeKind kind) {
    // The clamp works on bare ticks, before a DateTime is built, so a sum past either end becomes
    // the first or last moment of the calendar.
    return DateTime(std::clamp<std::int64_t>(time.Ticks() + gap.Ticks(), 0, DateTime::MaxTicks), kind);
}

std::string TimeReplyOf(const WebRequest& request, const std::string& uri) {
    // The query may carry an access key.
    const std::string address = uri.substr(0, uri.find('?'));
    if (request.isNetworkError() || request.isHttpError()) {
        DebugEmpty::LogFormat("TimeManager.OnGetRequest('{0}') - isNetworkError!\nError: {1}", address,
                              request.error());
        // The parsers give no reply for an empty text, so a failed request and an unusable answer
        // end the same way.
        return {};
    }
    DebugEmpty::LogFormat("TimeManager.OnGetRequest('{0}') - Success\nReceived: {1}", address,
                          request.text());
    return request.text();
}

} // namespace

PrefsFloat TimeManager::s_fFocusedTimeToday{PREFS_FOCUSED_TIME_TODAY, 0.0f};
PrefsLong TimeManager::s_lFocusedTimeSavedTime{PREFS_FOCUSED_TIME_SAVED_TIME, 0};
PrefsDateTime TimeManager::s_dateLastFetched{PREFS_LAST_FETCHED_SERVER_TIME, DateTime::MinValue};

void TimeManager::PauseHandler::Pause() {
    if (!std::exchange(m_bRequested, true)) PauseGame(false);
}

void TimeManager::PauseHandler::Resume() {
    if (std::exchange(m_bRequested, false)) ResumeGame();
}

void TimeManager::Describe(Fields<TimeManager>& fields) {
    HALVEK_FIELDS(fields, resumeTimeOut, expireServerTime, fetchInterval);
}

float TimeManager::focusedTimeToday() {
    // The stored part plus what this session has added since the mark: 100 stored, 50 in the
    // session and a mark at 20 give 130.
    return static_cast<float>(s_fFocusedTimeToday.Value() + s_fFocusedTime - s_fFocusedTimeTodayStarted);
}

bool TimeManager::IsPaused() {
    return Time::timeScale() == 0.0f;
}

void TimeManager::PauseGame(bool bSilently) {
    // Pauses are counted, so two calls need two resumes before time runs again. Only the step from
    // 0 to 1 can raise onPauseGame, while the step back to 0 raises onResumeGame even after a
    // silent pause.
    ++s_iPauseCount;
    ApplyGameSpeed();
    DebugEmpty::Log("TimeManager.PauseGame()");
    if (!bSilently && s_iPauseCount == 1) onPauseGame.Call();
}

void TimeManager::ResumeGame() {
    if (s_iPauseCount <= 0) return;
    --s_iPauseCount;
    if (!isTimeStoped()) ApplyGameSpeed();
    DebugEmpty::LogFormat("TimeManager.ResumeGame() - restored timeScale to '{0}'", Time::timeScale());
    if (s_iPauseCount == 0) onResumeGame.Call();
}

void TimeManager::TimeStop(bool bStop) {
    if (std::exchange(s_bTimeStoped, bStop) != bStop) ApplyGameSpeed();
}

void TimeManager::ApplyGameSpeed() {
    // A stop and a pause hold the time independently, and both must end. Speeds set meanwhile are
    // kept and apply afterwards: a base of 1.5 and a play scale of 2 give 3.
    const bool isHeld = isTimeStoped() || isGamePaused();
    Time::SetTimeScale(isHeld ? 0.0f : baseTimeScale.Value() * playTimeScale.Value());
}

void TimeManager::SetTimeBaseScale(float fSpeed) {
    baseTimeScale.SetValue(fSpeed);
    ApplyGameSpeed();
}

void TimeManager::SetTimeScale(float timeScale) {
    playTimeScale.SetValue(timeScale);
    ApplyGameSpeed();
    onGameSpeed.Call();
}

void TimeManager::OnStart() {
    // The result is dropped on purpose: this read only clears a damaged entry before
    // focusedTimeToday() reads it unguarded.
    ReadOrForget(PREFS_FOCUSED_TIME_TODAY, [] { return s_fFocusedTimeToday.Value(); });
    m_dateTimeLastUpdate =
        ReadOrForget(PREFS_FOCUSED_TIME_SAVED_TIME, [] { return DateTime(s_lFocusedTimeSavedTime.Value()); });
    m_dateLastFetched =
        ReadOrForget(PREFS_LAST_FETCHED_SERVER_TIME, [] { return s_dateLastFetched.Value(); });
    m_bStarted = true;
    SetServerTime(DateTime::UtcNow());
    FetchServerTime();
}

void TimeManager::Update() {
    // Taken once, so that the second event and the day check of this frame work from the same
    // time.
    const DateTime localTime = LocalNow();
    AnnounceSeconds(localTime);
    if (isFetchedFinished()) {
        UpdateTime();
        if (Loop::isFocused()) CountFocusedTime(localTime);
    }
    FetchWhenDue();
    // The absolute value also catches a clock that has gone back behind the last fetch. With no
    // fetch ever stored the date is the calendar's start, which counts as expired.
    s_bExpiredServerTime = std::abs((Now() - m_dateLastFetched).TotalSeconds()) > expireServerTime;
}

void TimeManager::OnAppPause(bool paused) {
    if (paused && !s_bPauseByApp) {
        // The flag lets the application hold only one pause, however often it is told. If
        // onCheckResume refuses, the flag stays set and a later return can still release the
        // pause.
        s_bPauseByApp = true;
        PauseGame(false);
    } else if (!paused && s_bPauseByApp && (!onCheckResume || onCheckResume())) {
        s_bPauseByApp = false;
        ResumeGame();
    }
    OnAppPaused(paused);
}

void TimeManager::OnAppFocus(bool focused) {
    OnAppPaused(!focused);
}

void TimeManager::OnDestroy() {
    // A clock that never started has not read the stored date, and would overwrite it with year 1.
    if (!m_bStarted) return;
    s_fFocusedTimeToday.SetValue(focusedTimeToday());
    // The stored value now includes this session, so the mark must move up to the present or the
    // same seconds would count twice.
    s_fFocusedTimeTodayStarted = s_fFocusedTime;
    s_lFocusedTimeSavedTime.SetValue(m_dateTimeLastUpdate.Ticks());
}

bool TimeManager::isFetching() const {
    return MonoCoroutineExtension::IsRunning(m_coFetchServerTime);
}

void TimeManager::FetchServerTime() {
    if (isFetching()) {
        DebugEmpty::LogWarning("TimeManager.FetchServerTime() - isRunning");
        return;
    }
    MonoCoroutineExtension::SafeStartCo(*this, m_coFetchServerTime, CoFetchServerTime());
}

Routine TimeManager::CoFetchServerTime() {
    Routine attempt = CoFetchServerTime(CarvennaTimeServer::Uri(), &CarvennaTimeServer::Parse);
    while (attempt.Step()) co_yield NextFrame;
    if (!s_bSyncedServerTime) {
        attempt = CoFetchServerTime(TimeScriptHost::Uri(), &TimeScriptHost::Parse);
        while (attempt.Step()) co_yield NextFrame;
    }
    if (!s_bSyncedServerTime) SetServerTime(DateTime::UtcNow());
    // Set last, because from here on Now() returns the derived time, which SetServerTime has to
    // have filled in.
    s_bFetchedFinished = true;
}

// The arguments are taken by value because the coroutine goes on after its caller's temporaries
// are gone.
Routine TimeManager::CoFetchServerTime(std::string newUri, Parser newParser) {
    if (!newParser) {
        s_bSyncedServerTime = false;
        co_return;
    }
    WebRequest request = WebRequest::Get(newUri, kTimeReplyLimits);
    do {
        co_yield NextFrame;
    } while (!request.isDone());

    const std::shared_ptr<ITime> reply = newParser(TimeReplyOf(request, newUri));
    s_bSyncedServerTime = reply != nullptr;
    if (!reply) co_return;
    m_dateLastFetched = reply->UtcNow();
    s_dateLastFetched.SetValue(m_dateLastFetched);
    s_fNextServerFetchRealTime = Time::realtime() + fetchInterval;
    SetServerTime(m_dateLastFetched);
}

void TimeManager::SetServerTime(DateTime newServerTime) {
    const DateTime deviceTime = DateTime::UtcNow();
    // With the server at 12:00:10 and the device at 12:00:00 the gap is 10 seconds, which
    // UpdateTime adds to the device clock until the next call.
    m_timeClientGap = newServerTime - deviceTime;
    m_timeLocalGap = WallClock::Current().LocalOffset(deviceTime);
    UpdateTime();
}

void TimeManager::UpdateTime() {
    s_dateServerTime = ShiftWithinCalendar(DateTime::UtcNow(), m_timeClientGap, DateTimeKind::Utc);
    s_dateLocalTime = ShiftWithinCalendar(s_dateServerTime, m_timeLocalGap, DateTimeKind::Local);
}

void TimeManager::AnnounceSeconds(DateTime localTime) {
    const std::int64_t seconds = localTime.Ticks() / TimeSpan::TicksPerSecond;
    // Compares whole seconds: frames at 10.2, 10.9 and 13.1 raise the event at 10.2 and 13.1, once
    // for the whole jump. After a step back it stays quiet until the last second is passed.
    if (seconds <= m_iLastSeconds) return;
    m_iLastSeconds = seconds;
    onSeconds.Call(localTime);
}

void TimeManager::CountFocusedTime(DateTime localTime) {
    // The first frame after a return is as long as the absence.
    if (!std::exchange(m_bFocusedNow, false)) s_fFocusedTime += Time::unscaledDeltaTime();
    if (DateTimeExtensions::HasDayPassed(std::exchange(m_dateTimeLastUpdate, localTime), localTime)) {
        s_fFocusedTimeToday.SetValue(0.0f);
        s_fFocusedTimeTodayStarted = s_fFocusedTime;
        onLocalDayPassed.Call();
    }
    focusedSeconds.SetValue(ToInt(s_fFocusedTime));
}

void TimeManager::FetchWhenDue() {
    if (Time::realtime() <= s_fNextServerFetchRealTime) return;
    // Moved on before the outcome is known, so a failed fetch is tried again after an interval and
    // not in each frame. A success sets the time anew from its reply.
    s_fNextServerFetchRealTime += fetchInterval;
    if (isFetching()) m_coFetchServerTime->StopCo(false);
    FetchServerTime();
}

void TimeManager::OnAppPaused(bool bPaused) {
    if (bPaused) {
        m_fApplicationPausedRealTime = Time::realtime();
        return;
    }
    m_bFocusedNow = true;
    const auto away = static_cast<float>(Time::realtime() - m_fApplicationPausedRealTime);
    onReturnToOnline.Call(away);
    // With the default of 600, leaving at second 100 and returning at 800 makes 700 seconds away,
    // which fetches anew and raises onTimeOut.
    if (away > resumeTimeOut) {
        FetchServerTime();
        onTimeOut.Call();
    }
}

} // namespace halvek
