// The build's first scene, the expansion-file scene: its manager starts the platform services, finds
// no expansion file to fetch in this build, waits for the hidden server-mode switch and loads the
// init scene ("Boot").
#include "debug/ProductionModeSwitch.h"
#include "game/world/GameObbSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("ObbScene", 0, [](engine::Scene) {
    auto* modeSwitch = engine::GameObject::Create("ProductionModeSwitch")->AddComponent<debugtools::ProductionModeSwitch>();
    auto* manager = engine::GameObject::Create("SceneManager")->AddComponent<game::GameObbSceneManager>();
    manager->m_ModeSwitch = engine::Ref<debugtools::ProductionModeSwitch>(modeSwitch);
})
