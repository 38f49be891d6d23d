#pragma once

#include "engine/scene/component.h"
#include "framework/localization/string_localizer.h"

namespace halvek {

class Image;
class Label;
class UICurrency;
class UILabItemIndicator;

struct HalvekLab;

/// One research: its level, its option's value now and after the next level, and that level's price.
class UILabListItem : public Component {
public:
    static void Describe(Fields<UILabListItem>& fields);

    int labID() const { return m_iLabID; }

    void Initialize(const std::shared_ptr<HalvekLab>& research, int level);
    void SetLab(const std::shared_ptr<HalvekLab>& research);
    void SetLevel(int level);
    void ApplyLevel();

    void OnClickLevelUp();
    void OnLabLevelUp(int labId, int level);

private:
    /// Heroes and runes raise the same options while the laboratory is closed.
    void OnEnable() override { ApplyLevel(); }
    void OnStart() override;
    void OnDestroy() override;

    void OnLanguage(StringLocalizer::LANGUAGE) { ApplyLevel(); }
    void ShowValues(const HalvekLab& research) const;

    Ref<Image> m_imgIcon;
    Ref<Label> m_txtName;
    Ref<Label> m_txtLevel;
    Ref<Object> m_objMaxLevel;
    Ref<Label> m_txtValue;
    Ref<Label> m_txtValueNext;
    Ref<UICurrency> m_uiPrice;
    Ref<Object> m_objTabBG;
    Ref<UILabItemIndicator> m_uiIndicator;
    int m_iLabID = 0;
    int m_iCurLevel = 0;
    int m_iMaxLevel = 0;
};

} // namespace halvek
