// The free-ride scene "FreeRide": its manager and its content (the trail, the horse and rider, the
// companion, the camera rig and the heads-up display). Loadable by name only.
#include "game/training/FreeRideSceneContent.h"
#include "game/training/FreeRideSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("FreeRide", -1, [](engine::Scene) {
    auto* manager = engine::GameObject::Create("SceneManager")->AddComponent<game::FreeRideSceneManager>();
    game::FreeRideSceneContent::Build(engine::GameObject::Create("FreeRide"), manager);
})
