/*
 * Mirrors a saved daily counter in a video button's labels and objects. SetDailyValue attaches two
 * observers to the counter and Clear detaches them; in between, the callbacks rewrite the
 * remaining count and the time until the refill. The counter is only pointed to, not owned.
 */
#include "ui/video/ui_button_rv_daily_count.h"

#include "engine/widgets/label.h"
#include "foundation/util/game_object_extensions.h"
#include "foundation/util/number_extensions.h"
#include "ui/framework/button_ex.h"

namespace halvek {
namespace {

void FillSymbol(std::string& text, std::string_view symbol, int value) {
    // The search resumes at the inserted number, whose digits cannot match a symbol.
    // "CUR_VALUE/MAX_VALUE" with 2 left of 5 becomes "2/5".
    for (std::size_t at = 0; (at = text.find(symbol, at)) != text.npos;) {
        text.replace(at, symbol.size(), std::to_string(value));
    }
}

} // namespace

void UIButtonRvDailyCount::Describe(Fields<UIButtonRvDailyCount>& fields) {
    fields.Base<UIButtonRV>();
    HALVEK_FIELDS(fields, m_objInCount, m_objNoCount, m_txtRemainCount, m_szRemainCountFormat, m_txtInitTime,
                  m_btnInCount, m_eventOnInCount);
}

void UIButtonRvDailyCount::SetDailyValue(CloudDailyObEncInt* dailyValue) {
    if (!dailyValue) return;
    // Must come before the pointer changes, because Clear needs the old counter to take the
    // observers off it. It also keeps a counter set twice from being observed twice.
    Clear();
    // Set before the observers are added, as OnChangedCount does nothing while this is null.
    m_dailyCount = dailyValue;
    m_dailyCount->observer().AddObserver({this, &UIButtonRvDailyCount::OnChangedCount}, true);
    m_dailyCount->observerRemainInit().AddObserver({this, &UIButtonRvDailyCount::OnRemainInitSeconds}, true);
}

void UIButtonRvDailyCount::Clear() {
    if (!m_dailyCount) return;
    m_dailyCount->observer().DelObserver({this, &UIButtonRvDailyCount::OnChangedCount});
    m_dailyCount->observerRemainInit().DelObserver({this, &UIButtonRvDailyCount::OnRemainInitSeconds});
    m_dailyCount = nullptr;
}

void UIButtonRvDailyCount::OnStart() {
    // The base hooks up the video button and the ad events, which this override would otherwise
    // cut off.
    UIButtonRV::OnStart();
    ButtonEx::AddListnerOnClick(m_btnInCount, {this, &UIButtonRvDailyCount::OnClickInCount}, true);
}

void UIButtonRvDailyCount::OnChangedCount(ObEncInt& count) {
    if (!m_dailyCount) return;
    if (m_txtRemainCount) {
        std::string text = m_szRemainCountFormat;
        FillSymbol(text, SYMBOL_CUR_VALUE, count.Value());
        FillSymbol(text, SYMBOL_MAX_VALUE, m_dailyCount->defaultValue());
        m_txtRemainCount->SetText(text);
    }
    ObjectToggle{m_objInCount, m_objNoCount}.SetToggle(count.Value() > 0);
}

void UIButtonRvDailyCount::OnRemainInitSeconds(ObEncInt& seconds) {
    if (m_txtInitTime)
        m_txtInitTime->SetText(IntExtensions::FromSecondsToText(seconds.Value(), TimeFormat::DefaultHours));
}

} // namespace halvek
