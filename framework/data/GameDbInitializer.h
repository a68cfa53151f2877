#pragma once
// The start-up owner of the game database: its initialiser creates the GameDB and runs its
// start-up (InitDB, or InitLocalDB in the editor's upload scene) before any model loads; the main
// injection context then binds IGameDB to GameDB() for every context. It owns the database until
// it is destroyed, which terminates it.
//
// The kernel's module base class does not exist yet, so this is a plain class with the module's
// operations: Initialize (the initialiser routine's one step), OnApplicationPause and the
// destructor (the module's destruction).

#include "framework/data/GameDB.h"

#include <memory>
#include <string>

namespace fw {

class GameDbInitializer {
public:
    GameDbInitializer() = default;
    explicit GameDbInitializer(fw::GameDB::Options options) : options_(std::move(options)) {}
    ~GameDbInitializer();
    GameDbInitializer(const GameDbInitializer&) = delete;
    GameDbInitializer& operator=(const GameDbInitializer&) = delete;

    // Creates the database and runs its start-up; a failed start-up is logged and leaves a database
    // whose operations fail quietly. loadedSceneName is the scene the kernel started in.
    void Initialize(const std::string& loadedSceneName);
    void OnApplicationPause(bool paused);

    // The database created by Initialize; null before.
    std::shared_ptr<fw::GameDB> GameDB() const { return _gameDB; }

private:
    fw::GameDB::Options options_;
    std::shared_ptr<fw::GameDB> _gameDB;
};

} // namespace fw
