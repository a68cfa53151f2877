// The free-ride scene "FreeRide": its manager, which builds the trail, the rider and the heads-up
// display of the ride. Loadable by name only.
#include "game/training/FreeRideSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("FreeRide", -1, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::FreeRideSceneManager>();
})
