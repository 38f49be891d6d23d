/*
 * Turns the JSON replies of three time endpoints into UTC dates. Each Parse goes through
 * ParseTimeReply, which fills the members named in Describe and tries UtcNow once, so a caller
 * gets either a reply whose UtcNow has already worked or none.
 */
#include "framework/time/time_replies.h"

#include "engine/core/strings.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/json_mapping.h"
#include "engine/storage/settings.h"

#include <fmt/format.h>

namespace halvek {
namespace {

// 584,388 days of 864,000,000,000 ticks each, from the start of year 1 to the start of 1601.
constexpr std::int64_t kTicksAt1601 = 504'911'232'000'000'000;

template <class Reply>
std::shared_ptr<ITime> ParseTimeReply(const std::string& text) {
    try {
        const Json json = Json::Parse(text);
        if (!json.IsObject()) return nullptr;
        auto reply = std::make_shared<Reply>(FromJson<Reply>(json));
        // Throws unless the members make a date.
        reply->UtcNow();
        return reply;
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

std::string CarvennaTimeServer::Uri() {
    return Settings::GetString("time.serverUri");
}

std::shared_ptr<ITime> CarvennaTimeServer::Parse(const std::string& argText) {
    return ParseTimeReply<CarvennaTimeServer>(argText);
}

void CarvennaTimeServer::Describe(Fields<CarvennaTimeServer>& fields) {
    HALVEK_FIELDS(fields, currentDateTime);
}

DateTime CarvennaTimeServer::UtcNow() const {
    // A text that does not match the pattern leaves the optional empty, and value() then throws,
    // which ParseTimeReply turns into no reply.
    return DateTime::TryParseExact(currentDateTime, "yyyy-MM-ddTHH:mm:ssZ")
        .value()
        .WithKind(DateTimeKind::Utc);
}

std::string TimeScriptHost::Uri() {
    const std::string address = Settings::GetString("time.scriptHostUri");
    const std::string accessKey = Settings::GetString("time.scriptHostAccessKey");
    if (address.empty() || accessKey.empty()) return address;
    const bool hasQuery = address.find('?') != std::string::npos;
    // An address that already has a query gets "&key=", any other "?key=". The encoding keeps a
    // character such as & in the key from splitting the query.
    return fmt::format("{}{}key={}", address, hasQuery ? '&' : '?', PercentEncoded(accessKey));
}

std::shared_ptr<ITime> TimeScriptHost::Parse(const std::string& argText) {
    return ParseTimeReply<TimeScriptHost>(argText);
}

void TimeScriptHost::Describe(Fields<TimeScriptHost>& fields) {
    HALVEK_FIELDS(fields, day, month, year, hours, minutes, seconds, millis);
}

DateTime TimeScriptHost::UtcNow() const {
    return DateTime(year, month, day, hours, minutes, seconds, millis, DateTimeKind::Utc);
}

std::string TimePublicClock::Uri() {
    return Settings::GetString("time.publicClockUri");
}

std::shared_ptr<ITime> TimePublicClock::Parse(const std::string& argText) {
    return ParseTimeReply<TimePublicClock>(argText);
}

void TimePublicClock::Describe(Fields<TimePublicClock>& fields) {
    HALVEK_FIELDS(fields, currentFileTime);
}

DateTime TimePublicClock::UtcNow() const {
    if (currentFileTime < 0) return DateTime::MinValue;
    // The offset is subtracted from the limit instead of added to the input, so a huge count
    // cannot overflow before it is compared.
    if (currentFileTime > DateTime::MaxTicks - kTicksAt1601) return DateTime::MaxValue;
    return DateTime(kTicksAt1601 + currentFileTime, DateTimeKind::Utc);
}

} // namespace halvek
