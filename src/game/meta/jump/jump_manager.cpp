#include "game/meta/jump/jump_manager.h"

#include "framework/cloud/cloud_observable_value.h"
#include "framework/cloud/cloud_value_date_time.h"
#include "framework/time/time_manager.h"
#include "game/data/profile/user_manager.h"
#include "game/stage/flow/game_scene.h"

namespace halvek {
namespace {

constexpr int kJumpOpenLevel = 3;

} // namespace

struct JumpManager::State {
    CloudValueDateTime s_dateLastJump{"CLOUD_TIME_LAST_JUMP", ConflictRule::Highest, {}, {}};
    CloudObEncInt s_iJumpTicket{"CLOUD_JUMP_TICKET", ConflictRule::Latest, 0, 0};

    ObEncFloat s_fJumpCooltime;
    ObEncInt s_iJumpMaxTicket;
    float s_fjumpTicketGenRemainTime = std::numeric_limits<float>::max();
    ObEncBool s_bJumpOpened;
};

constinit ManagerState<JumpManager::State> JumpManager::state{"jumps are used before SavedValues::Create"};

void JumpManager::CreateSavedValues() {
    state.Create();
}

ObEncInt& JumpManager::jumpTicket() {
    return state().s_iJumpTicket.observer();
}

ObEncInt& JumpManager::jumpTicketMax() {
    return state().s_iJumpMaxTicket;
}

ObEncFloat& JumpManager::jumpCooltime() {
    return state().s_fJumpCooltime;
}

float JumpManager::jumpTicketGenRemainTime() {
    return state().s_fjumpTicketGenRemainTime;
}

DateTime JumpManager::lastJumpTime() {
    return state().s_dateLastJump.value();
}

ObEncBool& JumpManager::isOpened() {
    return state().s_bJumpOpened;
}

bool JumpManager::ReqJump() {
    if (UserManager::curStageNo().Value() >= UserManager::topStage()) {
        onJumpFailedTopStage.Call();
        return false;
    }
    const int tickets = jumpTicket().Value();
    if (tickets < 1) {
        onJumpFailedNoTicket.Call();
        return false;
    }
    const int stages = ToInt(OptionList::GetFinalValue(OPTION::SKIP_STAGE_AMOUNT, 0.0f));
    if (!GameScene::ReqJumpStage(stages)) return false;

    state().s_iJumpTicket.SetValue(tickets - 1);
    if (tickets == jumpTicketMax().Value()) state().s_dateLastJump.SetValue(TimeManager::Now());
    return true;
}

void JumpManager::OnCreate() {
    OptionList::onOption.Add({this, &JumpManager::OnOption});
    UserLab::onLabLevelUp.Add({this, &JumpManager::OnLabLevelUp});
    UserManager::playerLevel().AddObserver({this, &JumpManager::OnPlayerLevel}, true);
    // A restore clears the option totals without an event.
    UserManager::onLoadComplete.Add({this, &JumpManager::ApplyOptions});
    GameScene::onStartGame.Add({this, &JumpManager::OnStartGame});
    if (GameScene::isInitialized()) OnStartGame();
}

void JumpManager::OnDestroy() {
    OptionList::onOption.Delete({this, &JumpManager::OnOption});
    UserLab::onLabLevelUp.Delete({this, &JumpManager::OnLabLevelUp});
    UserManager::playerLevel().DelObserver({this, &JumpManager::OnPlayerLevel});
    UserManager::onLoadComplete.Delete({this, &JumpManager::ApplyOptions});
    GameScene::onStartGame.Delete({this, &JumpManager::OnStartGame});
}

void JumpManager::Update() {
    if (m_bInitialized) UpdateJumpTicket();
}

void JumpManager::OnStartGame() {
    m_iPlayerLevel = UserManager::playerLevel().Value();
    ApplyOptions();
    m_bInitialized = true;
}

void JumpManager::OnPlayerLevel(const ObEncInt& level) {
    m_iPlayerLevel = level.Value();
    ApplyJumpOpened();
}

void JumpManager::ApplyOptions() {
    for (const OPTION option : {OPTION::SKIP_STAGE_MAX_COUNT, OPTION::SKIP_STAGE_COOLTIME}) {
        OnOption(option, OptionList::GetOption(option));
    }
}

void JumpManager::OnOption(OPTION option, float total) {
    if (option == OPTION::SKIP_STAGE_MAX_COUNT) {
        jumpTicketMax().SetValue(ToInt(OptionList::GetBaseValue(option, 0.0f) + total));
        ApplyJumpOpened();
    } else if (option == OPTION::SKIP_STAGE_COOLTIME) {
        jumpCooltime().SetValue(OptionList::GetBaseValue(option, 0.0f) + total);
    }
}

void JumpManager::OnLabLevelUp(int labId, int) {
    const auto research = HalvekLab::GetData(labId);
    if (!research || research->researchOption() != OPTION::SKIP_STAGE_MAX_COUNT) return;
    const int tickets = jumpTicket().Value();
    if (tickets < jumpTicketMax().Value()) state().s_iJumpTicket.SetValue(tickets + 1);
}

void JumpManager::ApplyJumpOpened() const {
    if (m_iPlayerLevel >= kJumpOpenLevel && jumpTicketMax().Value() > 0) isOpened().SetValue(true);
}

void JumpManager::UpdateJumpTicket() {
    const int tickets = jumpTicket().Value();
    const int most = jumpTicketMax().Value();
    const float cooltime = jumpCooltime().Value();
    // Without a cool-down nothing regenerates, rather than everything at once.
    if (tickets >= most || cooltime <= 0.0f) {
        state().s_fjumpTicketGenRemainTime = 0.0f;
        return;
    }

    const DateTime now = TimeManager::Now();
    auto elapsed = static_cast<float>((now - lastJumpTime()).TotalSeconds());
    // Stays a float, because a stamp that was never set makes more periods than an int can hold.
    const float periods = std::floor(elapsed / cooltime);
    if (periods >= 1.0f) {
        state().s_iJumpTicket.SetValue(ToInt(std::min<double>(tickets + double{periods}, most)));
        elapsed -= periods * cooltime;
    }
    if (periods != 0.0f) state().s_dateLastJump.SetValue(now);
    state().s_fjumpTicketGenRemainTime = Clamp(cooltime - elapsed, 0.0f, cooltime);
}

} // namespace halvek
