#pragma once

#include "game/data/types/reward_data.h"
#include "services/mail/firebase_cloud_mail_box.h"

namespace halvek {

class IUnitInstance;

/// The game's mail box. An attachment's key is a currency's name, or "UNIT_" and a soldier's id; its value
/// is the amount. Anything else gives nothing.
class MailManager : public FirebaseCloudMailBox {
public:
    /// Each soldier is made and saved by itself, so a larger count would stall the game.
    static constexpr int kMostSoldiers = 100;
    /// Mail overfills the room, but not without end: it gives soldiers up to this many held, and none beyond.
    /// Play alone never comes near this many.
    static constexpr int kMostHeldSoldiers = 200;

    static inline EventEx::Type<std::shared_ptr<IUnitInstance>> onUnitReceived;

    /// What an attachment gives of that kind; else the empty amount.
    static CurrencyAmount GetCurrencyAmount(const IAttachment* attachment);
    static UnitAmount GetUnitAmount(const IAttachment* attachment);

    /// Without the empty ones.
    static std::vector<CurrencyAmount> GetCurrencyAmounts(const std::shared_ptr<const IMailData>& mail);
    static std::vector<UnitAmount> GetUnitAmounts(const std::shared_ptr<const IMailData>& mail);
    /// The soldiers that the mail received last gave, which the cap can make fewer than it names; empty for
    /// any other mail.
    static std::vector<UnitAmount> GetReceivedUnitAmounts(const std::shared_ptr<const IMailData>& mail);

protected:
    void ProcessAttachment(const IAttachment* attachment) override;

private:
    static UnitAmount UpToTheCap(UnitAmount soldiers);
    static void RecordReceived(UnitAmount soldiers);

    /// The receipt that the soldiers below were given in, and its mail.
    static inline int s_iRecordedReceipt = 0;
    static inline int s_iReceivedMailID = 0;
    static inline std::vector<UnitAmount> s_lstReceivedUnits;
};

} // namespace halvek
