#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/time/date_time.h"

namespace halvek {

using ConfigValues = std::map<std::string, std::string>;

enum class FetchStatus { Success, Throttled, Error, Pending };

struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    /// Both in UTC.
    DateTime fetchTime;
    DateTime throttledEndTime;
};

/// A table of texts that the makers can change after release. Fetched values stay unseen until they are
/// activated; the active ones outlast failed fetches and restarts.
class RemoteConfigClient {
public:
    virtual ~RemoteConfigClient() = default;

    virtual void SetDefaults(ConfigValues defaults) = 0;
    /// Completes later, from any thread; `Info` then tells how it went.
    virtual void Fetch(std::function<void()> onCompleted) = 0;
    virtual FetchInfo Info() const = 0;
    virtual void ActivateFetched() = 0;
    /// The active value, else the default, else the empty text.
    virtual std::string GetValue(const std::string& key) const = 0;
};

} // namespace halvek
