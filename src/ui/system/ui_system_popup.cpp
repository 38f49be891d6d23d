/*
 * Turns refusal events from the profile, jump, dungeon, video and battle code into one popup
 * message. OnStart subscribes to them all, and the handlers pass through Show, which sets the text
 * and then opens the popup. Update polls for save trouble only while the popup is closed.
 * OnDestroy clears the shared subscription list.
 */
#include "ui/system/ui_system_popup.h"

#include "engine/storage/save_trouble.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "foundation/util/number_extensions.h"
#include "framework/localization/text_ex.h"
#include "game/battle/game_controller.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/dungeon/dungeon_manager.h"
#include "game/meta/jump/jump_manager.h"
#include "ui/video/ui_button_rv.h"

namespace halvek {
namespace {

// The switch has no default, so a compiler that checks enum switches can point out a kind without
// a text. Such a value falls through to the empty id.
const char* TextIdOf(SaveTrouble::Kind trouble) {
    switch (trouble) {
        case SaveTrouble::Kind::NotSaving: return "TXT_SAVE_FAILING";
        case SaveTrouble::Kind::SavingAgain: return "TXT_SAVE_WORKING";
        case SaveTrouble::Kind::PartlyDamaged: return "TXT_SAVE_PARTLY_DAMAGED";
        case SaveTrouble::Kind::Damaged: return "TXT_SAVE_DAMAGED";
        case SaveTrouble::Kind::BackupDamaged: return "TXT_BACKUP_DAMAGED";
    }
    return "";
}

} // namespace

void UISystemPopup::Describe(Fields<UISystemPopup>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_txtMessage);
}

void UISystemPopup::OpenMessage(std::string argMessage, EventEx::On<> argOnClose) {
    if (!instance) return;
    instance->SetMessage(std::move(argMessage));
    instance->Open(std::move(argOnClose));
}

void UISystemPopup::SetMessage(std::string argMsg) {
    TextEx::SetLocalizedText(m_txtMessage, std::move(argMsg));
}

void UISystemPopup::SetMessageFormat(std::string argMsg, std::string szFormat) {
    TextEx::SetLocalizedTextFormat(m_txtMessage, std::move(argMsg), std::move(szFormat));
}

void UISystemPopup::OnStart() {
    ListenToProfile();
    ListenToFeatures();
    CloseSilently();
}

// Takes one trouble at a time and leaves the others waiting until the popup has been closed again.
// The check for an open popup must come first: a trouble taken earlier would overwrite the message
// being read.
void UISystemPopup::Update() {
    if (isOpend()) return;
    if (const auto trouble = SaveTrouble::TakeNext()) Show(trouble->file, TextIdOf(trouble->kind));
}

void UISystemPopup::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    // The handlers capture this popup, so none of them may stay subscribed after it is gone.
    _subscriptions.Clear();
}

// Events that need only a fixed text go through Report, which drops their arguments. Those whose
// text names an element or a hero get a handler of their own.
void UISystemPopup::ListenToProfile() {
    Report(UserManager::onNotEnoughGem, "보석이 부족합니다.");
    Report(UserManager::onNotEnoughGold, "골드가 부족합니다.");
    Report(UserManager::onNotEnoughRPoint, "연구포인트가 부족합니다.");
    Report(UserManager::onNotEnoughSoul, "영혼석이 부족합니다.");
    Report(UserManager::onNotEnoughPiece, "병사의 징표가 부족합니다.");
    Report(UserManager::onNotEnoughPieceShiny, "영웅의 징표가 부족합니다.");
    Report(UserManager::onNotEnoughScrollAttack, "TXT_NOT_ENOUGH_SCROLL_ATTACK");
    Report(UserManager::onNotEnoughScrollHp, "TXT_NOT_ENOUGH_SCROLL_HP");
    Report(UserManager::onNotEnoughScrollCriDmg, "TXT_NOT_ENOUGH_SCROLL_CRI_DMG");
    Report(UserManager::onNotEnoughScrollCriRate, "TXT_NOT_ENOUGH_SCROLL_CRI_RATE");
    Report(UserManager::onBuyFailed, "구매할 수 없는 상품입니다.");
    Report(UnitHero::onEvolve, "TXT_UNIT_HERO_EVOLVED");

    // The number in the event is ignored; only the element's name goes into the {0} of the text.
    const auto reportCoins = [this](std::int64_t, CharacterElement element) {
        Show(ElementExtensions::GetName(element), "{0} 강화석이 부족합니다.");
    };
    const auto reportCopies = [this](const UserManager::Hero& hero) {
        // A null hero has no name to fill in, so nothing is shown for it.
        if (hero) Show(hero->name(), "[{0}] 유닛이 부족합니다.");
    };
    _subscriptions.Add(UserManager::onNotEnoughElementCoin, {this, reportCoins});
    _subscriptions.Add(UnitHero::onNotEnoughUnit, {this, reportCopies});
}

void UISystemPopup::ListenToFeatures() {
    Report(JumpManager::onJumpFailedTopStage, "최고 기록 갱신중에는 즉시 돌파를 할 수 없습니다.");
    Report(JumpManager::onJumpFailedNoTicket, "즉시 돌파 티켓이 없습니다.");
    Report(DungeonManager::onNotOpenDay, "TXT_NOT_DUNGEON_OPEN_DAY");
    Report(DungeonManager::onNotEnoughDungeonKey, "TXT_NOT_ENOUGH_DUNGEON_KEY");
    Report(DungeonManager::onNotEnoughDungeonSpecialKey, "TXT_NOT_ENOUGH_DUNGEON_SPECIAL_KEY");
    Report(DungeonManager::onNotEnoughEntryCount, "TXT_NOT_ENOUGH_ENTRY_COUNT");
    // The string table spells the line break of this id with a backslash.
    Report(UIButtonRV::onVideoUnavailable,
           "놀랍게도 광고 영상이 모두 소진되었습니다.\\n잠시 후에 다시 시도 해주세요.");
    _subscriptions.Add(UIButtonRV::onLimitRewardedTime, {this, &UISystemPopup::OnLimitRewardedTime});
    Report(GameController::onCheckResultState, "TXT_IN_RESULT_STATE");
}

void UISystemPopup::OnLimitRewardedTime(int /*index*/, float endTime) {
    // The end time is on the realtime clock, so the difference is the wait that is left: an end
    // time of 130 at realtime 100 passes 30 seconds on to be rounded and shown.
    Show(std::to_string(DoubleExtensions::RemainSecondsToInt(endTime - Time::realtime())),
         "TXT_RV_TIME_LIMIT");
}

// With a format, the message is the value that fills it, as with a file name or a hero's name.
// Without one, the message is itself the text id.
void UISystemPopup::Show(std::string message, std::string format) {
    SetMessageFormat(std::move(message), std::move(format));
    Open();
}

} // namespace halvek
