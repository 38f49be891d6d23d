#pragma once

#include "game/data/types/currency.h"
#include "services/analytics/firebase_manager.h"

namespace halvek {

class StageElement;
struct HalvekShop;

/// Reports the player's progress and spending, and starts the remote configuration. The names are those
/// that the reports are filed under, odd ones too.
class HalvekFirebaseManager : public FirebaseManager {
public:
    static constexpr auto EventMoneyEarn = "Earn";
    static constexpr auto EventMoneyConsume = "Consume";
    static constexpr auto EventNeutralStage = "NeutralStage";
    static constexpr auto EventFireStage = "FireStage";
    static constexpr auto EventWaterStage = "WaterStage";
    static constexpr auto EventWoodStage = "WoodStage ";
    static constexpr auto EventTopStage = "TopStage";
    static constexpr auto EventProductBuy = "ProductBuy";
    static constexpr auto ParameterStageNo = "StageNo";
    static constexpr auto ParameterProductName = "ProductName";
    static constexpr auto ParameterMethod = "Method";
    static constexpr auto ParameterAmount = "Amount";

    static constexpr auto CROSS_PROMOTION_CONFIG_URL = "CROSS_PROMOTION_CONFIG_URL";
    static constexpr auto CROSS_PROMOTION_ITEM_NAME = "CROSS_PROMOTION_ITEM_NAME";
    static constexpr auto PREFS_KEY_FUNNEL_TUTORIAL_STEP = "PREFS_KEY_FUNNEL_TUTORIAL_STEP";

    /// The remote configuration can be read.
    static inline EventEx::Type<> onInitializedAll;

    static int currentTutorialStep();
    /// To be called with the id of a guide mission whose reward was taken.
    static void LogTutorialFunnel(int argTutorialID);

    static std::string GetCrossPromotionUrl();
    static std::string GetCrossPromotionItem();

protected:
    void OnInitialized() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnStageFirstClear(StageElement& line);
    void OnTotalTopStage(int stage);
    void OnMoneyChanged(CURRENCY currency, std::int64_t amount, const std::string& reason);
    void OnBuySuccess(std::shared_ptr<HalvekShop> product);
};

} // namespace halvek
