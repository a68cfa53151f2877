#pragma once
// WriteBufferedStorage: the storage in write-buffer mode. Writes and deletions of the signed-in
// user's objects are answered at once from a local StorageBuffer (two files per user below
// "mw_baas" in the persistent folder) and uploaded in blocks by a pass every uploadInterval seconds
// of unscaled frame time while write access is on; reads and lists merge the buffer with the server.
// The plain storage of the bound server does all server work.
//
// Each upload pass is tied to the buffer and user it started with: when the preferred user changes
// the pass stops, and what it had not finished stays in that user's files for the user's return.
// A block the server refuses for its data (HTTP 400, 403, 404, 409) is split and its entries sent one
// by one, a single refused entry being dropped; every other failure is retried whole.
//
// A process-wide component singleton (one per engine world), bound by NakamaServer::Setup through
// Attach; the server holds the handle Attach answers. Main thread only.

#include "online/client/IBufferedStorage.h"
#include "online/client/IServer.h"
#include "online/client/IServerStorage.h"
#include "online/client/StorageBuffer.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/singleton/MonoSingleton.h"
#include "studio/core/singleton/SingletonHandlers.h"

#include <cstdint>
#include <memory>
#include <string>

namespace online {

// What a buffered storage is attached to and buffers once it runs; a clone of its template starts
// without it.
struct WriteBufferedStorageHeld {
    IServer* targetServer_ = nullptr; // a plain object that outlives its storages (BaaSManager's server)
    IServer::ListenerId authListener_ = 0;
    std::shared_ptr<IServerStorage> storageEntity_;
    std::shared_ptr<StorageBuffer> buffer_;
    std::string bufferUserId_;
    engine::Coroutine bufferUploadCoroutine_;
    bool isBufferUploading_ = false;
    bool isBufferUploadRetryMode_ = false;
    float bufferUploadInterval_ = 0.0f;
    float bufferUploadWaitTime_ = 0.0f;
    std::uint64_t uploadPass_ = 0; // the pass whose end counts; older passes' ends are ignored
    // The buffer's user while its writes are refused (RefuseBufferedWritesUntilSignOut); empty: none.
    std::string refusedUserId_;
    std::uint64_t bufferClears_ = 0; // ClearBuffer calls: a pass begun before one puts nothing back
};

class WriteBufferedStorage : public studio::MonoDefaultSingleton<WriteBufferedStorage>,
                             public studio::IMonoSingletonDestroyHandler,
                             public IServerStorage,
                             public IBufferedStorage,
                             private base::FreshOnCopyFields<WriteBufferedStorageHeld> {
    HF_COMPONENT(WriteBufferedStorage, "online::WriteBufferedStorage")
public:
    enum class UploadResult { Success = 0, Failure = 1, NeedRetry = 2 };
    static constexpr const char* LIST_CURSOR_PREFIX = "buffer_";

    WriteBufferedStorage() = default;
    WriteBufferedStorage(const WriteBufferedStorage&) = default;

    // Binds the singleton to server, with plain (the server's new plain storage) behind the buffer,
    // and answers the storage the server offers from now on: a handle on the singleton that falls
    // back to plain once the singleton is gone. Without an engine world: plain itself.
    static std::shared_ptr<IServerStorage> Attach(IServer& server, std::shared_ptr<IServerStorage> plain);

    IServer* TargetServer() const { return targetServer_; }
    // Binds to server (none: unbinds) with the storage entity behind the buffer, then opens the
    // buffer of the server's preferred user.
    void SetTargetServer(IServer* server, std::shared_ptr<IServerStorage> storageEntity);

    // IMonoSingletonDestroyHandler
    void OnSingletonDestroy() override;
    void OnApplicationPause(bool paused) override;

    // IServerStorage
    bool IsAccessAllowed(ServerStorageAccess storageAccess) const override;
    void EnableStorageAccess(ServerStorageAccess storageAccess) override;
    void DisableStorageAccess(ServerStorageAccess storageAccess) override;
    void Read(std::function<void(ReadInfo)> endAction, AuthInfo authInfo,
              ServerStorageIds storageIds) override;
    async::Task<ReadInfo> ReadAsync(AuthInfo authInfo, ServerStorageIds storageIds) override;
    ReadInfo MakeReadComplete(const ServerStorageDatas& datas) override;
    ListenerId SubscribeWritten(WrittenHandler handler) override;
    void UnsubscribeWritten(ListenerId id) override;
    void Write(std::function<void(WriteInfo)> endAction, AuthInfo authInfo,
               ServerStorageDatas storageDatas) override;
    async::Task<WriteInfo> WriteAsync(AuthInfo authInfo, ServerStorageDatas storageDatas) override;
    WriteInfo MakeWriteComplete(const ServerStorageDatas& datas) override;
    void List(const std::string& collection, int limit, std::function<void(ListInfo)> endAction,
              std::string cursor, std::string userId, AuthInfo authInfo) override;
    async::Task<ListInfo> ListAsync(std::string collection, int limit, std::string cursor, std::string userId,
                                    AuthInfo authInfo) override;
    ListInfo MakeListComplete(ServerStorageDatas datas, std::string cursor) override;
    void Delete(std::function<void(DeleteInfo)> endAction, AuthInfo authInfo,
                ServerStorageIds storageIds) override;
    async::Task<DeleteInfo> DeleteAsync(AuthInfo authInfo, ServerStorageIds storageIds) override;
    DeleteInfo MakeDeleteComplete() override;

    // IBufferedStorage
    void ClearBuffer() override;
    void RefuseBufferedWritesUntilSignOut(const std::string& userId) override;
    void SupersedeBuffered(const ServerStorageDatas& storageDatas) override;
    void ReadWithoutBuffer(std::function<void(ReadInfo)> endAction, AuthInfo authInfo,
                           ServerStorageIds storageIds) override;
    async::Task<ReadInfo> ReadWithoutBufferAsync(AuthInfo authInfo, ServerStorageIds storageIds) override;
    void WriteWithoutBuffer(std::function<void(WriteInfo)> endAction, AuthInfo authInfo,
                            ServerStorageDatas storageDatas) override;
    async::Task<WriteInfo> WriteWithoutBufferAsync(AuthInfo authInfo,
                                                   ServerStorageDatas storageDatas) override;
    void DeleteWithoutBuffer(std::function<void(DeleteInfo)> endAction, AuthInfo authInfo,
                             ServerStorageIds storageIds) override;
    async::Task<DeleteInfo> DeleteWithoutBufferAsync(AuthInfo authInfo, ServerStorageIds storageIds) override;
    void ListWithoutBuffer(const std::string& collection, int limit, std::function<void(ListInfo)> endAction,
                           std::string cursor, std::string userId, AuthInfo authInfo) override;
    async::Task<ListInfo> ListWithoutBufferAsync(std::string collection, int limit, std::string cursor,
                                                 std::string userId, AuthInfo authInfo) override;

    // The open buffer (none when no user is signed in or it failed to open), for the cloud save's
    // checks and tests.
    const std::shared_ptr<StorageBuffer>& Buffer() const { return buffer_; }
    const std::string& BufferUserId() const { return bufferUserId_; }
    bool IsBufferUploading() const override { return isBufferUploading_; }
    bool IsBufferUploadRetryMode() const { return isBufferUploadRetryMode_; }

private:
    class Handle;

    bool IsBufferOpen() const { return buffer_ && buffer_->IsInitialized(); }
    void CheckUser();
    void ResetBuffer(const std::string& userId);
    void CloseBuffer();
    // The user whose objects an id with this user id names, for a call with authInfo: an empty id
    // is the caller's own (the given auth info's user, else the preferred one).
    std::string OwnerOf(const std::string& userId, const AuthInfo& authInfo) const;
    std::string CallerOf(const AuthInfo& authInfo) const;
    void ResetBufferUploadMode(bool retry, bool force = false);
    engine::Routine BufferUploadLoop();
    void StartUploadPass();
    // Without clearOut the outgoing entries stay for the next pass (a pass that failed midway).
    void EndUploadPass(std::uint64_t pass, UploadResult outcome, bool clearOut);

    static async::Task<ReadInfo> ReadBufferedAsync(engine::Ref<WriteBufferedStorage> self, AuthInfo authInfo,
                                                   ServerStorageIds storageIds);
    static async::Task<ListInfo> ListBufferedAsync(engine::Ref<WriteBufferedStorage> self,
                                                   std::string collection, int limit, std::string cursor,
                                                   std::string userId, AuthInfo authInfo);
    static async::Task<UploadResult> UploadBufferAsync(engine::Ref<WriteBufferedStorage> self,
                                                       std::shared_ptr<StorageBuffer> buffer,
                                                       std::string userId);
};

} // namespace online
