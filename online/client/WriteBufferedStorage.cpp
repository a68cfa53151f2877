/*
 * Puts a local write buffer in front of a server's storage. Attach gives the server a Handle that
 * forwards to the singleton while it lives and to the plain storage afterwards. Writes and
 * deletions of the buffer's own user go into buffer_ and are answered at once, while reads and
 * lists combine the buffer with the server's answer. Other users' sessions and the WithoutBuffer
 * calls go straight to storageEntity_. SetTargetServer has to bind a server first: without
 * storageEntity_ the async operations answer a fault. CheckUser keeps the buffer in step with the
 * server's preferred user.
 */
#include "online/client/WriteBufferedStorage.h"
#include "online/client/WriteBufferedStorageLog.h"

#include "online/client/BaaSManager.h"
#include "online/client/BaaSUtil.h"
#include "online/client/BufferSettings.h"
#include "online/client/INakamaResultInfo.h"
#include "online/client/NakamaStorageDeleteInfo.h"
#include "online/client/NakamaStorageListInfo.h"
#include "online/client/NakamaStorageReadInfo.h"
#include "online/client/NakamaStorageWriteId.h"
#include "online/client/NakamaStorageWriteInfo.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/io/Path.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <set>

HF_REGISTER_COMPONENT(online::WriteBufferedStorage)

namespace online {

namespace {

using buffered_storage::BufferedLog;
using buffered_storage::kWriteBufferedStorageClass;

// "buffer_<n>" with a whole number n >= 0: a position in the buffer; empty: position 0.
bool ParseBufferCursor(const std::string& cursor, std::int64_t& position) {
    if (cursor.empty()) {
        position = 0;
        return true;
    }
    const std::string prefix = WriteBufferedStorage::LIST_CURSOR_PREFIX;
    // The size test also refuses the bare prefix, which has no number behind it.
    if (cursor.size() <= prefix.size() || cursor.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const char* begin = cursor.data() + prefix.size();
    const char* end = cursor.data() + cursor.size();
    // The whole rest has to be the number: "buffer_20" gives 20, "buffer_20x" stops before the
    // end, "buffer_-1" parses but fails the sign test, and a number too large for 64 bits sets ec.
    // On false ListBufferedAsync treats the cursor as one of the server's and ignores position.
    auto [ptr, ec] = std::from_chars(begin, end, position);
    return ec == std::errc() && ptr == end && position >= 0;
}

// Answers a task that is finished already and holds a faulted record, so a caller awaits it like
// any other result and finds the reason in its status and message. FaultRecordOf maps the
// interface Info to the concrete record to build.
template <class Info> async::Task<std::shared_ptr<Info>> NotBound(const std::string& operation) {
    BufferedLog().LogError("WriteBufferedStorage->" + operation + ": no server bound");
    using Record = typename detail::FaultRecordOf<Info>::type;
    std::shared_ptr<Info> fault = BaaSUtil::MakeResultFault<Record>("no server bound");
    return async::Task<std::shared_ptr<Info>>::FromResult(fault);
}

// The same finished, faulted task as NotBound, but logged as a warning. The refused operation
// reaches neither the buffer nor the server.
template <class Info> async::Task<std::shared_ptr<Info>> WriteRefused(const std::string& operation) {
    BufferedLog().LogWarning("WriteBufferedStorage->" + operation + ": write is not allowed; not buffered");
    using Record = typename detail::FaultRecordOf<Info>::type;
    std::shared_ptr<Info> fault = BaaSUtil::MakeResultFault<Record>("write is not allowed");
    return async::Task<std::shared_ptr<Info>>::FromResult(fault);
}

} // namespace

// What the server holds as its storage: the singleton while it lives, the plain storage after.
class WriteBufferedStorage::Handle : public IServerStorage, public IBufferedStorage {
public:
    // Both ways are stored from the start, because the handle may outlive the singleton and has to
    // find the plain storage without help.
    Handle(engine::Ref<WriteBufferedStorage> storage, std::shared_ptr<IServerStorage> plain)
        : storage_(storage), plain_(std::move(plain)) {}

