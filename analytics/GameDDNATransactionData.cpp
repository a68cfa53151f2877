/*
 * Builds the "transaction" event from two product sides and a per-world context, then hands it to
 * MirraFlurry. The context has to be set before the transaction it describes. LunchDDNA only reads
 * it, so later transactions repeat the same shop values until a setter changes them.
 */
#include "analytics/GameDDNATransactionData.h"

#include "analytics/MirraFlurry.h"
#include "game/progress/MissionData.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace analytics {

namespace {

struct TransactionContext {
    std::string shopID;
    std::string shopName;
    std::string shopSource;
    std::string buttonID;
    std::string freePlayMissionId = "NA";
    std::string freePlayMissionName = "NA";
};

// The reference is to the live per-world struct, so what a setter writes shows up in the next
// event.
TransactionContext& Context() {
    return studio::detail::World<TransactionContext>();
}

// The analytics kind of a mission: narrative, daily or generic.
std::string MissionKind(const game::MissionData& mission) {
    switch (mission.typeIndex) {
    case 0:
        return "Narrative";
    case 1:
        return "Daily";
    case 2:
        return "Generic";
    // An index outside 0 to 2 still yields a type text, so the event keeps its "missionType".
    default:
        return "Activity";
    }
}

// Null and empty count the same, and a true answer is what permits the dereferences in LunchDDNA.
bool HasProducts(const Products* products) {
    return products != nullptr && !products->empty();
}

} // namespace

void GameDDNATransactionData::LunchDDNA(const Products* received, const Products* spent, bool isStorePurchase,
                                        const game::MissionData* mission, const game::TaskData* task) {
    if (!HasProducts(received) && !HasProducts(spent)) {
        return;
    }
    (void)task; // the mission's own fields describe it
    const TransactionContext& c = Context();
    // A spent side decides the name of a trade: outside the store, items received for coins give
    // "use", and items received for nothing give "collect".
    MirraFlurry::Parameters parameters{
        {"shopID", c.shopID},
        {"shopName", c.shopName},
        {"shopSource", c.shopSource},
        {"buttonID", c.buttonID},
        {"transactionType", std::string(isStorePurchase ? "PURCHASE" : "TRADE")},
        {"transactionName", std::string(isStorePurchase      ? "Store Purchase"
                                        : HasProducts(spent) ? "use"
                                                             : "collect")},
        {"missionID", mission ? mission->id : c.freePlayMissionId},
        {"missionName", mission ? mission->ddnaName : c.freePlayMissionName},
        {"missionType", mission ? MissionKind(*mission) : std::string("NA")},
    };
    // A side without products leaves its key out instead of sending an empty map.
    if (HasProducts(received)) {
        parameters["productsReceived"] = received->ToParameters();
    }
    if (HasProducts(spent)) {
        parameters["productsSpent"] = spent->ToParameters();
    }
    MirraFlurry::LogEventDeltaDNA("transaction", parameters);
}

void GameDDNATransactionData::SetShopData(const std::string& shopName, const std::string& shopSource,
                                          const std::string& shopID, const std::string& buttonID) {
    TransactionContext& c = Context();
    c.shopName = shopName;
    c.shopSource = shopSource;
    c.shopID = shopID;
    c.buttonID = buttonID;
}

// Assigning through this reference changes the button alone; the shop name, source and id stay as
// SetShopData left them.
std::string& GameDDNATransactionData::shopButtonID() {
    return Context().buttonID;
}

std::string& GameDDNATransactionData::freePlayMissionId() {
    return Context().freePlayMissionId;
}

std::string& GameDDNATransactionData::freePlayMissionName() {
    return Context().freePlayMissionName;
}

} // namespace analytics
