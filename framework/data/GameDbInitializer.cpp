/*
 * Creates the game database, picks its start-up by scene and environment, and shuts it down at the
 * end. Exceptions from the start-up stop here and are logged, so the caller of Initialize does not
 * see them.
 */
#include "framework/data/GameDbInitializer.h"

#include "framework/core/logging/CoreLogger.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

namespace {
constexpr const char* kModule = "GameDbInitializer";
}

GameDbInitializer::~GameDbInitializer() {
    if (_gameDB) {
        // Terminate is called explicitly because others may hold the shared pointer: resetting
        // ours would then not destroy the database.
        _gameDB->Terminate();
        _gameDB.reset();
    }
}

void GameDbInitializer::Initialize(const std::string& loadedSceneName) {
    engine::Debug::Log(
        "GameDbInitializer - ModuleInitializer start --------------------------------------------1");
    _gameDB = std::make_shared<fw::GameDB>(options_);
    try {
        // Both conditions are needed, as InitLocalDB asserts that it runs in the editor.
        if (loadedSceneName.find("Upload") != std::string::npos && engine::Application::isEditor()) {
            _gameDB->InitLocalDB();
        } else {
            _gameDB->InitDB();
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("GameDbInitializer - database start-up failed: ") + e.what());
    }
    CoreLogger::LogDebug(kModule, "done with Init");
    engine::Debug::Log(
        "GameDbInitializer - ModuleInitializer end --------------------------------------------2");
}

void GameDbInitializer::OnApplicationPause(bool paused) {
    CoreLogger::LogDebug(kModule, std::string("OnApplicationPause ") + (paused ? "True" : "False"));
}

} // namespace fw
