/*
 * Joins a page id to two prefixes from the settings, one for the network's app and one for its web
 * site, and opens both results on a click. The page id is settled once at start, while the
 * prefixes are read again at each click.
 */
#include "ui/share/ui_button_social.h"

#include "engine/core/application.h"
#include "engine/storage/settings.h"
#include "ui/framework/button_ex.h"

namespace halvek {
namespace {

std::string SocialSetting(UIButtonSocial::TYPE type, const std::string& name) {
    switch (type) {
        case UIButtonSocial::TYPE::FACEBOOK: return Settings::GetString("links.facebook." + name);
        case UIButtonSocial::TYPE::INSTAGRAM: return Settings::GetString("links.instagram." + name);
    }
    // Reached for a value outside the enum, which gives an empty text.
    return {};
}

} // namespace

void UIButtonSocial::Describe(Fields<UIButtonSocial>& fields) {
    HALVEK_FIELDS(fields, m_eType, m_szPageID, m_button);
}

std::string UIButtonSocial::APP_URL(TYPE type) {
    return SocialSetting(type, "appPrefix");
}

std::string UIButtonSocial::WEB_URL(TYPE type) {
    return SocialSetting(type, "webPrefix");
}

void UIButtonSocial::OnClick() {
    OpenLink(APP_URL(m_eType) + m_szPageID, WEB_URL(m_eType) + m_szPageID);
}

void UIButtonSocial::OpenLink(const std::string& szAppLink, const std::string& szWebLink) {
    Application::OpenURL(szAppLink);
    Application::OpenURL(szWebLink);
}

void UIButtonSocial::OnStart() {
    // A page id set on the component wins over the one in the settings.
    if (m_szPageID.empty()) m_szPageID = SocialSetting(m_eType, "pageId");
    if (!m_button) m_button = GetComponent<Button>();
    ButtonEx::AddListnerOnClick(m_button, {this, &UIButtonSocial::OnClick});
    if (m_szPageID.empty()) object().SetActive(false);
}

} // namespace halvek
