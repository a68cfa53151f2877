#pragma once
// StartPageSceneManager: the scene manager of the start page ("StartPage"). Besides the game
// scene's common behaviour it reports the start-up tracking steps of entering and leaving the
// page. Owned by the engine; it lives and dies with its scene.

#include "game/core/GameGenericSceneBase.h"

namespace online {

class StartPageSceneManager : public game::GameGenericSceneBase {
    HF_COMPONENT(StartPageSceneManager, "online::StartPageSceneManager")
    HF_INJECTABLE(StartPageSceneManager, game::GameGenericSceneBase);

public:
    StartPageSceneManager() = default;
    StartPageSceneManager(const StartPageSceneManager&) = default;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace online
