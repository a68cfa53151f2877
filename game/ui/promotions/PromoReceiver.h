#pragma once
// PromoReceiver: the push receiver of promotions (gems, coins or energy given by a campaign). It
// reads the promotion from the payload, waits until the map allows delivery and grants it once:
// every delivered promotion (its id, else its payload) is remembered in the stored preferences
// before the grant, so the same promotion reported twice, or again after a restart, is not granted
// again. Amounts above the configured maximum of their currency are refused. The promotion is
// shown on its panel with two popups and flies to its bar; without the panel (its template is not
// shipped in every build) the amount goes straight into the game record. PromoData: one
// promotion as the payload gives it. A component on the push adapter's object, owned by the engine.

#include "platform/messaging/IDDNAPushReceiver.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <set>
#include <string>
#include <vector>

namespace game {
class GameRecordStateModel;
}

namespace game {

struct PromoData {
    std::string promoType;
    int promoValue = 0;
    std::string promoId;
    int campaignId = 0;

    std::string ToString() const;
};

// The promotions a PromoReceiver is delivering; a clone of its template starts with none.
struct PromoReceiverHeld {
    std::set<std::string> _inDelivery;
};

class PromoReceiver : public engine::MonoBehaviour,
                      public platform::IDDNAPushReceiver,
                      private base::FreshOnCopyFields<PromoReceiverHeld> {
    HF_COMPONENT(PromoReceiver, "platform::PromoReceiver")
public:
    static constexpr const char* TypeName = "PromoReceiver";
    static constexpr const char* PUSH_PARAM_KEY_PROMO_TYPE = "promoType";
    static constexpr const char* PUSH_PARAM_KEY_PROMO_VALUE = "promoValue";
    static constexpr const char* PUSH_PARAM_KEY_PROMO_ID = "promoID";
    static constexpr const char* PUSH_PARAM_KEY_CAMPAIGN_ID = "_ddCampaign";
    static constexpr const char* PUSH_PARAM_VALUE_PROMP_TYPE_GEMS = "GEMS";
    static constexpr const char* PUSH_PARAM_VALUE_PROMP_TYPE_COINS = "COINS";
    static constexpr const char* PUSH_PARAM_VALUE_PROMP_TYPE_ENERGY = "ENERGY";
    static constexpr const char* PROMO_PANEL_NAME = "PromoUiPanel";
    static constexpr const char* PROMO_POPUP_NAME = "PromoRewardPopup";
    static constexpr const char* PROMO_REWARD_GRANT_POPUP_NAME = "PromoRewardGrantPopup";
    static constexpr const char* EVENT_NAME_PROMO_RECEIVED = "promoReceived";
    static constexpr const char* EVENT_NAME_PROMO_DELIVERED = "promoDelivered";
    static constexpr const char* EVENT_PARAM_KEY_PROMO_CHANNEL = "promoChannel";
    static constexpr const char* EVENT_PARAM_KEY_PROMO_TYPE = "promoType";
    static constexpr const char* EVENT_PARAM_KEY_PROMO_VALUE = "promoValue";
    static constexpr const char* EVENT_PARAM_KEY_PROMO_ID = "promoID";
    static constexpr const char* EVENT_PARAM_KEY_CAMPAIGN_ID = "campaignId";
    static constexpr const char* EVENT_PARAM_VALUE_PROMO_CHANNEL_PUSH = "PUSH";
    // The stored list of delivered promotions (a JSON array of keys, newest last).
    // The delivered promotions (a JSON array of keys) as earlier versions kept them in the
    // preferences: still read, never written.
    static constexpr const char* PREFS_KEY_DELIVERED = "ddna_push_delivered_promos";
    // The game record's key of the delivered promotions, written by the grant's commit.
    static constexpr const char* RECORD_KEY_DELIVERED = "PushDeliveredPromos";
    static constexpr std::size_t kMaxRememberedPromos = 100;

    PromoReceiver() = default;
    PromoReceiver(const PromoReceiver&) = default;

    // The largest amount one promotion may grant, per currency.
    int maxGems = 500;
    int maxCoins = 100000;
    int maxEnergy = 500;

    std::string ReceiverName() const override { return TypeName; }
    bool ReceivePush(const json::Tree& payload) override;

    // The key a promotion is remembered by: "id:" and its id, else "msg:" and a digest of the
    // payload's canonical JSON (keys sorted), so the order of its fields does not matter.
    static std::string DeliveryKey(const PromoData& data, const json::Tree& payload);
    // The key earlier versions remembered a promotion without an id by: the payload as received.
    static std::string ReceivedOrderKey(const PromoData& data, const json::Tree& payload);
    static bool WasDelivered(const std::string& key);

private:
    static bool ReceivePromo(const json::Tree& payload, PromoData& out);
    static void RecordEvent(const std::string& eventName, const std::string& promoChannel,
                            const PromoData& data);
    static std::vector<std::string> DeliveredKeys();
    // Notes the key in the record (the newest kept) and saves it; inside the grant's commit.
    static bool RememberDelivered(game::GameRecordStateModel& record, const std::string& key);
    int MaxValue(const std::string& promoType) const;
    engine::Routine DeliverPromo(PromoData data, std::string key);
    static bool GrantIntoRecord(const std::string& rewardKind, int value);
};

} // namespace game
