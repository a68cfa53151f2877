#pragma once
// MainSceneManager: the scene manager of the map (scene id Map). It owns the process lock that
// keeps the cloud-save prompts away from the map's own start-up work, and launches the cloud-save
// start-up flow with a busy test of its own: the flow waits while a popup is open or the lock is
// held. The game module manager relaunches that flow when the player accepts the privacy consent
// while the map is the current scene. Owned by the engine; it lives and dies with the map scene.

#include "game/core/GameGenericSceneBase.h"

namespace game {

class MainSceneManager : public GameGenericSceneBase {
    HF_COMPONENT(MainSceneManager, "game::MainSceneManager")
    HF_INJECTABLE(MainSceneManager, GameGenericSceneBase);

public:
    MainSceneManager() = default;
    MainSceneManager(const MainSceneManager& other) : GameGenericSceneBase(other) {}

    // The process lock (a plain flag; everything runs on the main thread).
    bool isProcessLocking = false;

    // A popup of the game's popup stack is open.
    bool HasShowingPopup() const;
    // The cloud-save flows wait while this is true.
    bool IsBusy() const { return HasShowingPopup() || isProcessLocking; }

    void RetainProcessLock();
    // Clears the lock at its first step and ends two frame ends later.
    engine::Routine ReleaseProcessLock();
    // Starts the cloud-save start-up flow with the map's busy test.
    void LaunchStartupFlow();
};

} // namespace game
