#pragma once

#include <atomic>
#include <compare>

#include "engine/online/analytics_client.h"
#include "engine/reflect/enum_names.h"
#include "engine/scene/component.h"
#include "foundation/events/observed_value.h"

namespace halvek {

/// Brings the online services up, once a process, and logs to analytics. Whatever is logged before they are
/// ready is dropped.
class FirebaseManager : public Component {
public:
    class Analytics {
    public:
        static void SetUserProperty(std::string name, std::string value);

        static void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters = {});
        static void LogEvent(std::string name, std::string parameterName, int value);
        static void LogEvent(std::string name, std::string parameterName, std::int64_t value);
        static void LogEvent(std::string name, std::string parameterName, double value);
        static void LogEvent(std::string name, std::string parameterName, std::string value);
    };

    /// Numbered steps of progress, each logged once on a device, in order. Reaching one also logs those
    /// that were passed over.
    class Funnel {
    public:
        struct StepInfo {
            StepInfo(int number, std::string name) : m_number(number), m_name(std::move(name)) {}
            template <NamedEnum E>
            explicit StepInfo(E member) : StepInfo(static_cast<int>(member), EnumName(member)) {}

            bool operator==(const StepInfo&) const = default;
            std::weak_ordering operator<=>(const StepInfo& other) const {
                return m_number <=> other.m_number;
            }
            int GetHashCode() const { return m_number; }
            const std::string& ToString() const { return m_name; }
            explicit operator int() const { return m_number; }

            int m_number;
            std::string m_name;
        };

        static constexpr auto PREFS_KEY_FUNNEL_STEP = "PREFS_KEY_FUNNEL_STEP";

        template <NamedEnum E>
        static void AddSteps() {
            for (const Enumerator& member : EnumeratorsOf(E{})) AddStep(static_cast<E>(member.value));
        }
        static void AddStep(NamedEnum auto member) { AddStep(static_cast<int>(member), EnumName(member)); }
        static void AddStep(int number, std::string name);

        static int currentStep();
        static void LogStep(NamedEnum auto member) { LogStep(static_cast<int>(member)); }
        static void LogStep(int number);

    private:
        /// In ascending number; equal numbers keep the order of their registration.
        static inline std::vector<StepInfo> s_stepInfos;
    };

    static inline EventEx::ValueThreadSafe<bool> isInitialized{false};

    /// Null until the service is available. Asking starts it, if it is not on its way.
    static AnalyticsClient* baseInstance();

protected:
    virtual void OnInitialized() {}
    void OnStart() override;
    void Update() override { isInitialized.Update(); }

private:
    static void InitFirebase();
    static void Forget();
    void OnInitializeState(bool isReady);

    static inline std::atomic<AnalyticsClient*> s_firebaseInstance = nullptr;
    static inline std::atomic<bool> s_bInitializing = false;
};

} // namespace halvek
