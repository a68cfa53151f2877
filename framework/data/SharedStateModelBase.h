#pragma once
// The injected part shared by every shared-state model: the database, the sync signal it listens
// to, and the post-construction Init the injector runs once. Concrete models derive from
// SharedStateModel<T>; the injection context creates one per record type and shares it.

#include "framework/data/IGameDB.h"
#include "framework/data/SyncSharedStateSignal.h"
#include "runtime/inject/Injectable.h"

#include <memory>
#include <string>

namespace fw {

class SharedStateModelBase {
    HF_INJECTABLE(SharedStateModelBase);

public:
    HF_INJECT(std::shared_ptr<IGameDB>, _gameDB);
    HF_INJECT(std::shared_ptr<SyncSharedStateSignal>, syncSharedStateSignal);

    SharedStateModelBase() = default;
    SharedStateModelBase(const SharedStateModelBase&) = delete;
    SharedStateModelBase& operator=(const SharedStateModelBase&) = delete;
    virtual ~SharedStateModelBase();

    // Registers the table, loads it, validates and subscribes to the sync signal.
    virtual void Init() = 0;
    HF_POST_CONSTRUCT(Init);

    const std::string& Tag() const { return _class; }

protected:
    std::string _class;
    // false: the load log lists every record; true: only the count.
    bool _shortLoadLog = false;
    inject::ListenerId syncListener_ = 0;
};

} // namespace fw
