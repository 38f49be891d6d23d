#pragma once

#include "ui/framework/ui_base_indicator.h"

namespace halvek {

class Image;
class Label;
class UICharacterSpine;
class UICurrency;

class ExploreResult;

/// One character that was found, with its two ways of being recruited. It is also a badge, lit while a free
/// attempt is left.
class UIExploreUnit : public UIBaseIndicator {
public:
    static void Describe(Fields<UIExploreUnit>& fields);

    void InitResult(const ExploreResult& result);
    void OnClickRecruit();
    void OnClickRecruitNow();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnChanged(std::shared_ptr<ExploreResult> result);
    void SetCharacter(int characterId);

    Ref<UICharacterSpine> m_spineChar;
    float m_fCharScale = 0.01f;
    Ref<Label> m_txtCharName;
    Ref<Label> m_txtRankName;
    Ref<Image> m_imgElement;
    /// By `UNIT_RANK`.
    std::vector<Ref<Object>> m_objRanks;
    Ref<Label> m_txtRecruitCount;
    Ref<UICurrency> m_uiRecruitNowPrice;
    std::vector<Ref<Object>> m_objSuccess;
    std::vector<Ref<Object>> m_objFailed;
    int m_iIndex = -1;
    int m_iCharacterID = 0;
};

} // namespace halvek
