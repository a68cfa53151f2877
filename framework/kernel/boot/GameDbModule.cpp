/*
 * Creates the game database's initializer when the module is initialised, starts it with the
 * active scene's name, and passes application pauses on to it.
 */
#include "framework/kernel/boot/GameDbModule.h"

#include "framework/kernel/boot/GameApplication.h"
#include "runtime/engine/scenes/SceneManager.h"

namespace fw {

engine::Routine GameDbModule::ModuleInitializer() {
    // A repeated run keeps the existing initializer, so the database is not set up twice.
    if (!_initializer) {
        GameDB::Options options;
        options.configuration = [](const std::string& id) { return GameApplication::GetConfiguration(id); };
        _initializer = std::make_shared<GameDbInitializer>(std::move(options));
        _initializer->Initialize(engine::SceneManager::GetActiveScene().name());
    }
    co_return;
}

void GameDbModule::OnApplicationPause(bool paused) {
    // A pause may arrive before the module has been initialised.
    if (_initializer) {
        _initializer->OnApplicationPause(paused);
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::GameDbModule)
