/*
 * Builds a share message from text ids and a store address, passes it to the device's share sheet
 * and logs the click. Initialize, or the described fields, supply the texts and addresses, and
 * OnClickShare looks the texts up at each click. The derived button runs the base start first and
 * then fills in its own values.
 */
#include "ui/share/ui_button_share.h"

#include "engine/core/service.h"
#include "engine/online/system_shell.h"
#include "framework/localization/string_localizer.h"
#include "game/data/types/game_constants.h"
#include "services/analytics/firebase_manager.h"
#include "ui/framework/button_ex.h"

namespace halvek {

void UIButtonShare::Describe(Fields<UIButtonShare>& fields) {
    HALVEK_FIELDS(fields, m_szShareUrlAndroid, m_szShareUrlOneStore, m_szShareUrlIPhone, m_szShareText,
                  m_szShareSubject, m_szChooserTitle, m_szLogValue);
}

void UIButtonShare::Initialize(std::string szText, std::string szSubject, std::string szTitle,
                               const std::string& szShareUrl) {
    m_szShareText = std::move(szText);
    m_szShareSubject = std::move(szSubject);
    m_szChooserTitle = std::move(szTitle);
    // One address fills all three fields, so shareUrl() gives it back.
    m_szShareUrlAndroid = m_szShareUrlOneStore = m_szShareUrlIPhone = szShareUrl;
}

void UIButtonShare::OnClickShare() {
    // The line break belongs to the text: without a text id, the message is the address alone,
    // with no blank line above it.
    const std::string lead =
        m_szShareText.empty() ? "" : StringLocalizer::GetLocalizedString(m_szShareText) + "\n";
    Service<SystemShell>::Get().Share({
        .text = lead + shareUrl(),
        .subject = StringLocalizer::GetLocalizedString(m_szShareSubject),
        .mimeType = "text/txt",
        .chooserTitle = StringLocalizer::GetLocalizedString(m_szChooserTitle),
    });
    LogShareApp();
}

void UIButtonShare::LogShareApp() {
    FirebaseManager::Analytics::LogEvent(
        EventShareApp, {{ParameterShareType, m_szLogValue}, {ParameterButtonName, object().name()}});
}

void UIButtonShare::OnStart() {
    ButtonEx::AddListnerOnClick(GetComponent<Button>(), {this, &UIButtonShare::OnClickShare}, true);
}

void UIButtonShareUlkor::OnStart() {
    UIButtonShare::OnStart();
    Initialize("TXT_SHARE_TEXT", "TXT_SHARE_SUBJECT", "TXT_SHARE_CHOOSER_TITLE",
               Constants::Store::MARKET_URL());
    // Checked after Initialize, which has just replaced the address.
    if (shareUrl().empty()) object().SetActive(false);
}

} // namespace halvek
