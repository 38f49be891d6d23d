/*
 * Starts the analytics service through a dependency check and gives its client to the logging
 * calls. baseInstance is the common way in: it starts the check if needed and returns null until
 * the client is stored, so an early call logs nothing but does set things going. The check may
 * answer on another thread, hence the atomic pointer and mark; components learn of it through
 * isInitialized, which they update each frame. Funnel keeps its highest reached number in the
 * preferences, so progress outlives the process.
 */
#include "services/analytics/firebase_manager.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/scene/loop.h"
#include "engine/storage/preferences.h"
#include "foundation/util/debug.h"

namespace halvek {

AnalyticsClient* FirebaseManager::baseInstance() {
    InitFirebase();
    return s_firebaseInstance;
}

void FirebaseManager::OnStart() {
    InitFirebase();
    isInitialized.AddObserver({this, &FirebaseManager::OnInitializeState}, true);
}

void FirebaseManager::InitFirebase() {
    AnalyticsClient* client = Service<AnalyticsClient>::Find();
    // The mark is read first: the service's thread clears it only after it has stored the instance.
    if (!client || s_bInitializing || s_firebaseInstance) return;

    Loop::Add(Loop::Stage::Reset, &Forget);
    s_bInitializing = true;
    client->CheckDependencies([client](DependencyStatus status) {
        const bool isAvailable = status == DependencyStatus::Available;
        if (isAvailable) s_firebaseInstance = client;
        // Cleared on failure too, so the next call to InitFirebase can start a new check.
        s_bInitializing = false;
        if (!isAvailable) return Debug::LogErrorFormat("The online services are unavailable: {0}", status);
        // Comes after the client is stored, so whoever learns of readiness gets a client from
        // baseInstance.
        isInitialized.SetValue(true);
    });
}

void FirebaseManager::Forget() {
    s_firebaseInstance = nullptr;
    s_bInitializing = false;
    isInitialized.SetValue(false);
    // Updates at once instead of waiting for a component's next frame.
    isInitialized.Update();
}

void FirebaseManager::OnInitializeState(bool isReady) {
    if (isReady) OnInitialized();
}

void FirebaseManager::Analytics::SetUserProperty(std::string name, std::string value) {
    if (AnalyticsClient* client = baseInstance()) client->SetUserProperty(name, value);
}

void FirebaseManager::Analytics::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
    if (AnalyticsClient* client = baseInstance()) client->LogEvent({std::move(name), std::move(parameters)});
}

void FirebaseManager::Analytics::LogEvent(std::string name, std::string parameterName, int value) {
    // The cast selects the 64-bit overload; with a plain int this would call itself forever.
    LogEvent(std::move(name), std::move(parameterName), std::int64_t{value});
}

void FirebaseManager::Analytics::LogEvent(std::string name, std::string parameterName, std::int64_t value) {
    LogEvent(std::move(name), {{std::move(parameterName), value}});
}

void FirebaseManager::Analytics::LogEvent(std::string name, std::string parameterName, double value) {
    LogEvent(std::move(name), {{std::move(parameterName), value}});
}

void FirebaseManager::Analytics::LogEvent(std::string name, std::string parameterName, std::string value) {
    LogEvent(std::move(name), {{std::move(parameterName), std::move(value)}});
}

void FirebaseManager::Funnel::AddStep(int number, std::string name) {
    StepInfo step(number, std::move(name));
    // Equality covers number and name, so a second (3, "A") is refused, while (3, "B") is accepted
    // and placed after it.
    if (std::ranges::count(s_stepInfos, step) > 0) {
        return Debug::LogErrorFormat("FirebaseManager.Funnel.AddStep({0}) is failed! - already exist step",
                                     step.m_name);
    }
    const auto place = std::ranges::upper_bound(s_stepInfos, step);
    s_stepInfos.insert(place, std::move(step));
}

int FirebaseManager::Funnel::currentStep() {
    return Preferences::GetInt(PREFS_KEY_FUNNEL_STEP, 0);
}

void FirebaseManager::Funnel::LogStep(int number) {
    const int reached = currentStep();
    // Nothing is saved while the service is not ready, so a later call can still catch up. As the
    // saved number starts at 0, steps numbered 0 or below are not logged.
    if (!baseInstance() || reached >= number) return;

    Preferences::SetInt(PREFS_KEY_FUNNEL_STEP, number);
    for (const StepInfo& step : s_stepInfos) {
        // With 2 reached and 5 given, registered steps 3, 4 and 5 are logged; a later call with 4
        // or 5 returns early.
        if (step.m_number > reached && step.m_number <= number) Analytics::LogEvent(step.m_name);
    }
}

} // namespace halvek
