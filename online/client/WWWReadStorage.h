#pragma once
// WWWReadStorage: a wait object over one storage read, for frame-stepped routines. The constructor
// starts the read through BaaSManager (a null auth info: the preferred one); a routine yields the
// object and resumes in the first frame after readInfo arrived. One object serves one read; whoever
// yields it owns it (by shared pointer). Main thread only.

#include "online/client/IServerStorage.h"
#include "online/client/IServerStorageId.h"
#include "runtime/engine/routines/YieldValue.h"

#include <memory>

namespace online {

class IServerAuthInfo;

class WWWReadStorage : public engine::CustomYieldInstruction {
public:
    WWWReadStorage(std::shared_ptr<IServerAuthInfo> authInfo, ServerStorageIds storageIds);
    ~WWWReadStorage() override;

    bool keepWaiting() override {
        return !*readInfo_;
    }
    bool Success() const;
    const IServerStorage::ReadInfo& readInfo() const {
        return *readInfo_;
    }
    void set_readInfo(IServerStorage::ReadInfo info) {
        *readInfo_ = std::move(info);
    }

private:
    // Shared with the read's completion, which may outlive this object.
    std::shared_ptr<IServerStorage::ReadInfo> readInfo_;
};

} // namespace online
