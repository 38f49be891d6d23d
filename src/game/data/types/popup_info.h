#pragma once

#include <string>

#include "engine/core/handler.h"

namespace halvek {

/// A yes-or-no question for the system popup.
struct PopupInfo {
    const std::string& message() const { return m_szMessage; }
    const Handler<void()>& onClickYes() const { return m_onClickYes; }

    std::string m_szMessage;
    Handler<void()> m_onClickYes;
};

} // namespace halvek
