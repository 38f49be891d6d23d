#pragma once

#include "engine/scene/component.h"

namespace halvek {

class Button;

/// Opens the leaderboard view, signing the player in first if need be.
class UIButtonLeaderboard : public Component {
public:
    static void Describe(Fields<UIButtonLeaderboard>& fields);

    void OnButtonClicked();

    /// Has that board shown if the next change of the sign-in is a success.
    static void SubscribeEvent(std::string szPlatformID);
    static void OnSignedInChanged(bool isSignedIn);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<Button> m_button;
    /// The board's name; empty for all of them.
    std::string m_internalID;

    static inline std::string s_reqPlatformID;
};

} // namespace halvek
