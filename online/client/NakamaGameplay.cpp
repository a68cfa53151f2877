/*
 * Sends remote procedure calls and leaderboard requests through the server's client and answers
 * each with a result record. An operation has a callback form, which starts the coroutine of the
 * same name and gives its task and the callback to BaaSUtil::TaskToAction. The coroutines share
 * one course: check the server status and obtain the auth info, refuse an empty id, then wrap the
 * request in a closure that NakamaServerUtil::CallApiFuncForResultInfo gets together with a fresh
 * record. Where the reply carries data, the closure writes it into that shared record. A failing
 * check ends the call before the client is fetched.
 */
#include "online/client/NakamaGameplay.h"

#include "online/client/NakamaLeaderboardRecord.h"
#include "online/client/NakamaLeaderboardRecordDeleteInfo.h"
#include "online/client/NakamaLeaderboardRecordInfo.h"
#include "online/client/NakamaLeaderboardRecordListInfo.h"
#include "online/client/NakamaRpcInfo.h"
#include "online/client/NakamaServerUtil.h"
#include "runtime/gameserver/Client.h"
#include "runtime/gameserver/Session.h"

namespace online {

namespace {

constexpr const char* kClass = "NakamaGameplay";

// Looks the logger up through the facade at each call instead of keeping a reference. The result
// of BaaSManager::Instance() is dereferenced unchecked, so the manager must exist before anything
// here logs.
online::Logger& NakamaGameplayLog() {
    return BaaSManager::Instance()->Logger();
}

std::string NakamaGameplayAuthText(const std::shared_ptr<NakamaAuthInfo>& authInfo) {
    return authInfo ? authInfo->ToString() : std::string();
}

// Serves log text only; the request itself uses the id list. Absent ids print as nothing, and the
// ids "a" and "b" print as "a, b".
std::string JoinIds(const IServerGameplay::OwnerIds& ids) {
    return ids ? BaaSUtil::ToJoinString(*ids, ", ") : std::string();
}

// A Faulted record with the reason, after a warning line; none when the id is there.
template <class T>
std::shared_ptr<T> CheckId(const std::string& id, const char* reason, const std::string& prefix) {
    // Null means the id may be used, so callers treat a returned pointer as the end of the call.
    // Only emptiness is tested: an id of one space passes.
    if (!id.empty()) {
        return nullptr;
    }
    // The log line carries the caller's prefix and the record does not: an empty RPC id logs
    // "NakamaGameplay->RpcAsync: empty rpc id", while the record is made with "empty rpc id".
    NakamaGameplayLog().LogWarning(prefix + reason);
    return BaaSUtil::MakeResultFault<T>(reason);
}

// A written record counts as returned when it names its board or owner; an empty answer names none.
bool IsReturnedRecord(const gameserver::ApiLeaderboardRecord& record) {
    // Either field is enough: a record with an owner but no leaderboard id still counts. The score
    // plays no part, so a returned score of 0 is not mistaken for an empty answer.
    return !record.leaderboard_id.empty() || !record.owner_id.empty();
}

} // namespace

NakamaGameplay::NakamaGameplay(NakamaServer& server) : server_(server) {
    // A null client is logged here but does not stop construction. Each request fetches
    // server_.Client() again, so it uses the client the server has at that moment. The server is
    // held by reference and must outlive this object.
    if (!server_.Client()) {
        NakamaGameplayLog().LogError("NakamaGameplay->Constructor: client is null");
    }
}

void NakamaGameplay::Rpc(const std::string& rpcId, const std::optional<std::string>& payload,
                         RpcAction endAction, std::shared_ptr<IServerAuthInfo> authInfo) {
    NakamaGameplayLog().LogVerbose("NakamaGameplay->Rpc: start");
    // RpcAsync takes its strings by value, so the coroutine owns copies and does not depend on the
    // caller's rpcId and payload, which may be gone before the reply arrives.
    auto task = RpcAsync(rpcId, payload, std::move(authInfo));
    BaaSUtil::TaskToAction<std::shared_ptr<IServerRpcInfo>>(task, std::move(endAction));
}

async::Task<std::shared_ptr<IServerRpcInfo>>
NakamaGameplay::RpcAsync(std::string rpcId, std::optional<std::string> payload,
                         std::shared_ptr<IServerAuthInfo> authInfo) {
    std::shared_ptr<NakamaAuthInfo> nakamaAuthInfo;
    // The code below dereferences nakamaAuthInfo without a check, so it relies on CheckStatus
    // either returning a fault or setting it. This runs before the id check: when both would fail,
    // the caller gets the status fault.
    if (auto fault = NakamaServerUtil::CheckStatus<NakamaRpcInfo>(server_, "NakamaGameplay->RpcAsync",
                                                                  authInfo, nakamaAuthInfo)) {
        co_return fault;
    }
    if (auto fault = CheckId<NakamaRpcInfo>(rpcId, "empty rpc id", "NakamaGameplay->RpcAsync: ")) {
        co_return fault;
    }
    // An absent payload and an empty one become the same text here, so the request does not tell
    // them apart.
    const std::string text = payload.value_or(std::string());
    NakamaGameplayLog().LogVerbose(base::Format("{0}->{1}: start, rpc id: {2}, payload: {3}, auth info: {4}", kClass,
                                  "RpcAsync", rpcId, text, NakamaGameplayAuthText(nakamaAuthInfo)));
    auto info = std::make_shared<NakamaRpcInfo>();
    // The closure copies this shared pointer, so the client object stays alive for the whole
    // request even if the server lets go of its own reference meanwhile.
    std::shared_ptr<gameserver::Client> client = server_.Client();
    // A coroutine lambda keeps its captures in the closure object, not in the coroutine frame. The
    // named local holds that object until the co_await below has finished; a closure destroyed
    // while the request was suspended would leave client, session and info dangling when it
    // resumed.
    std::function<async::Task<void>()> call = [client, session = nakamaAuthInfo->Session(), info, rpcId,
                                               text]() -> async::Task<void> {
        gameserver::ApiRpc reply = co_await client->RpcAsync(session, rpcId, text);
        info->set_ApiRpc(std::move(reply));
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaRpcInfo>(info, call);
    BaaSUtil::LogResultInfo("NakamaGameplay->RpcAsync: end, rpc id: " + rpcId + ", result info:", info.get());
    co_return info;
}

void NakamaGameplay::WriteLeaderboardRecord(const std::string& leaderboardId, std::int64_t score,
                                            const std::optional<std::string>& metadata,
                                            RecordAction endAction,
                                            std::shared_ptr<IServerAuthInfo> authInfo) {
    NakamaGameplayLog().LogVerbose("NakamaGameplay->WriteLeaderboardRecord: start");
    // A failed status check or an empty id comes out of this task as a fault record and not as an
    // exception, so the callback form needs no checks of its own.
    auto task = WriteLeaderboardRecordAsync(leaderboardId, score, metadata, std::move(authInfo));
    BaaSUtil::TaskToAction<std::shared_ptr<IServerLeaderboardRecordInfo>>(task, std::move(endAction));
}

async::Task<std::shared_ptr<IServerLeaderboardRecordInfo>>
NakamaGameplay::WriteLeaderboardRecordAsync(std::string leaderboardId, std::int64_t score,
                                            std::optional<std::string> metadata,
                                            std::shared_ptr<IServerAuthInfo> authInfo) {
    std::shared_ptr<NakamaAuthInfo> nakamaAuthInfo;
    if (auto fault = NakamaServerUtil::CheckStatus<NakamaLeaderboardRecordInfo>(
            server_, "WriteLeaderboardRecordAsync", authInfo, nakamaAuthInfo)) {
        co_return fault;
    }
    if (auto fault = CheckId<NakamaLeaderboardRecordInfo>(leaderboardId, "empty leaderboard id",
                                                          "NakamaGameplay->WriteLeaderboardRecordAsync: ")) {
        co_return fault;
    }
    NakamaGameplayLog().LogVerbose(base::Format("{0}->{1}: start, leaderboard id: {2}, score: {3}, auth info: {4}", kClass,
                                  "WriteLeaderboardRecordAsync", leaderboardId, score,
                                  NakamaGameplayAuthText(nakamaAuthInfo)));
    auto info = std::make_shared<NakamaLeaderboardRecordInfo>();
    std::shared_ptr<gameserver::Client> client = server_.Client();
    std::function<async::Task<void>()> call = [client, session = nakamaAuthInfo->Session(), info,
                                               leaderboardId, score, metadata]() -> async::Task<void> {
        // The 0 is the subscore, which this interface does not expose. NoOverride leaves it to the
        // board's own configuration how a new score meets the stored one: on a descending board
        // that keeps the best, writing 50 over 80 leaves 80 in place.
        gameserver::ApiLeaderboardRecord written = co_await client->WriteLeaderboardRecordAsync(
            session, leaderboardId, score, 0, metadata, gameserver::ApiOperator::NoOverride);
        // An answer that names neither board nor owner is not turned into a fault here; info just
        // gets no record. Callers must therefore be ready for a result without one even when the
        // request went through.
        if (IsReturnedRecord(written)) {
            auto record = std::make_shared<NakamaLeaderboardRecord>();
            record->set_ApiObject(std::move(written));
            info->set_Record(std::move(record));
        }
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaLeaderboardRecordInfo>(info, call);
    BaaSUtil::LogResultInfo(base::Format("{0}->{1}: end, leaderboard id: {2}, score: {3}, result info:",
                                         kClass, "WriteLeaderboardRecordAsync", leaderboardId, score),
                            info.get());
    co_return info;
}

void NakamaGameplay::ListLeaderboardRecords(const std::string& leaderboardId, RecordListAction endAction,
                                            const OwnerIds& ownerIds, int limit,
                                            const std::optional<std::string>& cursor,
                                            std::shared_ptr<IServerAuthInfo> authInfo) {
    NakamaGameplayLog().LogVerbose("NakamaGameplay->ListLeaderboardRecords: start");
    auto task = ListLeaderboardRecordsAsync(leaderboardId, ownerIds, limit, cursor, std::move(authInfo));
    BaaSUtil::TaskToAction<std::shared_ptr<IServerLeaderboardRecordListInfo>>(task, std::move(endAction));
}

async::Task<std::shared_ptr<IServerLeaderboardRecordListInfo>>
NakamaGameplay::ListLeaderboardRecordsAsync(std::string leaderboardId, OwnerIds ownerIds, int limit,
                                            std::optional<std::string> cursor,
                                            std::shared_ptr<IServerAuthInfo> authInfo) {
    std::shared_ptr<NakamaAuthInfo> nakamaAuthInfo;
    if (auto fault = NakamaServerUtil::CheckStatus<NakamaLeaderboardRecordListInfo>(
            server_, "NakamaGameplay->ListLeaderboardRecordsAsync", authInfo, nakamaAuthInfo)) {
        co_return fault;
    }
    if (auto fault = CheckId<NakamaLeaderboardRecordListInfo>(
            leaderboardId, "empty leaderboard id", "NakamaGameplay->ListLeaderboardRecordsAsync: ")) {
        co_return fault;
    }
    const std::string ids = JoinIds(ownerIds);
    NakamaGameplayLog().LogVerbose(base::Format("{0}->{1}: start, leaderboard id: {2}, owner ids: {3}, auth info: {4}",
                                  kClass, "ListLeaderboardRecordsAsync", leaderboardId, ids,
                                  NakamaGameplayAuthText(nakamaAuthInfo)));
    auto info = std::make_shared<NakamaLeaderboardRecordListInfo>();
    std::shared_ptr<gameserver::Client> client = server_.Client();
    // Absent owner ids and an empty list both reach the client as an empty list. One call fetches
    // one page; to go on, the caller makes another call with the cursor of the page before.
    std::function<async::Task<void>()> call =
        [client, session = nakamaAuthInfo->Session(), info, leaderboardId,
         owners = ownerIds.value_or(std::vector<std::string>()), limit, cursor]() -> async::Task<void> {
        gameserver::ApiLeaderboardRecordList page = co_await client->ListLeaderboardRecordsAsync(
            session, leaderboardId, owners, std::nullopt, limit, cursor);
        info->set_ApiObject(std::move(page));
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaLeaderboardRecordListInfo>(info, call);
    BaaSUtil::LogResultInfo("NakamaGameplay->ListLeaderboardRecordsAsync: end, leaderboard id: " +
                                leaderboardId + ", owner ids: " + ids + ", result info:",
                            info.get());
    co_return info;
}

void NakamaGameplay::ListLeaderboardRecordsAroundOwner(const std::string& leaderboardId,
                                                       const std::string& ownerId, RecordListAction endAction,
                                                       int limit, std::shared_ptr<IServerAuthInfo> authInfo) {
    NakamaGameplayLog().LogVerbose("NakamaGameplay->ListLeaderboardRecordsAroundOwner: start");
    auto task = ListLeaderboardRecordsAroundOwnerAsync(leaderboardId, ownerId, limit, std::move(authInfo));
    BaaSUtil::TaskToAction<std::shared_ptr<IServerLeaderboardRecordListInfo>>(task, std::move(endAction));
}

async::Task<std::shared_ptr<IServerLeaderboardRecordListInfo>>
NakamaGameplay::ListLeaderboardRecordsAroundOwnerAsync(std::string leaderboardId, std::string ownerId,
                                                       int limit, std::shared_ptr<IServerAuthInfo> authInfo) {
    std::shared_ptr<NakamaAuthInfo> nakamaAuthInfo;
    if (auto fault = NakamaServerUtil::CheckStatus<NakamaLeaderboardRecordListInfo>(
            server_, "NakamaGameplay->ListLeaderboardRecordsAroundOwnerAsync", authInfo, nakamaAuthInfo)) {
        co_return fault;
    }
    if (auto fault = CheckId<NakamaLeaderboardRecordListInfo>(
            leaderboardId, "empty leaderboard id",
            "NakamaGameplay->ListLeaderboardRecordsAroundOwnerAsync: ")) {
        co_return fault;
    }
    NakamaGameplayLog().LogVerbose(base::Format("{0}->{1}: start, leaderboard id: {2}, owner id: {3}, auth info: {4}",
                                  kClass, "ListLeaderboardRecordsAroundOwnerAsync", leaderboardId, ownerId,
                                  NakamaGameplayAuthText(nakamaAuthInfo)));
    auto info = std::make_shared<NakamaLeaderboardRecordListInfo>();
    std::shared_ptr<gameserver::Client> client = server_.Client();
    std::function<async::Task<void>()> call = [client, session = nakamaAuthInfo->Session(), info,
                                               leaderboardId, ownerId, limit]() -> async::Task<void> {
        // Unlike the plain listing, this one takes no cursor: the owner's rank places the window
        // and limit gives its whole size, owner included. The default of 1 asks for a single
        // record, and 5 asks for five in all, not five on each side.
        gameserver::ApiLeaderboardRecordList page = co_await client->ListLeaderboardRecordsAroundOwnerAsync(
            session, leaderboardId, ownerId, std::nullopt, limit);
        info->set_ApiObject(std::move(page));
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaLeaderboardRecordListInfo>(info, call);
    BaaSUtil::LogResultInfo("NakamaGameplay->ListLeaderboardRecordsAroundOwnerAsync: end, leaderboard id: " +
                                leaderboardId + ", owner id: " + ownerId + ", result info:",
                            info.get());
    co_return info;
}

void NakamaGameplay::DeleteLeaderboardRecord(const std::string& leaderboardId, RecordDeleteAction endAction,
                                             std::shared_ptr<IServerAuthInfo> authInfo) {
    NakamaGameplayLog().LogVerbose("NakamaGameplay->DeleteLeaderboardRecord: start");
    auto task = DeleteLeaderboardRecordAsync(leaderboardId, std::move(authInfo));
    BaaSUtil::TaskToAction<std::shared_ptr<IServerLeaderboardRecordDeleteInfo>>(task, std::move(endAction));
}

async::Task<std::shared_ptr<IServerLeaderboardRecordDeleteInfo>>
NakamaGameplay::DeleteLeaderboardRecordAsync(std::string leaderboardId,
                                             std::shared_ptr<IServerAuthInfo> authInfo) {
    std::shared_ptr<NakamaAuthInfo> nakamaAuthInfo;
    if (auto fault = NakamaServerUtil::CheckStatus<NakamaLeaderboardRecordDeleteInfo>(
            server_, "DeleteLeaderboardRecordAsync", authInfo, nakamaAuthInfo)) {
        co_return fault;
    }
    if (auto fault = CheckId<NakamaLeaderboardRecordDeleteInfo>(
            leaderboardId, "empty leaderboard id", "NakamaGameplay->DeleteLeaderboardRecordAsync: ")) {
        co_return fault;
    }
    NakamaGameplayLog().LogVerbose(base::Format("{0}->{1}: start, leaderboard id: {2}, auth info: {3}", kClass,
                                  "DeleteLeaderboardRecordAsync", leaderboardId, NakamaGameplayAuthText(nakamaAuthInfo)));
    auto info = std::make_shared<NakamaLeaderboardRecordDeleteInfo>();
    std::shared_ptr<gameserver::Client> client = server_.Client();
    // No owner id is sent, so the session alone tells the server whose record to delete. The
    // closure does not capture info, because the request returns nothing to store; what the final
    // record says about the outcome comes from CallApiFuncForResultInfo.
    std::function<async::Task<void>()> call = [client, session = nakamaAuthInfo->Session(),
                                               leaderboardId]() -> async::Task<void> {
        co_await client->DeleteLeaderboardRecordAsync(session, leaderboardId);
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaLeaderboardRecordDeleteInfo>(info, call);
    BaaSUtil::LogResultInfo("NakamaGameplay->DeleteLeaderboardRecordAsync: end, leaderboard id: " +
                                leaderboardId + ", result info:",
                            info.get());
    co_return info;
}

} // namespace online
