// The greenhouse scene: its scene manager, which lays out the field's plots.
#include "game/map/GreenHouseSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("GreenHouse", -1, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::GreenHouseSceneManager>();
})
