/*
 * Runs a queue of operator notices through one popup and lets a demand to update override it. The
 * first notice list starts PopNotice, which passes itself as the close callback, so each closed
 * notice brings up the next. Once the client version is rejected, a flag that is never reset
 * blocks both ways of showing a notice.
 */
#include "ui/system/ui_system_notice.h"

#include "engine/core/application.h"
#include "engine/scene/loop.h"
#include "engine/widgets/label.h"
#include "framework/localization/string_localizer.h"
#include "framework/localization/text_ex.h"
#include "game/data/types/game_constants.h"
#include "services/config/firebase_config.h"

namespace halvek {

void UISystemNotice::Describe(Fields<UISystemNotice>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_txtTitle, m_txtMessage, m_iPassNoticeDays);
}

void UISystemNotice::SetText(Ref<Label> argText, std::string argMsg) {
    TextEx::SetLocalizedText(argText, argMsg.empty() ? "TXT_SYSTEM_NOTI" : std::move(argMsg));
}

void UISystemNotice::QuitApplication() {
    Loop::RequestQuit();
}

void UISystemNotice::ShowNotice(const std::shared_ptr<FirebaseNoticeData>& argNotice) {
    if (argNotice && !_demandsUpdate) Show(*argNotice, {});
}

void UISystemNotice::PopNotice() {
    if (_demandsUpdate) return;
    // Notices that are too old are taken off the queue and dropped without being shown. With the
    // default limit of 15, an age of exactly 15 days still shows. An empty queue ends the loop and
    // opens nothing.
    while (const auto notice = FirebaseConfig::PopNextNotice()) {
        const TimeSpan age = TimeManager::LocalNow() - notice->startTime();
        if (age.TotalDays() <= m_iPassNoticeDays) return Show(*notice, {this, &UISystemNotice::PopNotice});
    }
}

void UISystemNotice::OnStart() {
    _firstList.Add(FirebaseConfig::onFirebaseNoticeList,
                   {this, [this](const auto&) { OnFirebaseNoticeList(); }});
    FirebaseConfig::onInvalidClientVersion.Add({this, &UISystemNotice::OnInvalidClientVersion});
    CloseSilently();
}

void UISystemNotice::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    _firstList.Clear();
    FirebaseConfig::onInvalidClientVersion.Delete({this, &UISystemNotice::OnInvalidClientVersion});
}

void UISystemNotice::OnFirebaseNoticeList() {
    // Dropping the subscription first keeps a later list from starting a second run over a notice
    // that is still open.
    _firstList.Clear();
    PopNotice();
}

void UISystemNotice::OnInvalidClientVersion() {
    // Set before the popup opens, so that no notice can replace the demand from here on.
    _demandsUpdate = true;
    SetText(m_txtTitle, "TXT_CLIENT_VERSION_FAILED");
    SetText(m_txtMessage, "TXT_GO_CLIENT_UPDATE");
    Open({this, &UISystemNotice::GoToUpdate});
}

void UISystemNotice::GoToUpdate() {
    Application::OpenURL(Constants::Store::MARKET_URL());
    QuitApplication();
}

void UISystemNotice::Show(const FirebaseNoticeData& notice, EventEx::On<> onClose) {
    SetText(m_txtTitle, notice.title());
    SetText(m_txtMessage, StringLocalizer::ParseEscape(notice.body()));
    Open(std::move(onClose));
}

} // namespace halvek
