#pragma once

#include "engine/scene/component.h"

namespace halvek {

/// Shares a line about the game, with its store address, through the device's share sheet.
class UIButtonShare : public Component {
public:
    static constexpr auto EventShareApp = "ShareApp";
    static constexpr auto ParameterShareType = "ShareType";
    static constexpr auto ParameterButtonName = "ButtonName";

    static void Describe(Fields<UIButtonShare>& fields);

    /// The first three are text ids.
    void Initialize(std::string szText, std::string szSubject, std::string szTitle,
                    const std::string& szShareUrl);
    const std::string& shareUrl() const { return m_szShareUrlAndroid; }

    void OnClickShare();
    void LogShareApp();

protected:
    void OnStart() override;

private:
    std::string m_szShareUrlAndroid;
    std::string m_szShareUrlOneStore;
    std::string m_szShareUrlIPhone;
    std::string m_szShareText;
    std::string m_szShareSubject;
    std::string m_szChooserTitle;
    std::string m_szLogValue;
};

/// The game's own share button; it hides when no store address is set.
class UIButtonShareUlkor : public UIButtonShare {
protected:
    void OnStart() override;
};

} // namespace halvek
