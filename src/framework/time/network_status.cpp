/*
 * Reads the reachability once on awake, so that currentStatus has a value before the first
 * interval ends, then again at each interval in real time, which goes on while the time scale is
 * 0.
 */
#include "framework/time/network_status.h"

#include "engine/reflect/fields.h"
#include "engine/web/web_request.h"
#include "framework/core/interval_processor.h"

namespace halvek {

void NetworkStatus::Describe(Fields<NetworkStatus>& fields) {
    HALVEK_FIELDS(fields, checkStatusInterval);
}

void NetworkStatus::OnAwake() {
    CheckStatus();
}

void NetworkStatus::OnStart() {
    m_intervalProcessor = IntervalProcessor::CreateProcessor(object(), checkStatusInterval, {});
    m_intervalProcessor->SetIsRealtime(true);
    m_intervalProcessor->AddProcessor({this, &NetworkStatus::CheckStatus});
}

void NetworkStatus::CheckStatus() {
    currentStatus.SetValue(InternetReachability());
}

} // namespace halvek
