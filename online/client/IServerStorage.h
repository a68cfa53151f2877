#pragma once
// IServerStorage: storage objects on the game server under an access switch: the plain storage
// (NakamaStorage), or the write-buffered one in front of it. Made by NakamaServer::Setup; the facade
// forwards to it. Every operation answers a result record, never a failure; the callback forms
// hand it to endAction on the main thread. An empty user id in an id means the signed-in user.

#include "online/client/IServerAuthInfo.h"
#include "online/client/IServerStorageData.h"
#include "online/client/IServerStorageDeleteInfo.h"
#include "online/client/IServerStorageId.h"
#include "online/client/IServerStorageListInfo.h"
#include "online/client/IServerStorageReadInfo.h"
#include "online/client/IServerStorageWriteInfo.h"
#include "online/client/ServerStorageAccess.h"
#include "runtime/async/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace online {

class IServerStorage {
public:
    using AuthInfo = std::shared_ptr<IServerAuthInfo>;
    using ReadInfo = std::shared_ptr<IServerStorageReadInfo>;
    using WriteInfo = std::shared_ptr<IServerStorageWriteInfo>;
    using ListInfo = std::shared_ptr<IServerStorageListInfo>;
    using DeleteInfo = std::shared_ptr<IServerStorageDeleteInfo>;
    using WrittenHandler = std::function<void(const WriteInfo&)>;
    using ListenerId = std::uint64_t;

    virtual ~IServerStorage() = default;

    // True when every flag of storageAccess is switched on (None always is).
    virtual bool IsAccessAllowed(ServerStorageAccess storageAccess) const = 0;
    virtual void EnableStorageAccess(ServerStorageAccess storageAccess) = 0;
    virtual void DisableStorageAccess(ServerStorageAccess storageAccess) = 0;

    virtual void Read(std::function<void(ReadInfo)> endAction, AuthInfo authInfo,
                      ServerStorageIds storageIds) = 0;
    virtual async::Task<ReadInfo> ReadAsync(AuthInfo authInfo, ServerStorageIds storageIds) = 0;
    virtual ReadInfo MakeReadComplete(const ServerStorageDatas& datas) = 0;

    // Raised after each write that reached the server (accepted or not), on the main thread.
    // Safe to subscribe and unsubscribe from any thread.
    virtual ListenerId SubscribeWritten(WrittenHandler handler) = 0;
    virtual void UnsubscribeWritten(ListenerId id) = 0;

    virtual void Write(std::function<void(WriteInfo)> endAction, AuthInfo authInfo,
                       ServerStorageDatas storageDatas) = 0;
    virtual async::Task<WriteInfo> WriteAsync(AuthInfo authInfo, ServerStorageDatas storageDatas) = 0;
    virtual WriteInfo MakeWriteComplete(const ServerStorageDatas& datas) = 0;

    // An empty cursor starts at the first page; an empty userId lists the signed-in user's objects.
    virtual void List(const std::string& collection, int limit, std::function<void(ListInfo)> endAction,
                      std::string cursor, std::string userId, AuthInfo authInfo) = 0;
    virtual async::Task<ListInfo> ListAsync(std::string collection, int limit, std::string cursor,
                                            std::string userId, AuthInfo authInfo) = 0;
    virtual ListInfo MakeListComplete(ServerStorageDatas datas, std::string cursor) = 0;

    virtual void Delete(std::function<void(DeleteInfo)> endAction, AuthInfo authInfo,
                        ServerStorageIds storageIds) = 0;
    virtual async::Task<DeleteInfo> DeleteAsync(AuthInfo authInfo, ServerStorageIds storageIds) = 0;
    virtual DeleteInfo MakeDeleteComplete() = 0;
};

} // namespace online
