/*
 * Stamps the probe's clock on creation and again at start, when the countdown is also filled, and
 * reads the stored maximum, 0 if none is saved.
 */
#include "game/stage/feedback/dps.h"

#include "engine/reflect/fields.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"

namespace halvek {

void Dps::Describe(Fields<Dps>& fields) {
    HALVEK_FIELDS(fields, TestDps, DpsObject);
}

void Dps::OnCreate() {
    _lastUpdateTime = Time::realtime();
    _maxDps = static_cast<float>(Preferences::GetInt("MaximumDps", 0));
}

void Dps::OnStart() {
    _lastUpdateTime = Time::realtime();
    _dpsUpdateTimeleft = DpsCheckInterval;
}

} // namespace halvek
