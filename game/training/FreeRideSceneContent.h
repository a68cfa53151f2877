#pragma once
// FreeRideSceneContent: what the free-ride scene holds besides its manager: the terrain manager
// with the pieces' root and the goods area, the player's horse and rider (moving root, jump root
// with the horse's collider on the horse layer, animation root, bag position), the companion's
// (beside her), the camera parent with the rotate axis and the scene camera, the debug object and
// the heads-up display whose back button is the pause button. Build makes what the scene manager
// lacks and wires it in; pieces it already has are kept. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class FreeRideSceneManager;

class FreeRideSceneContent : public engine::MonoBehaviour {
    HF_COMPONENT(FreeRideSceneContent, "game::FreeRideSceneContent")
public:
    // Where the goods area stands in the terrain manager.
    static constexpr engine::Vector3 kItemAreaOffset{-6.3f, 0.0f, 0.0f};

    FreeRideSceneContent() = default;
    FreeRideSceneContent(const FreeRideSceneContent& other) = default;

    // Builds the content under root and wires it into scene (may be null: content only).
    static void Build(engine::GameObject* root, FreeRideSceneManager* scene);
};

} // namespace game
