#pragma once
// GameStartModule: the game's start module, where the studio framework hands control to the game.
// The studio main controller adds it once from the template "GameStartModule" and calls StartGame.
// This slice fills the scene table (every scene id the game uses, to its engine scene and scene-
// module class) and binds the scene ids' global data the scene switch reads. It lives for the whole
// process; the engine owns the component.

#include "studio/core/scenes/MirraStartModule.h"

namespace game {

class GameStartModule : public studio::MirraStartModule {
    HF_COMPONENT(GameStartModule, "game::GameStartModule")
    HF_INJECTABLE(GameStartModule, studio::MirraStartModule);

public:
    GameStartModule() = default;
    GameStartModule(const GameStartModule&) = default;

    void StartGame() override;

protected:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
    void InitObjects() override;
    void InitSubModules() override;
    void CleanSubModules() override;
    void InitSceneModuleDatas() override;
};

} // namespace game
