#pragma once

#include "ui/reveal/ui_reveal_base.h"

namespace halvek {

class UISpineModel;
class UnitHero;
class UnitNormal;

/// Celebrates a new character: a merged hero comes out of the machine, and a new kind of soldier takes a
/// short bow. It closes by itself.
class UIGetHero final : public UIRevealBase {
public:
    static void Describe(Fields<UIGetHero>& fields);

    void SetCharacter(const std::shared_ptr<ICharacter>& argCharData) override;
    void OnClickSkip() { Play(CoAppear(0.0)); }

private:
    void OnStart() override;
    void OnUnitHeroMerged(std::shared_ptr<UnitHero> argUnit, int argPiece, int argShinyPiece);
    void OnUnitNormalCreated(std::shared_ptr<UnitNormal> argUnit);

    /// The recruit popup presents this one.
    void OnRecruitUnit() { CloseSilently(); }

    Routine CoRevealHero();
    Routine CoAppear(double showTime);
    Routine CoRevealSoldier();
    void ClearStage(bool withMachine);
    void Celebrate();

    Ref<UISpineModel> m_spineMachine;
    Ref<Label> m_txtAttack;
    Ref<Label> m_txtHitPoint;
    float m_fMachineActDelay = 1.0f;
    float m_fWhiteOutDuration = 1.5f;
    Ref<Object> m_objSkip;
    Ref<Object> m_objWhite;
    Ref<Object> m_objAppear;
    Ref<Object> m_objAppearInfo;
    Asset<AudioClip> m_audioMachine;
    Asset<AudioClip> m_audioResult;
};

} // namespace halvek
