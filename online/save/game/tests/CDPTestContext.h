#pragma once
// What the cross-device store's classes are injected with in their tests: the start signals, the
// game state model over the test's game database, the sync signal and the store's state model and
// update signal.
#include "framework/data/IGameDB.h"
#include "framework/data/SyncStatesSignal.h"
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "online/save/game/CDPDataUpdatedSignal.h"
#include "online/save/game/CDPStateModel.h"
#include "runtime/inject/Context.h"

namespace cdptest {

inline void BindCDPContext(inject::InjectionBinder& b, fw::IGameDB* db) {
    b.Bind<fw::StartSignal>().ToSingleton();
    b.Bind<fw::StartSceneSignal>().ToSingleton();
    b.Bind<fw::GameStateModel>().ToSingleton();
    b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db));
    b.Bind<fw::SyncStatesSignal>().ToSingleton();
    b.Bind<online::CDPStateModel>().ToSingleton();
    b.Bind<online::CDPDataUpdatedSignal>().ToSingleton();
}

} // namespace cdptest
