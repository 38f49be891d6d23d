/*
 * Switches the title screen between loading, ready and entering, with one of the three objects
 * shown at a time. The scene's ready event brings up the start button, an accepted click moves on
 * to the entering state, and the start event closes the screen.
 */
#include "ui/title/ui_title.h"

#include "foundation/util/game_object_extensions.h"
#include "game/stage/flow/game_scene.h"
#include "services/config/firebase_config.h"
#include "services/mail/firebase_mail_box.h"

namespace halvek {

void UITitle::Describe(Fields<UITitle>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_localObjects, m_objLoading, m_objReady, m_objEnter);
    HALVEK_ACTIONS(fields, OnClickStart);
}

void UITitle::OnClickStart() {
    // If the start is refused, the screen keeps its state and nothing is refreshed.
    if (!GameScene::ReqStartGame()) return;
    FirebaseConfig::RefreshNoticeBoard();
    FirebaseMailBox::RefreshMailBox();
    SetEnter();
}

void UITitle::SetReady(bool argReady) {
    ShowOnly(argReady ? m_objReady : m_objLoading);
}

void UITitle::SetEnter() {
    ShowOnly(m_objEnter);
}

void UITitle::OnStart() {
    _subscriptions.Add(StringLocalizer::onLanguage, {this, &UITitle::OnLanguage});
    _subscriptions.Add(GameScene::onReadyToPlay, {this, [this] { SetReady(true); }});
    _subscriptions.Add(GameScene::onStartGame, {this, &UITitle::Close});
    OnLanguage(StringLocalizer::currentLanguage());
    // The scene may already be ready by now, so its current state is read as well as listened for.
    SetReady(GameScene::isReadyToStart());
}

void UITitle::OnDestroy() {
    UIPopupBase::OnDestroy();
    _subscriptions.Clear();
}

void UITitle::OnLanguage(StringLocalizer::LANGUAGE language) {
    for (const LocalObject& local : m_localObjects) local.SetLanguage(language);
}

void UITitle::ShowOnly(const Ref<Object>& state) {
    for (const Ref<Object>& each : {m_objLoading, m_objReady, m_objEnter}) {
        // Goes over all three objects, so showing one also hides whichever was shown before.
        GameObjectExtensions::SafeSetActive(each, each == state);
    }
}

} // namespace halvek
