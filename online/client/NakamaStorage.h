#pragma once
// NakamaStorage: the plain storage of one NakamaServer: reads, writes, lists and deletes storage
// objects on the game server through the library, each call guarded by the server's status check
// and the access switch, every outcome a result record, and OnWritten raised after each write
// that reached the server. Made by the server's Setup with the access the host asked for; the
// write-buffered storage puts its buffer in front of it. Main thread only, except subscribing.

#include "online/client/IServerStorage.h"
#include "online/client/ServerStorageAccess.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace online {

class NakamaServer;

class NakamaStorage : public IServerStorage, public std::enable_shared_from_this<NakamaStorage> {
public:
    NakamaStorage(NakamaServer& server, ServerStorageAccess storageAccess);

    bool IsAccessAllowed(ServerStorageAccess storageAccess) const override;
    void EnableStorageAccess(ServerStorageAccess storageAccess) override;
    void DisableStorageAccess(ServerStorageAccess storageAccess) override;
    ServerStorageAccess StorageAccess() const { return access_; }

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

private:
    void RaiseWritten(const WriteInfo& info);

    NakamaServer& server_;
    ServerStorageAccess access_;

    using Listeners = std::vector<std::pair<ListenerId, WrittenHandler>>;
    mutable std::mutex listenersMutex_; // guards listeners_ and nextListenerId_
    std::shared_ptr<const Listeners> listeners_;
    ListenerId nextListenerId_ = 1;
};

} // namespace online
