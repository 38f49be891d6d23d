#pragma once

#include "engine/time/date_time.h"

#include <memory>

namespace halvek {

template <class T>
class Fields;

/// The reply of a time endpoint. Each kind's `Parse` gives none for a text that holds no valid time, and
/// its `Uri` comes from the settings under "time".
class ITime {
public:
    virtual ~ITime() = default;

    virtual DateTime UtcNow() const = 0;
};

/// The makers' time server, which is asked first.
class CarvennaTimeServer : public ITime {
public:
    static std::string Uri();
    static std::shared_ptr<ITime> Parse(const std::string& argText);
    static void Describe(Fields<CarvennaTimeServer>& fields);

    DateTime UtcNow() const override;

    std::string currentDateTime;
};

/// A script-hosted endpoint, asked when the first fails. Its address carries the access key.
class TimeScriptHost : public ITime {
public:
    static std::string Uri();
    static std::shared_ptr<ITime> Parse(const std::string& argText);
    static void Describe(Fields<TimeScriptHost>& fields);

    DateTime UtcNow() const override;

    int day = 0;
    int month = 0;
    int year = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int millis = 0;
};

/// A public world clock, which counts ticks from the start of 1601.
class TimePublicClock : public ITime {
public:
    static std::string Uri();
    static std::shared_ptr<ITime> Parse(const std::string& argText);
    static void Describe(Fields<TimePublicClock>& fields);

    DateTime UtcNow() const override;

    std::int64_t currentFileTime = 0;
};

} // namespace halvek
