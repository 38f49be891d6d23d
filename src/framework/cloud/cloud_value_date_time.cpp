/*
 * Keeps the local copy of a cloud date as a 64-bit tick count. The default goes through ticks as
 * well, so an absent entry gives back exactly the default date.
 */
#include "framework/cloud/cloud_value_date_time.h"

#include "foundation/prefs/encrypt_prefs.h"

namespace halvek {

CloudValueDateTime::CloudValueDateTime(std::string key, ConflictRule rule, DateTime value,
                                       DateTime defaultValue)
    : PlainCloudValue(&PushLocalDateTime, &PullLocalDateTime) {
    Bind(std::move(key), rule, value, defaultValue);
}

void CloudValueDateTime::PushLocalDateTime(const std::string& newKey, DateTime newValue) {
    EncryptPrefs::SetLong(newKey, newValue.Ticks());
}

DateTime CloudValueDateTime::PullLocalDateTime(const std::string& newKey, DateTime defaultValue) {
    return DateTime(EncryptPrefs::GetLong(newKey, defaultValue.Ticks()));
}

} // namespace halvek
