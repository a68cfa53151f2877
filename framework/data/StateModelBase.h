#pragma once
// The injected part shared by every state model: the database and the sync signal it listens to,
// and the post-construction Init the injector runs once. Concrete models derive from StateModel<T>,
// which implements Init; the injection context creates one model per record type and shares it.

#include "framework/data/IGameDB.h"
#include "framework/data/SyncStatesSignal.h"
#include "runtime/inject/Injectable.h"

#include <memory>
#include <string>

namespace fw {

class StateModelBase {
    HF_INJECTABLE(StateModelBase);

public:
    HF_INJECT(std::shared_ptr<IGameDB>, _gameDB);
    HF_INJECT(std::shared_ptr<SyncStatesSignal>, syncStateSignal);

    StateModelBase() = default;
    StateModelBase(const StateModelBase&) = delete;
    StateModelBase& operator=(const StateModelBase&) = delete;
    virtual ~StateModelBase();

    // Names the model, loads its record, validates it and subscribes to the sync signal.
    virtual void Init() = 0;
    HF_POST_CONSTRUCT(Init);

    // The concrete model's class name.
    const std::string& Tag() const { return _class; }

protected:
    std::string _class;
    inject::ListenerId syncListener_ = 0;
};

} // namespace fw
