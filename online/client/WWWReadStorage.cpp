/*
 * Starts one read and keeps its result in a shared slot that the completion fills.
 */
#include "online/client/WWWReadStorage.h"

#include "online/client/BaaSManager.h"
#include "online/client/IServerStorageReadInfo.h"

namespace online {

WWWReadStorage::WWWReadStorage(std::shared_ptr<IServerAuthInfo> authInfo, ServerStorageIds storageIds)
    : readInfo_(std::make_shared<IServerStorage::ReadInfo>()) {
    BaaSManager::Instance()->ReadStorage(
        [slot = readInfo_](IServerStorage::ReadInfo info) { *slot = std::move(info); }, std::move(authInfo),
        std::move(storageIds));
}

WWWReadStorage::~WWWReadStorage() = default;

bool WWWReadStorage::Success() const {
    // An empty slot means that no answer has arrived, which counts as no success.
    return *readInfo_ && (*readInfo_)->Status() == ResultStatus::Completed;
}

} // namespace online
