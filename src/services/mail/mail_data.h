#pragma once

#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace halvek {

enum class MAIL_TYPE {
    NORMAL = 0,
    /// Received by itself, and never shown.
    HIDDEN = 1,
};

/// One gift, as two texts whose meaning the game decides.
class IAttachment {
public:
    virtual ~IAttachment() = default;

    virtual const std::string& key() const = 0;
    virtual const std::string& value() const = 0;
};

/// These point into their mail, and last as long as it does.
using Attachments = std::vector<const IAttachment*>;

/// A mail as the screens see it. Texts are in the current language, and dates are local.
class IMailData {
public:
    virtual ~IMailData() = default;

    virtual int ID() const = 0;
    virtual MAIL_TYPE type() const = 0;
    virtual std::string title() const = 0;
    virtual std::string body() const = 0;
    virtual DateTime sendTime() const = 0;
    /// The latest date for a mail that never expires.
    virtual DateTime expireTime() const = 0;
    virtual int expireHours() const = 0;
    virtual Attachments attachments() const = 0;
};

} // namespace halvek
