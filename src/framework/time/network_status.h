#pragma once

#include "engine/web/web_client.h"
#include "foundation/events/observed_value.h"
#include "framework/core/mono_singleton.h"

namespace halvek {

class IntervalProcessor;

/// Polls whether the device has a network, paused game or not, and tells observers of each change.
class NetworkStatus : public MonoSingleton<NetworkStatus> {
public:
    static inline EventEx::Value<NetworkReachability> currentStatus;

    static void Describe(Fields<NetworkStatus>& fields);

    void OnStart() override;

    float checkStatusInterval = 0.5f;

protected:
    void OnAwake() override;

private:
    void CheckStatus();

    Ref<IntervalProcessor> m_intervalProcessor;
};

} // namespace halvek