    // The plain IServerStorage operations pick their target anew through Target on each call, so a
    // handle the server has kept changes over to the plain storage by itself once the singleton is
    // gone.
    bool IsAccessAllowed(ServerStorageAccess a) const override { return Target().IsAccessAllowed(a); }
    void EnableStorageAccess(ServerStorageAccess a) override { Target().EnableStorageAccess(a); }
    void DisableStorageAccess(ServerStorageAccess a) override { Target().DisableStorageAccess(a); }
    void Read(std::function<void(ReadInfo)> e, AuthInfo a, ServerStorageIds ids) override {
        Target().Read(std::move(e), std::move(a), std::move(ids));
    }
    async::Task<ReadInfo> ReadAsync(AuthInfo a, ServerStorageIds ids) override {
        return Target().ReadAsync(std::move(a), std::move(ids));
    }
    ReadInfo MakeReadComplete(const ServerStorageDatas& d) override { return Target().MakeReadComplete(d); }
    ListenerId SubscribeWritten(WrittenHandler h) override { return Target().SubscribeWritten(std::move(h)); }
    void UnsubscribeWritten(ListenerId id) override { Target().UnsubscribeWritten(id); }
    void Write(std::function<void(WriteInfo)> e, AuthInfo a, ServerStorageDatas d) override {
        Target().Write(std::move(e), std::move(a), std::move(d));
    }
    async::Task<WriteInfo> WriteAsync(AuthInfo a, ServerStorageDatas d) override {
        return Target().WriteAsync(std::move(a), std::move(d));
    }
    WriteInfo MakeWriteComplete(const ServerStorageDatas& d) override {
        return Target().MakeWriteComplete(d);
    }
    void List(const std::string& c, int l, std::function<void(ListInfo)> e, std::string cur, std::string u,
              AuthInfo a) override {
        Target().List(c, l, std::move(e), std::move(cur), std::move(u), std::move(a));
    }
    async::Task<ListInfo> ListAsync(std::string c, int l, std::string cur, std::string u,
                                    AuthInfo a) override {
        return Target().ListAsync(std::move(c), l, std::move(cur), std::move(u), std::move(a));
    }
    ListInfo MakeListComplete(ServerStorageDatas d, std::string cur) override {
        return Target().MakeListComplete(std::move(d), std::move(cur));
    }
    void Delete(std::function<void(DeleteInfo)> e, AuthInfo a, ServerStorageIds ids) override {
        Target().Delete(std::move(e), std::move(a), std::move(ids));
    }
    async::Task<DeleteInfo> DeleteAsync(AuthInfo a, ServerStorageIds ids) override {
        return Target().DeleteAsync(std::move(a), std::move(ids));
    }
    DeleteInfo MakeDeleteComplete() override { return Target().MakeDeleteComplete(); }

