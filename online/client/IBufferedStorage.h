#pragma once
// IBufferedStorage: what a storage with a local write buffer adds to IServerStorage: emptying the
// buffer, and the operations that bypass it and go straight to the server.

#include "online/client/IServerStorage.h"

namespace online {

class IBufferedStorage {
public:
    virtual ~IBufferedStorage() = default;

    // Empties the current user's buffer files and index (the cloud save before it quits).
    virtual void ClearBuffer() = 0;
    // A pass of the buffer to the server is on its way.
    virtual bool IsBufferUploading() const = 0;
    // From now until the session of userId ends (a sign-out or another user), that user's writes and
    // deletions are refused, not buffered: the account's data is being deleted. Without an open
    // buffer of that user nothing is buffered for it anyway and nothing changes.
    virtual void RefuseBufferedWritesUntilSignOut(const std::string& userId) = 0;
    // The objects replace what the buffer holds for their keys (see StorageBuffer::Supersede).
    virtual void SupersedeBuffered(const ServerStorageDatas& storageDatas) = 0;

    virtual void ReadWithoutBuffer(std::function<void(IServerStorage::ReadInfo)> endAction,
                                   IServerStorage::AuthInfo authInfo, ServerStorageIds storageIds) = 0;
    virtual async::Task<IServerStorage::ReadInfo> ReadWithoutBufferAsync(IServerStorage::AuthInfo authInfo,
                                                                         ServerStorageIds storageIds) = 0;
    virtual void WriteWithoutBuffer(std::function<void(IServerStorage::WriteInfo)> endAction,
                                    IServerStorage::AuthInfo authInfo, ServerStorageDatas storageDatas) = 0;
    virtual async::Task<IServerStorage::WriteInfo>
    WriteWithoutBufferAsync(IServerStorage::AuthInfo authInfo, ServerStorageDatas storageDatas) = 0;
    virtual void DeleteWithoutBuffer(std::function<void(IServerStorage::DeleteInfo)> endAction,
                                     IServerStorage::AuthInfo authInfo, ServerStorageIds storageIds) = 0;
    virtual async::Task<IServerStorage::DeleteInfo>
    DeleteWithoutBufferAsync(IServerStorage::AuthInfo authInfo, ServerStorageIds storageIds) = 0;
    virtual void ListWithoutBuffer(const std::string& collection, int limit,
                                   std::function<void(IServerStorage::ListInfo)> endAction,
                                   std::string cursor, std::string userId,
                                   IServerStorage::AuthInfo authInfo) = 0;
    virtual async::Task<IServerStorage::ListInfo>
    ListWithoutBufferAsync(std::string collection, int limit, std::string cursor, std::string userId,
                           IServerStorage::AuthInfo authInfo) = 0;
};

} // namespace online
