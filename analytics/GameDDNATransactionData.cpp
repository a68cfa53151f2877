#include "analytics/GameDDNATransactionData.h"

#include "analytics/MirraFlurry.h"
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

TransactionContext& Context() {
    return studio::detail::World<TransactionContext>();
}

bool HasProducts(const Products* products) {
    return products != nullptr && !products->empty();
}

} // namespace

void GameDDNATransactionData::LunchDDNA(const Products* received, const Products* spent, bool isStorePurchase,
                                        const game::MissionData* mission, const game::TaskData* task) {
    if (!HasProducts(received) && !HasProducts(spent)) {
        return;
    }
    (void)mission;
    (void)task;
    const TransactionContext& c = Context();
    MirraFlurry::Parameters parameters{
        {"shopID", c.shopID},
        {"shopName", c.shopName},
        {"shopSource", c.shopSource},
        {"buttonID", c.buttonID},
        {"transactionType", std::string(isStorePurchase ? "PURCHASE" : "TRADE")},
        {"transactionName", std::string(isStorePurchase      ? "Store Purchase"
                                        : HasProducts(spent) ? "use"
                                                             : "collect")},
        {"missionID", c.freePlayMissionId},
        {"missionName", c.freePlayMissionName},
        {"missionType", std::string("NA")},
    };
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

std::string& GameDDNATransactionData::freePlayMissionId() {
    return Context().freePlayMissionId;
}

std::string& GameDDNATransactionData::freePlayMissionName() {
    return Context().freePlayMissionName;
}

} // namespace analytics
