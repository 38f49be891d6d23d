#pragma once

#include "ui/reveal/ui_reveal_base.h"

namespace halvek {

class ExploreResult;
class IUnitInstance;
class UICurrency;

/// Shows whether a character found by exploring has joined, and after a refusal offers to hire it for gems.
class UIRecruitHero final : public UIRevealBase {
public:
    static void Describe(Fields<UIRecruitHero>& fields);

    void SetCharacter(const std::shared_ptr<ICharacter>& argCharData) override;
    void OnClickRecruit();
    void OnClickRecruitNow();

private:
    void OnStart() override;
    void OnRecruitUnit(std::shared_ptr<ExploreResult> argResult,
                       std::shared_ptr<IUnitInstance> argUnitInstance);
    void OnRecruitUnitNow(std::shared_ptr<ExploreResult> argResult,
                          std::shared_ptr<IUnitInstance> argUnitInstance);

    void Present(const ExploreResult& result, bool joined, float buildUpSeconds);
    Routine CoBuildUp(float seconds);
    Routine CoOutcome(bool joined, float buildUpSeconds);

    Ref<Object> m_objSuccess;
    Ref<Object> m_objFailed;
    Ref<Object> m_objRecruitNow;
    Ref<UICurrency> m_uiRecruitPrice;
    Asset<AudioClip> m_audioSuccess;
    Asset<AudioClip> m_audioFail;

    int m_iExploreIndex = -1;
};

} // namespace halvek
