/*
 * Shows the jump tickets held, their maximum and the time until the next one. The counts and the
 * open state arrive through observers on JumpManager, while the time is polled by an interval
 * processor that starts with the game. A click just sends a request, and any change in tickets
 * comes back through the observers.
 */
#include "ui/jump/ui_button_jump.h"

#include "engine/core/format.h"
#include "foundation/util/number_extensions.h"
#include "framework/core/interval_processor.h"
#include "game/meta/jump/jump_manager.h"
#include "game/stage/flow/game_scene.h"
#include "ui/common/optional_widgets.h"

namespace halvek {

void UIButtonJump::Describe(Fields<UIButtonJump>& fields) {
    HALVEK_FIELDS(fields, m_txtTicketCount, m_txtTicketGenTime);
    HALVEK_ACTIONS(fields, OnClickJump);
}

void UIButtonJump::OnClickJump() {
    JumpManager::ReqJump();
}

void UIButtonJump::OnCreate() {
    // The observers stay from creation to destruction, not just while the object is active,
    // because a hidden button must still hear that jumps have opened.
    JumpManager::jumpTicket().AddObserver({this, &UIButtonJump::OnTicketCount}, true);
    JumpManager::jumpTicketMax().AddObserver({this, &UIButtonJump::OnTicketMaxCount}, true);
    JumpManager::isOpened().AddObserver({this, &UIButtonJump::OnOpened}, true);
    GameScene::onStartGame.Add({this, &UIButtonJump::OnStartGame});
    // If the game is already initialized, the start event may have passed, so the handler is
    // called by hand.
    if (GameScene::isInitialized()) OnStartGame();
}

void UIButtonJump::OnDestroy() {
    JumpManager::jumpTicket().DelObserver({this, &UIButtonJump::OnTicketCount});
    JumpManager::jumpTicketMax().DelObserver({this, &UIButtonJump::OnTicketMaxCount});
    JumpManager::isOpened().DelObserver({this, &UIButtonJump::OnOpened});
    GameScene::onStartGame.Delete({this, &UIButtonJump::OnStartGame});
}

void UIButtonJump::OnTicketCount(const ObEncInt& count) {
    m_iTicketCount = count.Value();
    ShowTickets();
}

void UIButtonJump::OnTicketMaxCount(const ObEncInt& count) {
    m_iTicketMaxCount = count.Value();
    ShowTickets();
}

void UIButtonJump::OnStartGame() {
    // The handler can run both by hand and from the event, and a second processor would repeat the
    // same work.
    if (m_intervalProcessor) return;
    m_intervalProcessor = IntervalProcessor::CreateProcessor(object(), 1.0f);
    m_intervalProcessor->AddProcessor({this, &UIButtonJump::ShowRemainTime});
}

void UIButtonJump::ShowTickets() const {
    Show::Text(m_txtTicketCount, Format("{0}/{1}", m_iTicketCount, m_iTicketMaxCount));
}

void UIButtonJump::ShowRemainTime() {
    const float seconds = JumpManager::jumpTicketGenRemainTime();
    // A time outside the cooltime is no countdown and leaves the label empty: with a cooltime of
    // 600, both 0 and 601 show nothing, while 600 is shown.
    const bool isCounting = seconds > 0.0f && seconds <= JumpManager::jumpCooltime().Value();
    Show::Text(m_txtTicketGenTime, isCounting ? FloatExtensions::RemainSecondsToText(seconds) : "");
}

} // namespace halvek
