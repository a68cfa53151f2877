/*
 * Fetches contest information through server function calls and turns the JSON answers into
 * objects for the game. Each request gets the function's name from the adapter, awaits the call,
 * checks the status and only then parses. The open contest request goes on into the played-mark
 * request, which fills the same menu object: marks known on the device come first, and the server
 * is asked just about the rest. Request and parse failures are logged and become null, 0 or a
 * Faulted status, while a missing adapter throws std::logic_error.
 */
#include "online/contest/module/ContestUnit.h"

#include "online/client/Logger.h"
#include "online/contest/module/BaaSMPLog.h"
#include "online/contest/module/BaaSMPManager.h"
#include "online/contest/module/BaaSMPUtil.h"
#include "runtime/base/Format.h"
#include "runtime/json/Value.h"

#include <algorithm>
#include <stdexcept>

namespace online {

namespace {

constexpr const char* kContestOpenKey = "ContestUnit->RequestOpenContestAsync";
constexpr const char* kContestPlayedKey = "ContestUnit->RequestHasParticipateDataAsync";
constexpr const char* kContestLastKey = "ContestUnit->GetLastContestData";
constexpr const char* kContestNextKey = "ContestUnit->RequestNextContestTimeAsync";

// Throws on a missing adapter, so callers can use the result without a null check.
std::shared_ptr<IBaaSMPAdapter> ContestUnitAdapter() {
    std::shared_ptr<IBaaSMPAdapter> adapter = BaaSMPManager::CurrentAdapter();
    if (!adapter) {
        throw std::logic_error("ContestUnit: no multiplayer adapter set");
    }
    return adapter;
}

std::shared_ptr<IContestAdapter> ContestUnitContestAdapter() {
    std::shared_ptr<IContestAdapter> contests = ContestUnitAdapter()->ContestAdapter();
    if (!contests) {
        throw std::logic_error("ContestUnit: no contest adapter set");
    }
    return contests;
}

// An answer without data becomes an empty string and so takes the same parse path as any other
// text.
std::string ContestUnitDataJson(const RpcResponse& response) {
    return response.DataJson().value_or(std::string());
}

} // namespace

async::Task<std::shared_ptr<ContestMenuData>> ContestUnit::RequestOpenContestAsync() {
    auto menu = std::make_shared<ContestMenuData>();
    const std::string rpcName = ContestUnitAdapter()->GetRpcName(MPRpcId::GetOpenContest);
    RpcResponse response = co_await BaaSMPUtil::RpcAsync(rpcName, "");
    BaaSMPLog::Log().LogVerbose(base::Format("{0}: request result: {1}", kContestOpenKey, response.ToString()));
    if (response.Status() != ResultStatus::Completed) {
        BaaSMPLog::Log().LogError(BaaSMPLog::RequestFailed(kContestOpenKey, response));
        co_return nullptr;
    }
    std::optional<std::vector<FashionContestItemData>> list =
        ContestUnitContestAdapter()->ParseContestList(ContestUnitDataJson(response));
    // Only a missing list counts as a failure. An empty one goes on and gives a menu without
    // contests, for which no marks are requested.
    if (!list) {
        BaaSMPLog::Log().LogError(base::Format("{0}: parse failed: {1}", kContestOpenKey, std::string()));
        co_return nullptr;
    }
    BaaSMPLog::Log().LogVerbose(base::Format("{0}: end, result: {1}", kContestOpenKey, ContestUnitDataJson(response)));
    menu->contestList = std::move(*list);
    // The list must be in place before this call, since the ids to ask about are taken from it. If
    // the marks can't be had, the menu is still returned with its contests, and its Status tells
    // of the failure.
    co_await RequestHasParticipateDataAsync(menu);
    co_return menu;
}

async::Task<void> ContestUnit::RequestHasParticipateDataAsync(std::shared_ptr<ContestMenuData> menuData) {
    BaaSMPLog::Log().LogVerbose(std::string(kContestPlayedKey) + " request start");
    std::shared_ptr<IContestAdapter> contests = ContestUnitContestAdapter();
    // Replaces whatever playedDict held with the device's marks, which decide below what still has
    // to be asked.
    menuData->playedDict = contests->GetContestPlayedStatus();
    std::vector<std::string> asked;
    for (const FashionContestItemData& item : menuData->contestList) {
        // Takes each id without a known mark once, in list order; a mark of false is known too.
        // With the list a, b, a, c and a mark for b, asked becomes a, c.
        if (menuData->playedDict.find(item.id) == menuData->playedDict.end() &&
            std::find(asked.begin(), asked.end(), item.id) == asked.end()) {
            asked.push_back(item.id);
        }
    }
    BaaSMPLog::Log().LogVerbose(base::Format("{0} request count : {1}", kContestPlayedKey, std::to_string(asked.size())));
    if (asked.empty()) {
        BaaSMPLog::Log().LogVerbose(std::string(kContestPlayedKey) + " request end");
        co_return;
    }
    json::Value payload;
    json::Value::Array ids;
    for (const std::string& id : asked) {
        ids.emplace_back(id);
    }
    payload.MutableObject()["contest_ids"] = json::Value(std::move(ids));
    const std::string rpcName = ContestUnitAdapter()->GetRpcName(MPRpcId::GetHasParticilated);
    RpcResponse response = co_await BaaSMPUtil::RpcAsync(rpcName, payload.ToJson());
    BaaSMPLog::Log().LogVerbose(base::Format("{0}: request result: {1}", kContestPlayedKey, response.ToString()));
    if (response.Status() != ResultStatus::Completed) {
        menuData->Status = ResultStatus::Faulted;
        menuData->Message = BaaSMPLog::RequestFailed(kContestPlayedKey, response);
        BaaSMPLog::Log().LogError(menuData->Message);
        co_return;
    }
    auto fail = [&menuData](const std::string& error) {
        menuData->Status = ResultStatus::Faulted;
        menuData->Message = std::string(kContestPlayedKey) + " error: Deserialize results - " + error;
        BaaSMPLog::Log().LogError(menuData->Message);
    };
    auto parsed = json::Value::Parse(ContestUnitDataJson(response));
    if (!parsed.ok()) {
        fail(parsed.error().ToString());
        co_return;
    }
    if (!parsed.value().IsObject()) {
        fail("the data is not an object");
        co_return;
    }
    // An object without this key is accepted: no mark is added and Status stays as it was.
    if (const json::Value* results = parsed.value().Find("results")) {
        auto array = results->AsArray();
        if (!array.ok()) {
            fail(array.error());
            co_return;
        }
        std::map<std::string, bool> learnt;
        // Answers belong to ids by position, so asked must keep the order in which it was sent.
        // The shorter length bounds both indexes: with 3 ids and 2 answers, the third id stays
        // without an entry.
        const std::size_t count = std::min(asked.size(), array.value()->size());
        for (std::size_t i = 0; i < count; ++i) {
            auto played = (*array.value())[i].AsBool();
            if (!played.ok()) {
                fail(played.error());
                co_return;
            }
            menuData->playedDict[asked[i]] = played.value();
            learnt[asked[i]] = played.value();
        }
        // Reached only after each paired answer was read as a boolean. One bad element therefore
        // keeps the whole batch out of the device's store, though the marks read before it stay in
        // playedDict.
        contests->AddContestPlayedStatus(learnt);
    }
    BaaSMPLog::Log().LogVerbose(std::string(kContestPlayedKey) + " request end");
}

// A failed request and an unreadable answer both end as null; only the log tells them apart.
async::Task<std::shared_ptr<ICompleteContestData>> ContestUnit::GetLastContestData() {
    BaaSMPLog::Log().LogVerbose(std::string(kContestLastKey) + " start");
    const std::string rpcName = ContestUnitAdapter()->GetRpcName(MPRpcId::GetLastContest);
    RpcResponse response = co_await BaaSMPUtil::RpcAsync(rpcName, "");
    BaaSMPLog::Log().LogVerbose(base::Format("{0}: request result: {1}", kContestLastKey, response.ToString()));
    if (response.Status() != ResultStatus::Completed) {
        BaaSMPLog::Log().LogError(BaaSMPLog::RequestFailed(kContestLastKey, response));
        co_return nullptr;
    }
    std::shared_ptr<ICompleteContestData> last =
        ContestUnitContestAdapter()->ParseLastContestData(ContestUnitDataJson(response));
    if (!last) {
        BaaSMPLog::Log().LogError(base::Format("{0}: parse failed: {1}", kContestLastKey, ContestUnitDataJson(response)));
        co_return nullptr;
    }
    BaaSMPLog::Log().LogVerbose(std::string(kContestLastKey) + " end");
    co_return last;
}

async::Task<std::int64_t> ContestUnit::RequestNextContestTimeAsync() {
    const std::string rpcName = ContestUnitAdapter()->GetRpcName(MPRpcId::GetNextContestTime);
    RpcResponse response = co_await BaaSMPUtil::RpcAsync(rpcName, "");
    BaaSMPLog::Log().LogVerbose(base::Format("{0}: GetNextContestTime: {1}", kContestNextKey, response.ToString()));
    if (response.Status() != ResultStatus::Completed) {
        BaaSMPLog::Log().LogError(BaaSMPLog::RequestFailed(kContestNextKey, response));
        co_return 0;
    }
    auto parsed = json::Value::Parse(ContestUnitDataJson(response));
    std::string error;
    if (!parsed.ok()) {
        error = parsed.error().ToString();
    } else if (!parsed.value().IsObject()) {
        error = "the data is not an object";
    } else if (parsed.value().Find("timeToNextContest") == nullptr) {
        // An absent key is a normal answer, so it gives 0 with no error in the log:
        // {"timeToNextContest": 3600} returns 3600, {} returns 0.
        co_return 0;
    } else {
        auto seconds = parsed.value().GetInt64("timeToNextContest");
        if (seconds.ok()) {
            co_return seconds.value();
        }
        error = seconds.error();
    }
    // Unparsable text, a non-object and an unreadable number all arrive here with error set; the
    // valid answers have returned above.
    BaaSMPLog::Log().LogError(std::string(kContestNextKey) + " error: Deserialize results - " + error);
    co_return 0;
}

} // namespace online
