/*
 * Hooks a click to opening the button's address; on start an empty address is filled from the
 * settings, and the object is hidden if it is still empty.
 */
#include "ui/share/ui_button_link.h"

#include "engine/core/application.h"
#include "engine/storage/settings.h"
#include "ui/framework/button_ex.h"

namespace halvek {

void UIButtonLink::Describe(Fields<UIButtonLink>& fields) {
    HALVEK_FIELDS(fields, urlLinkGlobal, urlLinkAndroid, urlLinkOneStore, urlLinkIOS);
}

void UIButtonLink::OnClickLink() {
    Application::OpenURL(urlCurrentPlatform());
}

void UIButtonLink::OnStart() {
    // Only the address that urlCurrentPlatform() reads first is filled.
    if (urlCurrentPlatform().empty()) urlLinkAndroid = Settings::GetString("links.publisher");
    ButtonEx::AddListnerOnClick(GetComponent<Button>(), {this, &UIButtonLink::OnClickLink});
    if (urlCurrentPlatform().empty()) object().SetActive(false);
}

} // namespace halvek
