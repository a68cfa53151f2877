#pragma once
// GameDDNATransactionData: the analytics "transaction" event: what the player received and spent in
// one trade or purchase, with the shop context of the screen it happened in (GameDDNAShopDataBase:
// the latest shop and the current button; "buttonSource" repeats the shop source), the pack timers,
// the player values and the mission it belongs to (or the free-play mission of the activity when
// none). The free-play mission and the dressage flag are class-wide, kept for the running engine's
// world; main thread only.

#include "analytics/Products.h"

#include <string>

namespace game {
struct MissionData;
struct TaskData;
} // namespace game

namespace game {

class GameDDNATransactionData {
public:
    // Sends the event; nothing when neither side has products. A store purchase is "PURCHASE" /
    // "Store Purchase", anything else "TRADE" and "use" when something was spent, else "collect".
    // Without a mission the free-play mission id and name go out, with mission type "NA".
    static void LunchDDNA(const analytics::Products* received, const analytics::Products* spent, bool isStorePurchase,
                          const game::MissionData* mission = nullptr, const game::TaskData* task = nullptr);

    // As LunchDDNA without a mission: mission id and name "NA" and the given button, for this event
    // only (the free-play mission and the current button are restored).
    static void DDNANoMissionTransaction(const analytics::Products* received, const analytics::Products* spent,
                                         const std::string& buttonID, bool isStorePurchase = false);

    // Pushes the shop context of the following transaction and click events (the shop's ClearCache
    // ends it) and makes the button current.
    static void SetShopData(const std::string& shopName, const std::string& shopSource,
                            const std::string& shopID, const std::string& buttonID);

    // The current button (GameDDNAShopDataBase::_buttonID).
    static std::string& shopButtonID();

    // Adds the dressage season's values to the following transactions.
    static bool& IsDressageEvent();

    // The mission id and name of transactions outside missions ("NA" until set).
    static std::string& freePlayMissionId();
    static std::string& freePlayMissionName();
};

} // namespace game
