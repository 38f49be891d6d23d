#include "engine/reflect/json_form.h"

#include "engine/reflect/fields.h"
#include "engine/time/date_time.h"

namespace halvek {

void JsonForm<Color>::Read(Color& value, const Json& json, JsonReader&) {
    if (json.IsString()) {
        const std::optional<Color> parsed = Color::Parse(json.AsString());
        if (!parsed) throw JsonError("expected \"#rrggbb\" or \"#rrggbbaa\", found " + json.Dump());
        value = *parsed;
    } else {
        const auto channels = FromJson<Vector4>(json);
        value = Color(channels.r, channels.g, channels.b, json.items().size() > 3 ? channels.a : 1.0f);
    }
}

Json JsonForm<Color>::Write(const Color& value) {
    return Json::Array{value.r, value.g, value.b, value.a};
}

void JsonForm<Rect>::Read(Rect& value, const Json& json, JsonReader&) {
    const auto numbers = FromJson<Vector4>(json);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Json JsonForm<Rect>::Write(const Rect& value) {
    return Json::Array{value.x, value.y, value.width, value.height};
}

void JsonForm<TimeSpan>::Read(TimeSpan& value, const Json& json, JsonReader&) {
    const std::optional<TimeSpan> span = TimeSpan::TryParse(json.AsString());
    if (!span) throw JsonError(json.Dump() + " is not a time span");
    value = *span;
}

Json JsonForm<TimeSpan>::Write(const TimeSpan& value) {
    return value.ToString();
}

void JsonForm<DateTime>::Read(DateTime& value, const Json& json, JsonReader&) {
    if (json.AsLong() < 0 || json.AsLong() > DateTime::MaxTicks)
        throw JsonError(json.Dump() + " is not a date");
    value = DateTime(json.AsLong());
}

Json JsonForm<DateTime>::Write(const DateTime& value) {
    return value.Ticks();
}

} // namespace halvek
