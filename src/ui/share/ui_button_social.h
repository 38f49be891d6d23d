#pragma once

#include "engine/reflect/enum_names.h"
#include "engine/scene/component.h"

namespace halvek {

class Button;

/// Opens the makers' page on a social network, and hides when none is set. The addresses are the settings
/// under "links".
class UIButtonSocial : public Component {
public:
    enum class TYPE { FACEBOOK = 0, INSTAGRAM = 1 };

    static void Describe(Fields<UIButtonSocial>& fields);

    /// What goes before a page's id, for the network's app and for its web site.
    static std::string APP_URL(TYPE type);
    static std::string WEB_URL(TYPE type);

    void OnClick();
    /// Nothing tells whether an app took the first link, so both are opened.
    static void OpenLink(const std::string& szAppLink, const std::string& szWebLink);

private:
    void OnStart() override;

    TYPE m_eType = TYPE::FACEBOOK;
    /// Left empty, it comes from the settings.
    std::string m_szPageID;
    Ref<Button> m_button;
};
HALVEK_ENUM(UIButtonSocial::TYPE, FACEBOOK, INSTAGRAM);

} // namespace halvek
