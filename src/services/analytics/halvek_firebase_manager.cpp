/*
 * Turns the game's progress, purchases and money changes into analytics events. OnStart subscribes
 * to the events of UserManager, and the handlers drop what arrives before the services are ready.
 * Once they are, OnInitialized starts the remote configuration and logs the first screen. The main
 * funnel is handled by the base class, while the tutorial has its own saved position under a
 * separate preference key.
 */
#include "services/analytics/halvek_firebase_manager.h"

#include "engine/storage/preferences.h"
#include "game/data/profile/user_manager.h"
#include "services/analytics/funnels.h"
#include "services/config/firebase_config.h"

namespace halvek {
namespace {

const char* FirstClearEvent(CharacterElement element) {
    switch (element) {
        case CharacterElement::Fire: return HalvekFirebaseManager::EventFireStage;
        case CharacterElement::Water: return HalvekFirebaseManager::EventWaterStage;
        case CharacterElement::Wood: return HalvekFirebaseManager::EventWoodStage;
        // Any element without a case of its own is reported as neutral.
        default: return HalvekFirebaseManager::EventNeutralStage;
    }
}

} // namespace

int HalvekFirebaseManager::currentTutorialStep() {
    return Preferences::GetInt(PREFS_KEY_FUNNEL_TUTORIAL_STEP, 0);
}

void HalvekFirebaseManager::LogTutorialFunnel(int argTutorialID) {
    const int reached = currentTutorialStep();
    // An id at or below the saved one was already dealt with. Without a client nothing is saved,
    // so a later mission can still report the skipped steps.
    if (!baseInstance() || reached >= argTutorialID) return;

    Preferences::SetInt(PREFS_KEY_FUNNEL_TUTORIAL_STEP, argTutorialID);
    // A mission's id is a position in this list, which counts from 0, so its first name is never logged.
    for (int position = 0; const Enumerator& step : EnumeratorsOf(FUNNEL_TUTORIAL{})) {
        // With 2 reached and id 4, the names at positions 3 and 4 are logged.
        if (position > reached && position <= argTutorialID) Analytics::LogEvent(std::string(step.name));
        ++position;
    }
}

std::string HalvekFirebaseManager::GetCrossPromotionUrl() {
    // Empty until the first fetch has ended, and afterwards if the key is absent.
    return FirebaseConfig::GetString(CROSS_PROMOTION_CONFIG_URL);
}

std::string HalvekFirebaseManager::GetCrossPromotionItem() {
    return FirebaseConfig::GetString(CROSS_PROMOTION_ITEM_NAME);
}

void HalvekFirebaseManager::OnInitialized() {
    FirebaseManager::OnInitialized();
    // Needs the client that the base class stored before it announced readiness. The fetch result
    // passes through a queue, so the updater below is in place before this fetch can set the value
    // to true.
    FirebaseConfig::Initialize({});
    FirebaseConfig::isInitialized.SetUpdater([] {
        // The value is tested because a reset sets it back to false, which must not be announced
        // as ready.
        if (FirebaseConfig::isInitialized.value()) onInitializedAll.Call();
    });
    Funnel::LogStep(FUNNEL::TITLE_SCREEN);
}

void HalvekFirebaseManager::OnCreate() {
    // Steps have to be registered before the first LogStep: that call saves the number even if no
    // step matches, and a step added afterwards at or below it would not be logged.
    Funnel::AddSteps<FUNNEL>();
}

void HalvekFirebaseManager::OnStart() {
    FirebaseManager::OnStart();
    UserManager::onStageFirstClear.Add({this, &HalvekFirebaseManager::OnStageFirstClear});
    UserManager::onTotalTopStage.Add({this, &HalvekFirebaseManager::OnTotalTopStage});
    UserManager::onBuySuccess.Add({this, &HalvekFirebaseManager::OnBuySuccess});
    UserManager::onMoneyChanged.Add({this, &HalvekFirebaseManager::OnMoneyChanged});
}

void HalvekFirebaseManager::OnDestroy() {
    // Mirrors the subscriptions in OnStart, so that UserManager does not call a destroyed
    // component. A handler added there needs its removal here.
    UserManager::onStageFirstClear.Delete({this, &HalvekFirebaseManager::OnStageFirstClear});
    UserManager::onTotalTopStage.Delete({this, &HalvekFirebaseManager::OnTotalTopStage});
    UserManager::onBuySuccess.Delete({this, &HalvekFirebaseManager::OnBuySuccess});
    UserManager::onMoneyChanged.Delete({this, &HalvekFirebaseManager::OnMoneyChanged});
}

void HalvekFirebaseManager::OnStageFirstClear(StageElement& line) {
    if (!isInitialized.value()) return;
    Analytics::LogEvent(FirstClearEvent(line.element()), ParameterStageNo, line.topStage().Value());
}

void HalvekFirebaseManager::OnTotalTopStage(int stage) {
    if (!isInitialized.value()) return;
    Analytics::LogEvent(EventTopStage, ParameterStageNo, stage);
    // Stage numbers double as funnel numbers. A stage that is not a member of FUNNEL is still
    // reported above but leaves the saved funnel position alone.
    if (std::ranges::count(EnumeratorsOf(FUNNEL{}), stage, &Enumerator::value) > 0) Funnel::LogStep(stage);
}

void HalvekFirebaseManager::OnMoneyChanged(CURRENCY currency, std::int64_t amount,
                                           const std::string& reason) {
    if (!isInitialized.value() || amount == 0) return;
    Analytics::LogEvent(
        (amount > 0 ? EventMoneyEarn : EventMoneyConsume) + CurrencyExtensions::GetName(currency),
        {{ParameterMethod, reason}, {ParameterAmount, amount}});
}

void HalvekFirebaseManager::OnBuySuccess(std::shared_ptr<HalvekShop> product) {
    if (isInitialized.value() && product)
        Analytics::LogEvent(EventProductBuy, ParameterProductName, product->Name);
}

} // namespace halvek
