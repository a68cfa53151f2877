/*
 * Reads, writes, lists and deletes storage objects on the game server through the client library.
 * The four coroutines take one path: status and auth check, access switch, input check, conversion
 * of the input, the library call, conversion of the answer. Refusals and failed library calls come
 * back as faulted records, so callers look at the record. The callback forms only wrap the
 * coroutines, and a write that got as far as the library call ends by telling the subscribed
 * listeners. The listener list is shared as a snapshot that is replaced, not altered.
 */
#include "online/client/NakamaStorage.h"

#include "online/client/BaaSManager.h"
#include "online/client/BaaSUtil.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/NakamaServer.h"
#include "online/client/NakamaServerUtil.h"
#include "online/client/NakamaStorageData.h"
#include "online/client/NakamaStorageDeleteInfo.h"
#include "online/client/NakamaStorageListInfo.h"
#include "online/client/NakamaStorageReadInfo.h"
#include "online/client/NakamaStorageWriteId.h"
#include "online/client/NakamaStorageWriteInfo.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/gameserver/Client.h"
#include "runtime/gameserver/Session.h"

namespace online {

namespace {

constexpr const char* kNakamaStorageClass = "NakamaStorage";

Logger& StorageLog() {
    return BaaSManager::Instance()->Logger();
}

std::string NakamaStorageAuthText(const std::shared_ptr<IServerAuthInfo>& authInfo) {
    return authInfo ? authInfo->ToString() : std::string();
}

// Null entries are skipped, so the result can be shorter than datas, down to empty. The record's
// user id and times are not passed on; the write goes out under the session.
std::vector<gameserver::ApiWriteStorageObject> ToWriteObjects(const ServerStorageDatas& datas) {
    std::vector<gameserver::ApiWriteStorageObject> objects;
    for (const auto& data : datas) {
        if (!data) {
            continue;
        }
        gameserver::ApiWriteStorageObject object;
        object.collection = data->Collection();
        object.key = data->Key();
        object.permission_read = data->PermissionRead();
        object.permission_write = data->PermissionWrite();
        if (!data->Value().empty()) {
            object.value = data->Value();
        }
        // A given version ties the write to the server's copy still having that version. An empty
        // one is not passed on, so the write then has no such check.
        if (!data->Version().empty()) {
            object.version = data->Version();
        }
        objects.push_back(std::move(object));
    }
    return objects;
}

// Every id names its owner: the signed-in user for an empty one.
std::vector<gameserver::ApiReadStorageObjectId> ToReadObjectIds(const ServerStorageIds& ids,
                                                                const std::string& defaultUserId) {
    std::vector<gameserver::ApiReadStorageObjectId> out;
    for (const auto& id : ids) {
        if (!id) {
            continue;
        }
        // With default user "u1" an id {"save", "slot1", ""} goes out as {"save", "slot1", "u1"},
        // while an id naming "u2" keeps "u2". When the auth info has no session the default is
        // itself empty, and so is the owner sent.
        out.push_back({id->Collection(), id->Key(), id->UserId().empty() ? defaultUserId : id->UserId()});
    }
    return out;
}

// Unlike in reads, an id's user id is not passed on: the session alone says whose objects are
// meant. The last field stays unset, so a delete is not tied to a version.
std::vector<gameserver::ApiDeleteStorageObjectId> ToDeleteObjectIds(const ServerStorageIds& ids) {
    std::vector<gameserver::ApiDeleteStorageObjectId> out;
    for (const auto& id : ids) {
        if (id) {
            out.push_back({id->Collection(), id->Key(), std::nullopt});
        }
    }
    return out;
}

// Makes one new record per object, in the server's order. The version kept here is what a caller
// can hand back in a later write to have the server check that nothing changed in between.
ServerStorageDatas ToResultDatas(const std::vector<gameserver::ApiStorageObject>& objects) {
    ServerStorageDatas datas;
    for (const auto& object : objects) {
        auto data = std::make_shared<NakamaStorageData>();
        data->collection = object.collection;
        data->key = object.key;
        data->version = object.version;
        data->value = object.value;
        data->userId = object.user_id;
        data->permissionRead = object.permission_read;
        data->permissionWrite = object.permission_write;
        data->createTime = object.create_time;
        data->updateTime = object.update_time;
        datas.push_back(std::move(data));
    }
    return datas;
}

// The ack's version is the one the object has after the write, so the next conditional write of
// the same key can start from it without another read.
ServerStorageWriteIds ToResultDataIds(const std::vector<gameserver::ApiStorageObjectAck>& acks) {
    ServerStorageWriteIds ids;
    for (const auto& ack : acks) {
        ids.push_back(std::make_shared<NakamaStorageWriteId>(ack.collection, ack.key, ack.version));
    }
    return ids;
}

} // namespace

// The listener list starts as an empty list, not as null, because SubscribeWritten and
// RaiseWritten dereference it unchecked. A missing client is only logged: the operations ask
// server_ for its client on each call. The server is held by reference and must outlive this
// storage.
NakamaStorage::NakamaStorage(NakamaServer& server, ServerStorageAccess storageAccess)
    : server_(server), access_(storageAccess), listeners_(std::make_shared<const Listeners>()) {
    if (!server_.Client()) {
        StorageLog().LogError("NakamaStorage->Constructor: client is null");
    }
}

// All the flags asked for must be set, not just one of them. With access_ at Read, asking for Read
// | Write leaves Read after the mask, which differs from the question, so the answer is false.
bool NakamaStorage::IsAccessAllowed(ServerStorageAccess storageAccess) const {
    return (access_ & storageAccess) == storageAccess;
}

void NakamaStorage::EnableStorageAccess(ServerStorageAccess storageAccess) {
    // Logged before the change, so "current" is the access as it was until now.
    StorageLog().LogInfo(base::Format("{0}->{1}: current: {2}, enable: {3}", kNakamaStorageClass, "EnableStorageAccess",
                                      ServerStorageAccessName(access_),
                                      ServerStorageAccessName(storageAccess)));
    access_ = access_ | storageAccess;
}

// Clears just the given flags: Read | Write without Write leaves Read. Operations look at the
// switch once, before their library call, so a call already on its way is not stopped.
void NakamaStorage::DisableStorageAccess(ServerStorageAccess storageAccess) {
    StorageLog().LogInfo(base::Format("{0}->{1}: current: {2}, disable: {3}", kNakamaStorageClass, "DisableStorageAccess",
                                      ServerStorageAccessName(access_),
                                      ServerStorageAccessName(storageAccess)));
    access_ = access_ & ~storageAccess;
}

namespace {

// The access switch and input checks shared by the four operations: a faulted record, or none.
template <class Record>
std::shared_ptr<Record> CheckAccess(const NakamaStorage& storage, const char* operation,
                                    ServerStorageAccess needed) {
    // Null lets the operation go on, the same convention as CheckStatus, so both fit the "if (auto
    // fault = ...)" form.
    if (storage.IsAccessAllowed(needed)) {
        return nullptr;
    }
    std::string message = base::Format("{0} is not allowed", ServerStorageAccessName(needed));
    StorageLog().LogError(std::string("NakamaStorage->") + operation + ": " + message);
    return BaaSUtil::MakeResultFault<Record>(message);
}

// Makes no decision of its own: the caller has already found the input unusable. It logs a
// warning, where a refused access is logged as an error.
template <class Record>
std::shared_ptr<Record> InputFault(const char* operation, const std::string& message) {
    StorageLog().LogWarning(std::string("NakamaStorage->") + operation + ": " + message);
    return BaaSUtil::MakeResultFault<Record>(message);
}

} // namespace

// The parameters come by value because the coroutine can outlive the caller's arguments, and
// storageIds is needed again for the closing log line. After the await no member is used, so this
// storage is not kept alive the way WriteAsync does it.
async::Task<NakamaStorage::ReadInfo> NakamaStorage::ReadAsync(AuthInfo authInfo,
                                                              ServerStorageIds storageIds) {
    std::shared_ptr<NakamaAuthInfo> nakamaAuthInfo;
    // This check comes first because it also fills nakamaAuthInfo, from the server's preferred
    // auth info when authInfo is null. Once it returns null, nakamaAuthInfo is set, and the code
    // below dereferences it without a further test.
    if (auto fault = NakamaServerUtil::CheckStatus<NakamaStorageReadInfo>(server_, "NakamaStorage->ReadAsync",
                                                                          authInfo, nakamaAuthInfo)) {
        co_return fault;
    }
    if (auto fault = CheckAccess<NakamaStorageReadInfo>(*this, "ReadAsync", ServerStorageAccess::Read)) {
        co_return fault;
    }
    if (storageIds.empty()) {
        co_return InputFault<NakamaStorageReadInfo>("ReadAsync", "empty storage ids");
    }
    StorageLog().LogVerbose(base::Format("{0}->{1}: start, ids: {2}, auth info: {3}", kNakamaStorageClass, "ReadAsync",
                                         BaaSUtil::ToJoinString(storageIds, ",\n"),
                                         NakamaStorageAuthText(nakamaAuthInfo)));
    auto info = std::make_shared<NakamaStorageReadInfo>();
    // Client and session are taken as shared pointers and captured by the lambda, so both live
    // through the call even if the server changes its client meanwhile.
    std::shared_ptr<gameserver::Client> client = server_.Client();
    std::shared_ptr<gameserver::Session> session = nakamaAuthInfo->Session();
    std::string userId = session ? session->UserId() : std::string();
    auto ids = ToReadObjectIds(storageIds, userId);
    // A lambda coroutine reads its captures from the closure object, not from its own frame, so
    // the closure must live until the call ends. CallApiFuncForResultInfo sees to that by holding
    // it as a by-value parameter.
    std::function<async::Task<void>()> call = [client, session, ids, info]() -> async::Task<void> {
        gameserver::ApiStorageObjects objects = co_await client->ReadStorageObjectsAsync(session, ids);
        // Reached only when the library call succeeds. If it throws, the datas stay unset and the
        // wrapper writes the failure into this same record.
        info->set_Datas(ToResultDatas(objects.objects));
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaStorageReadInfo>(info, std::move(call));
    // Runs for both outcomes, since a failed library call does not leave the wrapper as an
    // exception.
    BaaSUtil::LogResultInfo(
        "NakamaStorage->ReadAsync: end, ids: " + BaaSUtil::ToJoinString(storageIds, ",\n") + ", result info:",
        info.get());
    co_return info;
}

// Locking the weak pointer gives null instead of throwing when no shared_ptr owns this storage;
// the owner must then keep it alive until the task ends.
async::Task<NakamaStorage::WriteInfo> NakamaStorage::WriteAsync(AuthInfo authInfo,
                                                                ServerStorageDatas storageDatas) {
    // OnWritten is raised after the call; a later Setup may drop this storage meanwhile.
    std::shared_ptr<NakamaStorage> keepAlive = weak_from_this().lock();
    std::shared_ptr<NakamaAuthInfo> nakamaAuthInfo;
    if (auto fault = NakamaServerUtil::CheckStatus<NakamaStorageWriteInfo>(
            server_, "NakamaStorage->WriteAsync", authInfo, nakamaAuthInfo)) {
        co_return fault;
    }
    if (auto fault = CheckAccess<NakamaStorageWriteInfo>(*this, "WriteAsync", ServerStorageAccess::Write)) {
        co_return fault;
    }
    if (storageDatas.empty()) {
        co_return InputFault<NakamaStorageWriteInfo>("WriteAsync", "empty storage datas");
    }
    StorageLog().LogVerbose(base::Format("{0}->{1}: start, datas: {2}, auth info: {3}", kNakamaStorageClass, "WriteAsync",
                                         BaaSUtil::ToJoinString(storageDatas, ",\n"),
                                         NakamaStorageAuthText(nakamaAuthInfo)));
    auto info = std::make_shared<NakamaStorageWriteInfo>();
    std::shared_ptr<gameserver::Client> client = server_.Client();
    std::shared_ptr<gameserver::Session> session = nakamaAuthInfo->Session();
    auto objects = ToWriteObjects(storageDatas);
    std::function<async::Task<void>()> call = [client, session, objects, info]() -> async::Task<void> {
        gameserver::ApiStorageObjectAcks acks = co_await client->WriteStorageObjectsAsync(session, objects);
        info->set_Ids(ToResultDataIds(acks.acks));
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaStorageWriteInfo>(info, std::move(call));
    BaaSUtil::LogResultInfo("NakamaStorage->WriteAsync: end, datas: " +
                                BaaSUtil::ToJoinString(storageDatas, ",\n") + ", result info:",
                            info.get());
    // Raised for a failed library call too, so listeners must look at the record's status. The
    // early returns above raise nothing. Handlers run before the task completes, so they see the
    // record before the awaiting caller does.
    RaiseWritten(info);
    co_return info;
}

// Fetches one page. The cursor in the result, given back as cursor with the same collection and
// user, asks for the page after it; limit goes to the server as given.
async::Task<NakamaStorage::ListInfo> NakamaStorage::ListAsync(std::string collection, int limit,
                                                              std::string cursor, std::string userId,
                                                              AuthInfo authInfo) {
    std::shared_ptr<NakamaAuthInfo> nakamaAuthInfo;
    if (auto fault = NakamaServerUtil::CheckStatus<NakamaStorageListInfo>(server_, "NakamaStorage->ListAsync",
                                                                          authInfo, nakamaAuthInfo)) {
        co_return fault;
    }
    if (auto fault = CheckAccess<NakamaStorageListInfo>(*this, "ListAsync", ServerStorageAccess::Read)) {
        co_return fault;
    }
    if (collection.empty()) {
        co_return InputFault<NakamaStorageListInfo>("ListAsync", "empty collection name: " + collection);
    }
    StorageLog().LogVerbose(
        base::Format("{0}->{1}: start, collection: {2} ({3}, {4}) for user: {5}, auth info: {6}", kNakamaStorageClass,
                     "ListAsync", collection, limit, cursor, engine::SystemInfo::MaskSecret(userId),
                     NakamaStorageAuthText(nakamaAuthInfo)));
    std::shared_ptr<gameserver::Session> session = nakamaAuthInfo->Session();
    // One's own objects are listed by the session's own user id: the server reads an empty one as
    // every user's public objects.
    if (userId.empty() && session) {
        // The start line above has already logged the caller's own, possibly empty, user id; from
        // here on the call and the end line use the filled one.
        userId = session->UserId();
    }
    auto info = std::make_shared<NakamaStorageListInfo>();
    std::shared_ptr<gameserver::Client> client = server_.Client();
    std::optional<std::string> pageCursor;
    // An empty cursor becomes none, which asks for the first page.
    if (!cursor.empty()) {
        pageCursor = cursor;
    }
    std::function<async::Task<void>()> call = [client, session, collection, userId, limit, pageCursor,
                                               info]() -> async::Task<void> {
        gameserver::ApiStorageObjectList page =
            co_await client->ListUsersStorageObjectsAsync(session, collection, userId, limit, pageCursor);
        info->set_Cursor(page.cursor);
        info->set_Datas(ToResultDatas(page.objects));
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaStorageListInfo>(info, std::move(call));
    BaaSUtil::LogResultInfo(
        base::Format("{0}->{1}: end, collection: {2} ({3}, {4}) for user: {5}, result info", kNakamaStorageClass,
                     "ListAsync", collection, limit, cursor, engine::SystemInfo::MaskSecret(userId)),
        info.get());
    co_return info;
}

// Deleting needs Write access; there is no separate switch for it here.
async::Task<NakamaStorage::DeleteInfo> NakamaStorage::DeleteAsync(AuthInfo authInfo,
                                                                  ServerStorageIds storageIds) {
    std::shared_ptr<NakamaAuthInfo> nakamaAuthInfo;
    if (auto fault = NakamaServerUtil::CheckStatus<NakamaStorageDeleteInfo>(
            server_, "NakamaStorage->DeleteAsync", authInfo, nakamaAuthInfo)) {
        co_return fault;
    }
    if (auto fault = CheckAccess<NakamaStorageDeleteInfo>(*this, "DeleteAsync", ServerStorageAccess::Write)) {
        co_return fault;
    }
    if (storageIds.empty()) {
        co_return InputFault<NakamaStorageDeleteInfo>("DeleteAsync", "empty storage ids");
    }
    StorageLog().LogVerbose(base::Format("{0}->{1}: start, ids: {2}, auth info: {3}", kNakamaStorageClass, "DeleteAsync",
                                         BaaSUtil::ToJoinString(storageIds, ",\n"),
                                         NakamaStorageAuthText(nakamaAuthInfo)));
    auto info = std::make_shared<NakamaStorageDeleteInfo>();
    std::shared_ptr<gameserver::Client> client = server_.Client();
    std::shared_ptr<gameserver::Session> session = nakamaAuthInfo->Session();
    auto ids = ToDeleteObjectIds(storageIds);
    // The call has no answer to convert, so the record is not captured. It changes only if the
    // wrapper writes a failure into it.
    std::function<async::Task<void>()> call = [client, session, ids]() -> async::Task<void> {
        co_await client->DeleteStorageObjectsAsync(session, ids);
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaStorageDeleteInfo>(info, std::move(call));
    BaaSUtil::LogResultInfo("NakamaStorage->DeleteAsync: end, ids: " +
                                BaaSUtil::ToJoinString(storageIds, ",\n") + ", result info:",
                            info.get());
    co_return info;
}

// The checks all sit in ReadAsync, so the callback form refuses on the same terms as the awaited
// one; the same holds for the three forms below.
void NakamaStorage::Read(std::function<void(ReadInfo)> endAction, AuthInfo authInfo,
                         ServerStorageIds storageIds) {
    StorageLog().LogVerbose("NakamaStorage->Read: start");
    BaaSUtil::TaskToAction<ReadInfo>(ReadAsync(std::move(authInfo), std::move(storageIds)),
                                     std::move(endAction));
}

void NakamaStorage::Write(std::function<void(WriteInfo)> endAction, AuthInfo authInfo,
                          ServerStorageDatas storageDatas) {
    StorageLog().LogVerbose("NakamaStorage->Write: start");
    BaaSUtil::TaskToAction<WriteInfo>(WriteAsync(std::move(authInfo), std::move(storageDatas)),
                                      std::move(endAction));
}

// The collection is copied into ListAsync's own parameter, so the caller's string need only last
// for this call.
void NakamaStorage::List(const std::string& collection, int limit, std::function<void(ListInfo)> endAction,
                         std::string cursor, std::string userId, AuthInfo authInfo) {
    StorageLog().LogVerbose("NakamaStorage->List: start");
    BaaSUtil::TaskToAction<ListInfo>(
        ListAsync(collection, limit, std::move(cursor), std::move(userId), std::move(authInfo)),
        std::move(endAction));
}

void NakamaStorage::Delete(std::function<void(DeleteInfo)> endAction, AuthInfo authInfo,
                           ServerStorageIds storageIds) {
    StorageLog().LogVerbose("NakamaStorage->Delete: start");
    BaaSUtil::TaskToAction<DeleteInfo>(DeleteAsync(std::move(authInfo), std::move(storageIds)),
                                       std::move(endAction));
}

// Builds the record from datas already at hand: no client, auth info or access switch is involved,
// here or in the three methods below.
NakamaStorage::ReadInfo NakamaStorage::MakeReadComplete(const ServerStorageDatas& datas) {
    auto info = std::make_shared<NakamaStorageReadInfo>();
    info->set_Datas(datas);
    return info;
}

// Null entries are skipped as in ToWriteObjects, so the ids match what a real write would have
// sent. They are made without a version, since no server ack has given one.
NakamaStorage::WriteInfo NakamaStorage::MakeWriteComplete(const ServerStorageDatas& datas) {
    auto info = std::make_shared<NakamaStorageWriteInfo>();
    ServerStorageWriteIds ids;
    for (const auto& data : datas) {
        if (data) {
            ids.push_back(std::make_shared<NakamaStorageWriteId>(data->Collection(), data->Key()));
        }
    }
    info->set_Ids(std::move(ids));
    return info;
}

NakamaStorage::ListInfo NakamaStorage::MakeListComplete(ServerStorageDatas datas, std::string cursor) {
    auto info = std::make_shared<NakamaStorageListInfo>();
    info->set_Datas(std::move(datas));
    info->set_Cursor(std::move(cursor));
    return info;
}

// An untouched record stands for success, the same state DeleteAsync returns when its library call
// does not fail.
NakamaStorage::DeleteInfo NakamaStorage::MakeDeleteComplete() {
    return std::make_shared<NakamaStorageDeleteInfo>();
}

// Adds to a copy and then swaps the pointer, because a raise may be walking the current list
// without the lock. The id is drawn under the lock, so two threads subscribing at once get
// different ones.
NakamaStorage::ListenerId NakamaStorage::SubscribeWritten(WrittenHandler handler) {
    std::lock_guard lock(listenersMutex_);
    auto next = std::make_shared<Listeners>(*listeners_);
    ListenerId id = nextListenerId_++;
    next->emplace_back(id, std::move(handler));
    listeners_ = std::move(next);
    return id;
}

// An unknown id changes nothing. A raise that took its snapshot before the swap can still call the
// removed handler afterwards, so whatever the handler uses must outlive such a raise.
void NakamaStorage::UnsubscribeWritten(ListenerId id) {
    std::lock_guard lock(listenersMutex_);
    auto next = std::make_shared<Listeners>();
    for (const auto& entry : *listeners_) {
        if (entry.first != id) {
            next->push_back(entry);
        }
    }
    listeners_ = std::move(next);
}

// The lock covers only the copying of the pointer. Handlers run outside it, so one may subscribe
// or unsubscribe from within; the change counts from the next raise, as this one keeps to its
// snapshot.
void NakamaStorage::RaiseWritten(const WriteInfo& info) {
    std::shared_ptr<const Listeners> listeners;
    {
        std::lock_guard lock(listenersMutex_);
        listeners = listeners_;
    }
    for (const auto& entry : *listeners) {
        // SubscribeWritten accepts an empty handler and gives it an id as well, so it is passed
        // over here.
        if (entry.second) {
            entry.second(info);
        }
    }
}

} // namespace online
