#pragma once

#include "ui/framework/ui_noti_base.h"

namespace halvek {

class Label;
class StageElement;
class UICurrency;
struct ResultClear;

/// Announces a cleared stage and what it paid.
class UIStageClear : public UINotiBase {
public:
    static void Describe(Fields<UIStageClear>& fields);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnStageClear(const ResultClear& result);

    Ref<Label> m_txtMessage;
    Ref<UICurrency> m_uiGoldReward;
    Ref<UICurrency> m_uiRPointReward;
};

/// Announces a lost stage.
class UIStageFail : public UINotiBase {
public:
    static void Describe(Fields<UIStageFail>& fields);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnStageFailed(int argStageNo);

    Ref<Label> m_txtMessage;
};

/// Announces the gems for a stage that was never cleared before.
class UIStageFirstClear : public UINotiBase {
public:
    static void Describe(Fields<UIStageFirstClear>& fields);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnStageFirstClear(StageElement& argStage, std::int64_t argGemReward);

    Ref<Label> m_txtMessage;
    Ref<UICurrency> m_uiReward;
};

} // namespace halvek
