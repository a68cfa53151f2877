// The washing scene: its scene manager and its content (camera, horse, brush panel, bars).
#include "game/care/CleanSceneManager.h"
#include "game/care/CleaningSceneContent.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("Cleaning", 7, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::CleanSceneManager>();
    engine::GameObject::Create("Cleaning")->AddComponent<game::CleaningSceneContent>();
})
