#pragma once
// GameStateModel: whether the game has started and the name of the last started scene. One
// shared instance for every context, owned by the main context; views get it injected.
#include <string>

namespace fw {

class GameStateModel {
public:
    void StartGame() { _gameStarted = true; }
    void StartScene(const std::string& sceneName) { _currentSceneName = sceneName; }
    bool GameStarted() const { return _gameStarted; }
    const std::string& CurrentSceneName() const { return _currentSceneName; }

private:
    bool _gameStarted = false;
    std::string _currentSceneName;
};

} // namespace fw
