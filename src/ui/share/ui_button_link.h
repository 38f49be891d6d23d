#pragma once

#include "engine/scene/component.h"

namespace halvek {

/// Opens an address, and hides when it has none. Left empty, that is the setting "links.publisher".
class UIButtonLink : public Component {
public:
    static void Describe(Fields<UIButtonLink>& fields);

    const std::string& urlCurrentPlatform() const {
        return urlLinkAndroid.empty() ? urlLinkGlobal : urlLinkAndroid;
    }
    void OnClickLink();

    std::string urlLinkGlobal;
    std::string urlLinkAndroid;
    std::string urlLinkOneStore;
    std::string urlLinkIOS;

private:
    void OnStart() override;
};

} // namespace halvek
