// The build's first scene, the expansion-file scene: its manager starts the platform services, finds
// no expansion file to fetch in this build, waits for the hidden server-mode switch and loads the
// init scene ("Boot").
#include "debug/ProductionModeSwitch.h"
#include "debug/tools/ProductionModeSwitchScene.h"
#include "game/world/GameObbSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("ObbScene", 0, [](engine::Scene) {
    // The hidden server-mode switch: its hot area and its popup on a canvas of their own.
    auto* modeSwitch = debugtools::ProductionModeSwitchScene::Build();
    auto* manager = engine::GameObject::Create("SceneManager")->AddComponent<game::GameObbSceneManager>();
    manager->m_ModeSwitch = engine::Ref<debugtools::ProductionModeSwitch>(modeSwitch);
})
