/*
 * Keeps a cloud number together with the time it was last assigned, which has a cloud entry of its
 * own under the postfixed key. Assign stamps the time, and the commit, push and pull overrides
 * carry number and stamp together. Once loaded, each Update compares the stamp with the timer's
 * clock, to reset the number on a new day and to work out the countdowns.
 */
#pragma once

#include "foundation/util/date_time_extensions.h"
#include "foundation/util/number_extensions.h"
#include "framework/cloud/cloud_observable_value.h"
#include "framework/cloud/cloud_value_date_time.h"

namespace halvek {

/// A cloud number that returns to its default on the first day after it was last set. It also counts down
/// to the next reset and, while it is below its default, to the end of a cool-time.
template <class T, class TObs>
class CloudDailyObservableValue final : public CloudObservableValue<T, TObs> {
    using Base = CloudObservableValue<T, TObs>;

public:
    static constexpr const char* POSTFIX_DATE_KEY = "_DATE";

    CloudDailyObservableValue(std::string key, ConflictRule rule, T value, T defaultValue,
                              EventEx::Check<DateTime> timer, float cooltime)
        : m_fCooltime(cooltime) {
        m_timer.Add(timer);
        // The updater holds `this`, so the object must stay where it was built.
        m_updater.Add({this, &CloudDailyObservableValue::UpdateDaily});
        if (cooltime > 0.0f) m_updater.Add({this, &CloudDailyObservableValue::UpdateCooltime});
        // Bound last, when the timer and the updaters are already in place.
        this->Bind(std::move(key), rule, value, defaultValue);
    }

    float remainInitSec() const { return m_fRemainInitSec; }
    float remainCoolSec() const { return m_fRemainCoolSec; }
    ObEncInt& observerRemainInit() { return m_iRemainInitSec; }
    ObEncInt& observerRemainCool() { return m_iRemainCoolSec; }

    void Assign(T newValue) override {
        Base::Assign(newValue);
        m_localDateTime = m_timer.Call();
    }

    /// The owner calls this every frame. Before the pull it waits, or the reset would overwrite the stored
    /// count.
    void Update() {
        if (this->isLoaded()) m_updater.Call();
    }

private:
    void Initialize(const std::string& key, ConflictRule rule, T value, T defaultValue) override {
        // Created before the base initialises, so that an override called from there on finds the
        // date entry. The overrides below check for it because they do nothing with the date until
        // it exists.
        m_cloudDateTime.emplace(key + POSTFIX_DATE_KEY, ConflictRule::Highest, DateTime(), DateTime());
        Base::Initialize(key, rule, value, defaultValue);
    }

    void CommitCloud() override {
        Base::CommitCloud();
        if (m_cloudDateTime) m_cloudDateTime->SetValue(m_localDateTime);
    }

    void PullCloud() override {
        if (!m_cloudDateTime) return;
        // The base version is named because this class's Assign would stamp the present time. A
        // number set yesterday would then pass for today's and miss its reset.
        Base::Assign(this->m_cloudValue->Value());
        m_localDateTime = m_cloudDateTime->Value();
    }

    void PushLocal() override {
        Base::PushLocal();
        if (m_cloudDateTime) CloudValueDateTime::PushLocalDateTime(m_cloudDateTime->Key(), m_localDateTime);
    }

    void PullLocal() override {
        if (!m_cloudDateTime) return;
        Base::Assign(CloudValue::ReadLocal(*this->m_cloudValue, this->m_localPuller));
        m_localDateTime = CloudValue::ReadLocal(*m_cloudDateTime, &CloudValueDateTime::PullLocalDateTime);
    }

    void UpdateDaily() {
        m_fRemainInitSec = DateTimeExtensions::RemainSecondsUntilTomorrow(m_timer.Call());
        // The float changes every frame, but SetValue ignores an equal number, so observers hear
        // only of a new whole second.
        m_iRemainInitSec.SetValue(FloatExtensions::RemainSecondsToInt(m_fRemainInitSec));
        if (DateTimeExtensions::HasDayPassed(m_localDateTime, m_timer.Call())) {
            // This has to reach Assign, which renews the stamp. With the old stamp the day would
            // still count as passed on the next frame.
            this->SetValue(this->defaultValue());
        }
    }

    void UpdateCooltime() {
        if (this->value() >= this->defaultValue()) return;
        // With a cool-time of 30, a stamp of 12:00:00 and a clock at 12:00:10, this is -10 + 30 =
        // 20 seconds. Past the end it goes below zero.
        m_fRemainCoolSec =
            static_cast<float>((m_localDateTime - m_timer.Call()).TotalSeconds() + m_fCooltime);
        m_iRemainCoolSec.SetValue(FloatExtensions::RemainSecondsToInt(m_fRemainCoolSec));
    }

    std::optional<CloudEntry<DateTime>> m_cloudDateTime;
    DateTime m_localDateTime;
    float m_fCooltime;
    float m_fRemainInitSec = 0.0f;
    float m_fRemainCoolSec = 0.0f;
    ObEncInt m_iRemainInitSec;
    ObEncInt m_iRemainCoolSec;
    EventEx::TypeCheck<DateTime> m_timer;
    EventEx::Type<> m_updater;
};

using CloudDailyObEncInt = CloudDailyObservableValue<int, ObEncInt>;

} // namespace halvek
