#pragma once
// The injected part shared by every configuration model: the database, the sync signal it listens
// to, and the post-construction Init the injector runs once. Concrete models derive from
// ConfigModel<T>; the injection context creates one per record type and shares it.

#include "framework/data/IGameDB.h"
#include "framework/data/SyncConfigsSignal.h"
#include "runtime/inject/Injectable.h"

#include <memory>
#include <string>

namespace fw {

class ConfigModelBase {
    HF_INJECTABLE(ConfigModelBase);

public:
    HF_INJECT(std::shared_ptr<IGameDB>, _gameDB);
    HF_INJECT(std::shared_ptr<SyncConfigsSignal>, syncConfigsSignal);

    ConfigModelBase() = default;
    ConfigModelBase(const ConfigModelBase&) = delete;
    ConfigModelBase& operator=(const ConfigModelBase&) = delete;
    virtual ~ConfigModelBase();

    // Registers the logger module, loads the table and subscribes to the sync signal.
    virtual void Init() = 0;
    HF_POST_CONSTRUCT(Init);

    const std::string& Tag() const { return _class; }

protected:
    std::string _class;
    int _loggerModule = 0;
    bool _shortLoadLog = false;
    // At most this many records are listed in the load log.
    int _maxLogItems = 25;
    inject::ListenerId syncListener_ = 0;
};

} // namespace fw
