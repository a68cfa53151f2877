#pragma once
// GameDDNATransactionData: the analytics "transaction" event: what the player received and spent in
// one trade or purchase, with the shop context of the screen it happened in and the mission it
// belongs to (or the free-play mission of the activity when none). The shop context and the
// free-play mission are class-wide, kept for the running engine's world; main thread only.

#include "analytics/Products.h"

#include <string>

namespace game {
struct MissionData;
struct TaskData;
} // namespace game

namespace analytics {

class GameDDNATransactionData {
public:
    // Sends the event; nothing when neither side has products. A store purchase is "PURCHASE" /
    // "Store Purchase", anything else "TRADE" and "use" when something was spent, else "collect".
    // Without a mission the free-play mission id and name go out, with mission type "NA".
    static void LunchDDNA(const Products* received, const Products* spent, bool isStorePurchase,
                          const game::MissionData* mission = nullptr, const game::TaskData* task = nullptr);

    // Caches the shop context of the following transaction events.
    static void SetShopData(const std::string& shopName, const std::string& shopSource,
                            const std::string& shopID, const std::string& buttonID);

    // The button of the cached shop context (empty until set).
    static std::string& shopButtonID();

    // The mission id and name of transactions outside missions ("NA" until set).
    static std::string& freePlayMissionId();
    static std::string& freePlayMissionName();
};

} // namespace analytics
