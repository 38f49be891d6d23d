#pragma once

namespace halvek {

/// The widgets of the online services: videos, mail, notices, coupons, promotion, sharing and screenshots.
void RegisterOnlineUiTypes();
void InstallOnlineUiHooks();

} // namespace halvek
