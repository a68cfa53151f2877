/*
 * Builds and sends one event per trade or purchase from what the caller passes in and what earlier
 * calls left behind. LunchDDNA does the sending: it reads the shop and button from
 * GameDDNAShopDataBase, and the free-play mission and dressage flag from a context struct kept
 * here. SetShopData and the accessors that return references fill that shared state, so they must
 * run before the transaction they are meant for. DDNANoMissionTransaction replaces part of the
 * state, sends through LunchDDNA and puts it back.
 */
#include "game/core/analytics/GameDDNATransactionData.h"

#include "game/core/analytics/GameDDNADataBase.h"
#include "game/core/analytics/GameDDNAKeys.h"
#include "game/core/analytics/GameDDNAMissionTools.h"
#include "game/core/analytics/GameDDNAShopDataBase.h"
#include "game/core/MissionData.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

struct TransactionContext {
    std::string freePlayMissionId = ddnakeys::kNA;
    std::string freePlayMissionName = ddnakeys::kNA;
    bool isDressageEvent = false;
};

TransactionContext& Context() {
    return studio::detail::World<TransactionContext>();
}

// A null list and an empty one count alike, so either may be passed for a side that has nothing.
bool HasProducts(const analytics::Products* products) {
    return products != nullptr && !products->empty();
}

} // namespace

void GameDDNATransactionData::LunchDDNA(const analytics::Products* received, const analytics::Products* spent, bool isStorePurchase,
                                        const game::MissionData* mission, const game::TaskData* task) {
    if (!HasProducts(received) && !HasProducts(spent)) {
        return;
    }
    const TransactionContext& c = Context();
    const std::string source = GameDDNAShopDataBase::CurShopSource();
    GameDDNADataBase data("transaction");
    data.AddEventData(ddnakeys::kShopID, GameDDNAShopDataBase::CurShopID());
    data.AddEventData(ddnakeys::kShopName, GameDDNAShopDataBase::CurShopName());
    data.AddEventData(ddnakeys::kShopSource, source);
    data.AddEventData(ddnakeys::kButtonSource, source);
    data.AddEventData(ddnakeys::kButtonID, GameDDNAShopDataBase::_buttonID());
    data.AddEventData("transactionType", std::string(isStorePurchase ? "PURCHASE" : "TRADE"));
    // Spending wins over receiving: a trade that takes 3 coins and gives 1 carrot has both lists
    // filled and is named "use"; "collect" is left for a trade that only gives.
    data.AddEventData("transactionName", std::string(isStorePurchase      ? "Store Purchase"
                                                     : HasProducts(spent) ? "use"
                                                                          : "collect"));
    if (mission != nullptr) {
        // A given task wins, otherwise the mission's first task stands in. An empty task list
        // leaves the pointer null and the event goes out without a taskID, while a task with an
        // empty id still sends the NA text.
        const game::TaskData* shown = task != nullptr             ? task
                                      : mission->taskList.empty() ? nullptr
                                                                  : &mission->taskList.front();
        data.AddEventData("missionID", mission->id);
        data.AddEventData("missionName", mission->ddnaName);
        data.AddEventData("missionType", GameDDNAMissionTools::MissionKind(*mission));
        if (shown != nullptr) {
            data.AddEventData("taskID", shown->id.empty() ? std::string(ddnakeys::kNA) : shown->id);
        }
    } else {
        data.AddEventData("missionID", c.freePlayMissionId);
        data.AddEventData("missionName", c.freePlayMissionName);
        data.AddEventData("missionType", std::string(ddnakeys::kNA));
    }
    // A side without products is left out of the event rather than sent empty; the check at the
    // top ensures that at least one side is there.
    if (HasProducts(received)) {
        data.AddEventData("productsReceived", received->ToParameters());
    }
    if (HasProducts(spent)) {
        data.AddEventData("productsSpent", spent->ToParameters());
    }
    if (c.isDressageEvent) {
        // The dressage season's values are not kept yet: their empty forms.
        data.AddEventData("eventWeek", -1).AddEventData("leagueID", std::string(ddnakeys::kNA));
        data.AddEventData(ddnakeys::kMedalsBalance, 0).AddEventData("timeInEvent", -1);
    }
    data.AddPackTimerParameter();
    data.AddBaseParameters();
    data.Send();
}

void GameDDNATransactionData::DDNANoMissionTransaction(const analytics::Products* received, const analytics::Products* spent,
                                                       const std::string& buttonID, bool isStorePurchase) {
    TransactionContext& c = Context();
    // These are copies, not references: the lines below overwrite the originals, which get the
    // copies back after the send.
    const std::string id = c.freePlayMissionId;
    const std::string name = c.freePlayMissionName;
    const std::string button = GameDDNAShopDataBase::_buttonID();
    c.freePlayMissionId = ddnakeys::kNA;
    c.freePlayMissionName = ddnakeys::kNA;
    GameDDNAShopDataBase::_buttonID() = buttonID;
    // The null mission leads into the branch that reads the free-play id and name, which hold NA
    // at this moment.
    LunchDDNA(received, spent, isStorePurchase, nullptr, nullptr);
    c.freePlayMissionId = id;
    c.freePlayMissionName = name;
    GameDDNAShopDataBase::_buttonID() = button;
}

void GameDDNATransactionData::SetShopData(const std::string& shopName, const std::string& shopSource,
                                          const std::string& shopID, const std::string& buttonID) {
    // The order changes here: this method takes the id third, PushShopData takes it first. All are
    // strings, so a mix-up would still compile.
    GameDDNAShopDataBase::PushShopData(shopID, shopName, shopSource);
    GameDDNAShopDataBase::_buttonID() = buttonID;
}

std::string& GameDDNATransactionData::shopButtonID() {
    return GameDDNAShopDataBase::_buttonID();
}

std::string& GameDDNATransactionData::freePlayMissionId() {
    return Context().freePlayMissionId;
}

std::string& GameDDNATransactionData::freePlayMissionName() {
    return Context().freePlayMissionName;
}

bool& GameDDNATransactionData::IsDressageEvent() {
    return Context().isDressageEvent;
}

} // namespace game