    // The calls that concern the buffer alone have no counterpart in the plain storage: without
    // the singleton they do nothing, and IsBufferUploading answers false.
    void ClearBuffer() override {
        if (WriteBufferedStorage* storage = storage_.get()) {
            storage->ClearBuffer();
        }
    }
    bool IsBufferUploading() const override {
        const WriteBufferedStorage* storage = storage_.get();
        return storage != nullptr && storage->IsBufferUploading();
    }
    void RefuseBufferedWritesUntilSignOut(const std::string& userId) override {
        if (WriteBufferedStorage* storage = storage_.get()) {
            storage->RefuseBufferedWritesUntilSignOut(userId);
        }
    }
    void SupersedeBuffered(const ServerStorageDatas& datas) override {
        if (WriteBufferedStorage* storage = storage_.get()) {
            storage->SupersedeBuffered(datas);
        }
    }
    // Without the singleton every operation already goes straight to the server.
    void ReadWithoutBuffer(std::function<void(ReadInfo)> e, AuthInfo a, ServerStorageIds ids) override {
        if (WriteBufferedStorage* storage = storage_.get()) {
            // Returning the void call leaves before the fallback below, so the arguments moved
            // here are not used a second time. The other WithoutBuffer forwards follow the same
            // pattern.
            return storage->ReadWithoutBuffer(std::move(e), std::move(a), std::move(ids));
        }
        plain_->Read(std::move(e), std::move(a), std::move(ids));
    }
    async::Task<ReadInfo> ReadWithoutBufferAsync(AuthInfo a, ServerStorageIds ids) override {
        if (WriteBufferedStorage* storage = storage_.get()) {
            return storage->ReadWithoutBufferAsync(std::move(a), std::move(ids));
        }
        return plain_->ReadAsync(std::move(a), std::move(ids));
    }
    void WriteWithoutBuffer(std::function<void(WriteInfo)> e, AuthInfo a, ServerStorageDatas d) override {
        if (WriteBufferedStorage* storage = storage_.get()) {
            return storage->WriteWithoutBuffer(std::move(e), std::move(a), std::move(d));
        }
        plain_->Write(std::move(e), std::move(a), std::move(d));
    }
    async::Task<WriteInfo> WriteWithoutBufferAsync(AuthInfo a, ServerStorageDatas d) override {
        if (WriteBufferedStorage* storage = storage_.get()) {
            return storage->WriteWithoutBufferAsync(std::move(a), std::move(d));
        }
        return plain_->WriteAsync(std::move(a), std::move(d));
    }
    void DeleteWithoutBuffer(std::function<void(DeleteInfo)> e, AuthInfo a, ServerStorageIds ids) override {
        if (WriteBufferedStorage* storage = storage_.get()) {
            return storage->DeleteWithoutBuffer(std::move(e), std::move(a), std::move(ids));
        }
        plain_->Delete(std::move(e), std::move(a), std::move(ids));
    }
    async::Task<DeleteInfo> DeleteWithoutBufferAsync(AuthInfo a, ServerStorageIds ids) override {
        if (WriteBufferedStorage* storage = storage_.get()) {
            return storage->DeleteWithoutBufferAsync(std::move(a), std::move(ids));
        }
        return plain_->DeleteAsync(std::move(a), std::move(ids));
    }
    void ListWithoutBuffer(const std::string& c, int l, std::function<void(ListInfo)> e, std::string cur,
                           std::string u, AuthInfo a) override {
        if (WriteBufferedStorage* storage = storage_.get()) {
            return storage->ListWithoutBuffer(c, l, std::move(e), std::move(cur), std::move(u), std::move(a));
        }
        plain_->List(c, l, std::move(e), std::move(cur), std::move(u), std::move(a));
    }
    async::Task<ListInfo> ListWithoutBufferAsync(std::string c, int l, std::string cur, std::string u,
                                                 AuthInfo a) override {
        if (WriteBufferedStorage* storage = storage_.get()) {
            return storage->ListWithoutBufferAsync(std::move(c), l, std::move(cur), std::move(u),
                                                   std::move(a));
        }
        return plain_->ListAsync(std::move(c), l, std::move(cur), std::move(u), std::move(a));
    }

private:
    // Looked up per call and not cached, since the singleton may be destroyed between two calls.
    // The reference is meant for the one call it is fetched for. The fallback dereferences plain_
    // without a test, so Attach needs a non-null plain storage.
    IServerStorage& Target() const {
        if (WriteBufferedStorage* storage = storage_.get()) {
            return *storage;
        }
        return *plain_;
    }
    engine::Ref<WriteBufferedStorage> storage_;
    // Shared ownership keeps the plain storage alive for as long as the handle exists, also after
    // the singleton has dropped its own pointer to it.
    std::shared_ptr<IServerStorage> plain_;
};

// Binds the singleton to the server and answers the object the server is to keep as its storage.
// Without an instance the caller gets its plain storage back unchanged, so storage still works,
// only unbuffered.
std::shared_ptr<IServerStorage> WriteBufferedStorage::Attach(IServer& server,
                                                             std::shared_ptr<IServerStorage> plain) {
    WriteBufferedStorage* instance = Instance();
    if (instance == nullptr) {
        BufferedLog().LogError(
            "WriteBufferedStorage->Attach: no instance, storage goes to the server directly");
        return plain;
    }
    // plain is copied here and moved only in the next statement, because both sides need it: the
    // singleton as storageEntity_, the handle as its fallback.
    instance->SetTargetServer(&server, plain);
    return std::make_shared<Handle>(engine::Ref<WriteBufferedStorage>(instance), std::move(plain));
}

// Moves the singleton from one server to another, or to none when server is null. The old
// subscription has to go first, since authListener_ has room for one id and the new one would
// overwrite it. The old server is reached through a raw pointer, so it must still be alive at this
// call.
void WriteBufferedStorage::SetTargetServer(IServer* server, std::shared_ptr<IServerStorage> storageEntity) {
    if (targetServer_ != nullptr) {
        targetServer_->UnsubscribeAuthInfoChanged(authListener_);
        authListener_ = 0;
        storageEntity_.reset();
    }
    targetServer_ = server;
    if (targetServer_ == nullptr) {
        // No server means no user, so the buffer is reset to the empty user id, the same value
        // CheckUser passes when nobody is preferred.
        ResetBuffer({});
        return;
    }
    // The entity is in place before the subscription and before CheckUser, so whatever follows
    // from a user change finds it bound.
    storageEntity_ = std::move(storageEntity);
    // The listener holds a Ref instead of this and tests it on each call, so a change reported
    // after the singleton's end does nothing.
    engine::Ref<WriteBufferedStorage> self(this);
    authListener_ = targetServer_->SubscribeAuthInfoChanged([self] {
        if (WriteBufferedStorage* storage = self.get()) {
            storage->CheckUser();
        }
    });
    // Picks up a user who is signed in already, without waiting for the next change.
    CheckUser();
}

// Closes the buffer while the server and the entity are still set, then unsubscribes and clears
// both pointers. Handles that are still held find the singleton gone and go on with their plain
// storage.
void WriteBufferedStorage::OnSingletonDestroy() {
    CloseBuffer();
    if (targetServer_ != nullptr) {
        targetServer_->UnsubscribeAuthInfoChanged(authListener_);
    }
    authListener_ = 0;
    targetServer_ = nullptr;
    storageEntity_.reset();
}

void WriteBufferedStorage::OnApplicationPause(bool paused) {
    // A paused application can be ended by the system without another callback, so the buffer is
    // flushed now. Resuming needs no counterpart.
    if (paused && buffer_) {
        buffer_->Flush();
    }
}

// The user a call acts for: the one of the given auth info, otherwise the server's preferred one,
// otherwise empty. WriteAsync and DeleteAsync compare the answer with bufferUserId_ to choose
// between buffer and server.
std::string WriteBufferedStorage::CallerOf(const AuthInfo& authInfo) const {
    if (authInfo) {
        return authInfo->UserId();
    }
    if (targetServer_ != nullptr) {
        if (auto preferred = targetServer_->PreferredAuthInfo()) {
            return preferred->UserId();
        }
    }
    return {};
}

// A user id named in the request wins over the session. With a session of user "u1", an id naming
// "u2" belongs to "u2" and is not looked up in the buffer of "u1", while an id without a user
// counts as owned by "u1".
std::string WriteBufferedStorage::OwnerOf(const std::string& userId, const AuthInfo& authInfo) const {
    return userId.empty() ? CallerOf(authInfo) : userId;
}

// Runs at binding and after each reported auth change. Without a server or a preferred auth info
// the id stays empty, and ResetBuffer gets that empty id instead of the previous user's.
void WriteBufferedStorage::CheckUser() {
    std::string userId;
    if (targetServer_ != nullptr) {
        if (auto preferred = targetServer_->PreferredAuthInfo()) {
            userId = preferred->UserId();
        }
    }
    ResetBuffer(userId);
}

bool WriteBufferedStorage::IsAccessAllowed(ServerStorageAccess storageAccess) const {
    // Without an entity no access counts as allowed. Enabling or disabling access in that state is
    // dropped and not caught up when a server is bound later.
    return storageEntity_ && storageEntity_->IsAccessAllowed(storageAccess);
}

void WriteBufferedStorage::EnableStorageAccess(ServerStorageAccess storageAccess) {
    if (storageEntity_) {
        storageEntity_->EnableStorageAccess(storageAccess);
    }
}

void WriteBufferedStorage::DisableStorageAccess(ServerStorageAccess storageAccess) {
    if (storageEntity_) {
        storageEntity_->DisableStorageAccess(storageAccess);
    }
}

WriteBufferedStorage::ListenerId WriteBufferedStorage::SubscribeWritten(WrittenHandler handler) {
    // The listener belongs to the entity and not to this object: after SetTargetServer has
    // switched servers, it stays with the old entity and its id means nothing to the new one.
    // Without an entity the handler is dropped and the answer is 0.
    return storageEntity_ ? storageEntity_->SubscribeWritten(std::move(handler)) : 0;
}

void WriteBufferedStorage::UnsubscribeWritten(ListenerId id) {
    if (storageEntity_) {
        storageEntity_->UnsubscribeWritten(id);
    }
}

// Forwarded to the storage entity; the same records without one.
WriteBufferedStorage::ReadInfo WriteBufferedStorage::MakeReadComplete(const ServerStorageDatas& datas) {
    if (storageEntity_) {
        return storageEntity_->MakeReadComplete(datas);
    }
    auto info = std::make_shared<NakamaStorageReadInfo>();
    info->set_Datas(datas);
    return info;
}
WriteBufferedStorage::WriteInfo WriteBufferedStorage::MakeWriteComplete(const ServerStorageDatas& datas) {
    if (storageEntity_) {
        return storageEntity_->MakeWriteComplete(datas);
    }
    ServerStorageWriteIds ids;
    for (const auto& data : datas) {
        // Null entries are skipped, so the answer can hold fewer ids than objects were passed in.
        if (data) {
            ids.push_back(std::make_shared<NakamaStorageWriteId>(data->Collection(), data->Key()));
        }
    }
    auto info = std::make_shared<NakamaStorageWriteInfo>();
    info->set_Ids(std::move(ids));
    return info;
}
WriteBufferedStorage::ListInfo WriteBufferedStorage::MakeListComplete(ServerStorageDatas datas,
                                                                      std::string cursor) {
    if (storageEntity_) {
        return storageEntity_->MakeListComplete(std::move(datas), std::move(cursor));
    }
    auto info = std::make_shared<NakamaStorageListInfo>();
    info->set_Datas(std::move(datas));
    info->set_Cursor(std::move(cursor));
    return info;
}
WriteBufferedStorage::DeleteInfo WriteBufferedStorage::MakeDeleteComplete() {
    return storageEntity_ ? storageEntity_->MakeDeleteComplete()
                          : std::make_shared<NakamaStorageDeleteInfo>();
}

// The callback forms start the matching async form and let TaskToAction pass its result to
// endAction, so both forms take the same route through buffer and server.
void WriteBufferedStorage::Read(std::function<void(ReadInfo)> endAction, AuthInfo authInfo,
                                ServerStorageIds storageIds) {
    BufferedLog().LogVerbose("WriteBufferedStorage->Read: start");
    BaaSUtil::TaskToAction<ReadInfo>(ReadAsync(std::move(authInfo), std::move(storageIds)),
                                     std::move(endAction));
}

void WriteBufferedStorage::Write(std::function<void(WriteInfo)> endAction, AuthInfo authInfo,
                                 ServerStorageDatas storageDatas) {
    BufferedLog().LogVerbose("WriteBufferedStorage->Write: start");
    BaaSUtil::TaskToAction<WriteInfo>(WriteAsync(std::move(authInfo), std::move(storageDatas)),
                                      std::move(endAction));
}

void WriteBufferedStorage::List(const std::string& collection, int limit,
                                std::function<void(ListInfo)> endAction, std::string cursor,
                                std::string userId, AuthInfo authInfo) {
    BufferedLog().LogVerbose("WriteBufferedStorage->List: start");
    // ListAsync takes the collection by value, so the caller's string need not outlive this call
    // while the task is still waiting for the server.
    BaaSUtil::TaskToAction<ListInfo>(
        ListAsync(collection, limit, std::move(cursor), std::move(userId), std::move(authInfo)),
        std::move(endAction));
}

void WriteBufferedStorage::Delete(std::function<void(DeleteInfo)> endAction, AuthInfo authInfo,
                                  ServerStorageIds storageIds) {
    BufferedLog().LogVerbose("WriteBufferedStorage->Delete: start");
    BaaSUtil::TaskToAction<DeleteInfo>(DeleteAsync(std::move(authInfo), std::move(storageIds)),
                                       std::move(endAction));
}

async::Task<WriteBufferedStorage::ReadInfo> WriteBufferedStorage::ReadAsync(AuthInfo authInfo,
                                                                            ServerStorageIds storageIds) {
    // Tested before the coroutine starts, because ReadBufferedAsync calls the entity without a
    // test of its own.
    if (!storageEntity_) {
        return NotBound<IServerStorageReadInfo>("ReadAsync");
    }
    return ReadBufferedAsync(engine::Ref<WriteBufferedStorage>(this), std::move(authInfo),
                             std::move(storageIds));
}

// Splits the ids between buffer and server and joins both answers. For five ids of the buffer's
// user, of which two are buffered, one is marked as deleted and two are unknown to the buffer,
// cached gets two objects, the deleted one is left out, and one server read asks for the other
// two. The completed answer then holds the two buffered objects and whatever the server found.
async::Task<WriteBufferedStorage::ReadInfo>
WriteBufferedStorage::ReadBufferedAsync(engine::Ref<WriteBufferedStorage> self, AuthInfo authInfo,
                                        ServerStorageIds storageIds) {
    BufferedLog().LogVerbose("WriteBufferedStorage->ReadAsync: start, ids: " +
                             BaaSUtil::ToJoinString(storageIds, ",\n"));
    // The coroutine keeps its own shared pointer, because storageEntity_ can be reset during the
    // await by a server change or the singleton's end. After an await only entity and locals are
    // used, not self; new code below an await should keep to that.
    std::shared_ptr<IServerStorage> entity = self->storageEntity_;
    if (!self->IsBufferOpen()) {
        BufferedLog().LogVerbose(
            "WriteBufferedStorage->ReadAsync: buffer not initialized, read from server directly.");
        ReadInfo direct = co_await entity->ReadAsync(authInfo, storageIds);
        co_return direct;
    }
    ServerStorageDatas cached;
    ServerStorageIds remaining;
    for (const auto& id : storageIds) {
        // With an open buffer, null ids are dropped here: they are neither looked up nor sent to
        // the server.
        if (!id) {
            continue;
        }
        // The buffer answers only for its own user's objects.
        if (self->OwnerOf(id->UserId(), authInfo) != self->bufferUserId_) {
            remaining.push_back(id);
            continue;
        }
        // There are three outcomes. Not found leaves the id to the server. Found with an object is
        // answered from the buffer, whose state is the newer one. Found without an object is a
        // buffered deletion, which must not be asked from the server, since the server may still
        // hold the old object.
        auto [found, data] = self->buffer_->Read(*id);
        if (!found) {
            remaining.push_back(id);
        } else if (data) {
            cached.push_back(data);
        } else {
            BufferedLog().LogVerbose(
                base::Format("{0}->{1}: data be deleted for id: {2}.", kWriteBufferedStorageClass, "ReadAsync", id->ToString()));
        }
    }
    BufferedLog().LogVerbose(
        "WriteBufferedStorage->ReadAsync: cached datas: " + BaaSUtil::ToJoinString(cached, ",\n") + ".");
    ReadInfo answer;
    // With nothing left to ask, the answer needs no round trip. This includes an empty id list and
    // a list of deleted ids only, where it is built from no objects at all.
    if (remaining.empty()) {
        answer = entity->MakeReadComplete(cached);
    } else {
        BufferedLog().LogVerbose("WriteBufferedStorage->ReadAsync: read remaining datas from server: " +
                                 BaaSUtil::ToJoinString(remaining, ",\n"));
        answer = co_await entity->ReadAsync(authInfo, remaining);
        // Buffered objects are added only to a completed answer. A failed or null one goes back as
        // it came, so the caller sees the failure and not a part of the objects that looks
        // complete.
        if (!cached.empty() && answer && answer->Status() == ResultStatus::Completed && answer->Datas()) {
            ServerStorageDatas merged = *answer->Datas();
            // Server objects come first and buffered ones after them, whatever the order of the
            // ids, so a caller has to match objects by id and not by position.
            merged.insert(merged.end(), cached.begin(), cached.end());
            answer = entity->MakeReadComplete(merged);
        }
    }
    BaaSUtil::LogResultInfo("WriteBufferedStorage->ReadAsync: end, read info:", answer.get());
    co_return answer;
}

// Not a coroutine: on the buffer path the work is done before the call returns, and the task is
// already finished. The completed answer then says that the objects were handed to the buffer, not
// that the server has them.
async::Task<WriteBufferedStorage::WriteInfo>
WriteBufferedStorage::WriteAsync(AuthInfo authInfo, ServerStorageDatas storageDatas) {
    BufferedLog().LogVerbose("WriteBufferedStorage->WriteAsync: start, ids: " +
                             BaaSUtil::ToJoinString(storageDatas, ",\n"));
    if (!storageEntity_) {
        return NotBound<IServerStorageWriteInfo>("WriteAsync");
    }
    // The buffer holds its own user's writes only: another user's session writes directly.
    if (!IsBufferOpen() || CallerOf(authInfo) != bufferUserId_) {
        // The session decides here, unlike in ReadBufferedAsync, which goes by the owner of each
        // single id.
        BufferedLog().LogVerbose(
            "WriteBufferedStorage->WriteAsync: buffer not initialized, write to server directly.");
        return storageEntity_->WriteAsync(std::move(authInfo), std::move(storageDatas));
    }
    // Tested only after the check for the buffer's own user, so sessions of other users still
    // write directly while the refusal holds. WriteWithoutBuffer does not look at it either.
    if (!refusedUserId_.empty()) {
        // The account's data is being deleted: a write kept in the buffer would reach the server at
        // the user's next session.
        return WriteRefused<IServerStorageWriteInfo>("WriteAsync");
    }
    // storageDatas is passed on without a move, because the answer below is built from the same
    // list.
    buffer_->Write(storageDatas, true, false);
    ResetBufferUploadMode(false);
    WriteInfo answer = storageEntity_->MakeWriteComplete(storageDatas);
    BaaSUtil::LogResultInfo("WriteBufferedStorage->WriteAsync: end, write in buffer info:", answer.get());
    return async::Task<WriteInfo>::FromResult(answer);
}

// Takes the same gates in the same order as WriteAsync. The ids go into the buffer as deletions,
// which ReadBufferedAsync reads as "found, but no object" and ListBufferedAsync uses to hide the
// server's copy.
async::Task<WriteBufferedStorage::DeleteInfo> WriteBufferedStorage::DeleteAsync(AuthInfo authInfo,
                                                                                ServerStorageIds storageIds) {
    BufferedLog().LogVerbose("WriteBufferedStorage->DeleteAsync: start, ids: " +
                             BaaSUtil::ToJoinString(storageIds, ",\n"));
    if (!storageEntity_) {
        return NotBound<IServerStorageDeleteInfo>("DeleteAsync");
    }
    if (!IsBufferOpen() || CallerOf(authInfo) != bufferUserId_) {
        BufferedLog().LogVerbose(
            "WriteBufferedStorage->DeleteAsync: buffer not initialized, delete from server directly.");
        return storageEntity_->DeleteAsync(std::move(authInfo), std::move(storageIds));
    }
    // A buffered deletion falls under the same refusal as a buffered write.
    if (!refusedUserId_.empty()) {
        return WriteRefused<IServerStorageDeleteInfo>("DeleteAsync");
    }
    buffer_->Delete(storageIds, true, false);
    DeleteInfo answer = storageEntity_->MakeDeleteComplete();
    BaaSUtil::LogResultInfo("WriteBufferedStorage->DeleteAsync: end, delete from buffer info:", answer.get());
    return async::Task<DeleteInfo>::FromResult(answer);
}

async::Task<WriteBufferedStorage::ListInfo> WriteBufferedStorage::ListAsync(std::string collection, int limit,
                                                                            std::string cursor,
                                                                            std::string userId,
                                                                            AuthInfo authInfo) {
    // As in ReadAsync, the binding is settled here because the coroutine relies on a non-null
    // entity.
    if (!storageEntity_) {
        return NotBound<IServerStorageListInfo>("ListAsync");
    }
    return ListBufferedAsync(engine::Ref<WriteBufferedStorage>(this), std::move(collection), limit,
                             std::move(cursor), std::move(userId), std::move(authInfo));
}

// Serves the buffered objects first and fills the rest of the page from the server. While the
// buffer alone fills the page, the answer carries a buffer cursor; once server pages were needed,
// it carries the server's cursor, and a call with that one skips the buffer. A caller has to stop
// at an empty cursor: passed back in, it means position 0 and starts the list again.
async::Task<WriteBufferedStorage::ListInfo>
WriteBufferedStorage::ListBufferedAsync(engine::Ref<WriteBufferedStorage> self, std::string collection,
                                        int limit, std::string cursor, std::string userId,
                                        AuthInfo authInfo) {
    BufferedLog().LogVerbose(base::Format("{0}->{1}: start, collection: {2} ({3}, {4})", kWriteBufferedStorageClass, "ListAsync",
                                          collection, limit, cursor));
    // Held across the awaits for the same reason as in ReadBufferedAsync.
    std::shared_ptr<IServerStorage> entity = self->storageEntity_;
    if (!self->IsBufferOpen()) {
        BufferedLog().LogVerbose(
            "WriteBufferedStorage->ListAsync: buffer not initialized, list from server directly.");
        ListInfo direct = co_await entity->ListAsync(collection, limit, cursor, userId, authInfo);
        co_return direct;
    }
    std::int64_t position = 0;
    if (!ParseBufferCursor(cursor, position)) {
        BufferedLog().LogVerbose(
            "WriteBufferedStorage->ListAsync: no buffer cursor, list from server directly.");
        ListInfo direct = co_await entity->ListAsync(collection, limit, cursor, userId, authInfo);
        co_return direct;
    }
    ServerStorageDatas result;
    StorageBuffer::CollectionView view;
    std::string nextCursor;
    if (self->OwnerOf(userId, authInfo) == self->bufferUserId_) {
        // The view stays in a local for the whole call: its first part supplies this page, and the
        // keys of both parts filter the server's pages further down.
        view = self->buffer_->ReadAll(collection);
        const auto count = static_cast<std::int64_t>(view.first.size());
        // With 25 buffered objects, limit 10 and cursor position 20, end is min(30, 25) = 25, so
        // five objects are taken. A negative limit counts as 0 and takes none.
        const std::int64_t end = std::min<std::int64_t>(position + std::max(limit, 0), count);
        // position counts entries in the view's order. A write or deletion between two calls can
        // shift that order, and the next page then starts at a different object.
        std::int64_t index = 0;
        for (const auto& [key, data] : view.first) {
            if (index >= position && index < end) {
                result.push_back(data);
            }
            ++index;
        }
        // The maximum covers a position past the last entry: with 3 objects and position 7, end is
        // 3, and the cursor stays at 7 instead of moving back.
        nextCursor = std::string(LIST_CURSOR_PREFIX) + std::to_string(std::max(end, position));
    } else {
        // For another owner the view stays empty, so it supplies nothing here and filters nothing
        // below; the position is passed through unchanged.
        nextCursor = std::string(LIST_CURSOR_PREFIX) + std::to_string(position);
    }
    BufferedLog().LogVerbose(
        base::Format("{0}->{1}: read from buffer count: {2}", kWriteBufferedStorageClass, "ListAsync", result.size()));
    // A page that the buffer has filled does not touch the server and keeps its buffer cursor. The
    // same holds for a limit of 0 or less, since the size is never below it.
    if (static_cast<std::int64_t>(result.size()) < limit) {
        // Each call that needs the server starts at the server's first page, as the buffer cursor
        // holds no server position.
        std::string pageCursor;
        while (true) {
            // Only the missing part is requested. With limit 10 and 4 buffered objects the first
            // request asks for 6; if the filter below drops 2 of those, the size is 8 and the next
            // request asks for 2.
            const int remainder = limit - static_cast<int>(result.size());
            ListInfo page = co_await entity->ListAsync(collection, remainder, pageCursor, userId, authInfo);
            if (!page || page->Status() != ResultStatus::Completed || !page->Datas()) {
                // A failed page ends the list with the failure itself. If it still carries
                // objects, those gathered so far are added, which by now can include objects of
                // earlier server pages.
                if (page && page->Datas()) {
                    ServerStorageDatas withBuffered = *page->Datas();
                    withBuffered.insert(withBuffered.end(), result.begin(), result.end());
                    // Only this concrete record lets its objects be replaced; an info of another
                    // type goes back unchanged.
                    if (auto* record = dynamic_cast<NakamaStorageListInfo*>(page.get())) {
                        record->set_Datas(std::move(withBuffered));
                    }
                }
                BaaSUtil::LogResultInfo("WriteBufferedStorage->ListAsync: end, list info:", page.get());
                co_return page;
            }
            for (const auto& data : *page->Datas()) {
                // The buffer's state is newer than the server's: a buffered object is served from
                // the buffer, and a buffered deletion must not reappear. The test uses the whole
                // view and not just this page's slice, so objects served on earlier buffer pages
                // are not repeated from the server.
                if (data && !view.first.contains(data->Key()) && !view.second.contains(data->Key())) {
                    result.push_back(data);
                }
            }
            // Replaces the buffer cursor, so the caller goes on in the server's list. An empty one
            // tells it that the list has ended.
            nextCursor = page->Cursor();
            // A page without objects ends the walk too: a server that kept handing out cursors
            // would otherwise hold it for good.
            if (page->Cursor().empty() || page->Datas()->empty() ||
                static_cast<int>(result.size()) >= limit) {
                break;
            }
            pageCursor = page->Cursor();
        }
    }
    ListInfo answer = entity->MakeListComplete(std::move(result), nextCursor);
    BaaSUtil::LogResultInfo("WriteBufferedStorage->ListAsync: end, list info:", answer.get());
    co_return answer;
}

// The clear is counted even when no buffer is open. With an open one the flush comes after the
// clear, so that it covers the emptied state.
void WriteBufferedStorage::ClearBuffer() {
    ++bufferClears_;
    if (buffer_) {
        buffer_->Clear();
        buffer_->Flush();
    }
}

// Only the user whose buffer is in use can be refused; an empty or different id changes nothing.
// Afterwards WriteAsync and DeleteAsync answer a fault for that user's session, while reads and
// lists still use the buffer.
void WriteBufferedStorage::RefuseBufferedWritesUntilSignOut(const std::string& userId) {
    if (userId.empty() || userId != bufferUserId_) {
        BufferedLog().LogVerbose(
            "WriteBufferedStorage->RefuseBufferedWritesUntilSignOut: no buffer of the user open");
        return;
    }
    refusedUserId_ = userId;
}

// Does nothing without a buffer. The flush follows at once, as in ClearBuffer, and does not wait
// for the next pause.
void WriteBufferedStorage::SupersedeBuffered(const ServerStorageDatas& storageDatas) {
    if (buffer_) {
        buffer_->Supersede(storageDatas);
        buffer_->Flush();
    }
}

void WriteBufferedStorage::ReadWithoutBuffer(std::function<void(ReadInfo)> endAction, AuthInfo authInfo,
                                             ServerStorageIds storageIds) {
    BufferedLog().LogVerbose("WriteBufferedStorage->ReadWithoutBuffer: start");
    BaaSUtil::TaskToAction<ReadInfo>(ReadWithoutBufferAsync(std::move(authInfo), std::move(storageIds)),
                                     std::move(endAction));
}

// Shows the server's state alone: buffered writes and deletions that it does not have yet are
// missing from the answer.
async::Task<WriteBufferedStorage::ReadInfo>
WriteBufferedStorage::ReadWithoutBufferAsync(AuthInfo authInfo, ServerStorageIds storageIds) {
    BufferedLog().LogVerbose("WriteBufferedStorage->ReadWithoutBufferAsync: start");
    if (!storageEntity_) {
        return NotBound<IServerStorageReadInfo>("ReadWithoutBufferAsync");
    }
    return storageEntity_->ReadAsync(std::move(authInfo), std::move(storageIds));
}

void WriteBufferedStorage::WriteWithoutBuffer(std::function<void(WriteInfo)> endAction, AuthInfo authInfo,
                                              ServerStorageDatas storageDatas) {
    BufferedLog().LogVerbose("WriteBufferedStorage->WriteWithoutBuffer: start");
    BaaSUtil::TaskToAction<WriteInfo>(WriteWithoutBufferAsync(std::move(authInfo), std::move(storageDatas)),
                                      std::move(endAction));
}

// Neither buffer_ nor refusedUserId_ is consulted or changed here. A record of the same key in the
// buffer is left alone by this method, and ReadAsync goes on answering from it.
async::Task<WriteBufferedStorage::WriteInfo>
WriteBufferedStorage::WriteWithoutBufferAsync(AuthInfo authInfo, ServerStorageDatas storageDatas) {
    BufferedLog().LogVerbose("WriteBufferedStorage->WriteWithoutBufferAsync: start");
    if (!storageEntity_) {
        return NotBound<IServerStorageWriteInfo>("WriteWithoutBufferAsync");
    }
    return storageEntity_->WriteAsync(std::move(authInfo), std::move(storageDatas));
}

void WriteBufferedStorage::DeleteWithoutBuffer(std::function<void(DeleteInfo)> endAction, AuthInfo authInfo,
                                               ServerStorageIds storageIds) {
    BufferedLog().LogVerbose("WriteBufferedStorage->DeleteWithoutBuffer: start");
    BaaSUtil::TaskToAction<DeleteInfo>(DeleteWithoutBufferAsync(std::move(authInfo), std::move(storageIds)),
                                       std::move(endAction));
}

// Puts no deletion mark into the buffer, so an object buffered under the same id still answers
// ReadAsync after the server has deleted its copy.
async::Task<WriteBufferedStorage::DeleteInfo>
WriteBufferedStorage::DeleteWithoutBufferAsync(AuthInfo authInfo, ServerStorageIds storageIds) {
    BufferedLog().LogVerbose("WriteBufferedStorage->DeleteWithoutBufferAsync: start");
    if (!storageEntity_) {
        return NotBound<IServerStorageDeleteInfo>("DeleteWithoutBufferAsync");
    }
    return storageEntity_->DeleteAsync(std::move(authInfo), std::move(storageIds));
}

void WriteBufferedStorage::ListWithoutBuffer(const std::string& collection, int limit,
                                             std::function<void(ListInfo)> endAction, std::string cursor,
                                             std::string userId, AuthInfo authInfo) {
    BufferedLog().LogVerbose("WriteBufferedStorage->ListWithoutBuffer: start");
    BaaSUtil::TaskToAction<ListInfo>(
        ListWithoutBufferAsync(collection, limit, std::move(cursor), std::move(userId), std::move(authInfo)),
        std::move(endAction));
}

// The cursor is passed on unparsed, so it has to be one the server handed out and not a buffer
// cursor from ListAsync.
async::Task<WriteBufferedStorage::ListInfo>
WriteBufferedStorage::ListWithoutBufferAsync(std::string collection, int limit, std::string cursor,
                                             std::string userId, AuthInfo authInfo) {
    BufferedLog().LogVerbose("WriteBufferedStorage->ListWithoutBufferAsync: start");
    if (!storageEntity_) {
        return NotBound<IServerStorageListInfo>("ListWithoutBufferAsync");
    }
    return storageEntity_->ListAsync(std::move(collection), limit, std::move(cursor), std::move(userId),
                                     std::move(authInfo));
}

} // namespace online
