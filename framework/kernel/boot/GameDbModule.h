#pragma once
// GameDbModule: the kernel module that owns the game database's start-up owner
// (GameDbInitializer). Its initialiser creates the database and runs its start-up in one step;
// the main context then binds IGameDB to the database it holds. Owned by the engine; it owns the
// initializer, which terminates the database when the module goes.
#include "framework/data/GameDbInitializer.h"
#include "framework/kernel/boot/Module.h"
#include "runtime/base/FreshOnCopy.h"

#include <memory>

namespace fw {

// What a GameDbModule holds once it runs; a clone of its template starts without it.
struct GameDbModuleHeld {
    std::shared_ptr<GameDbInitializer> _initializer;
};

class GameDbModule : public Module,
                     private base::FreshOnCopyFields<GameDbModuleHeld> {
    HF_COMPONENT(GameDbModule, "fw::GameDbModule")
public:
    GameDbModule() = default;
    GameDbModule(const GameDbModule&) = default;
    std::shared_ptr<fw::GameDB> GameDB() const { return _initializer ? _initializer->GameDB() : nullptr; }

protected:
    engine::Routine ModuleInitializer() override;
    void OnApplicationPause(bool paused) override;
};

} // namespace fw
