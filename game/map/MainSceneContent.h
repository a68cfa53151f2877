#pragma once
// MainSceneContent: what the map scene holds besides its heads-up layout and its popups: the camera
// rig with the main camera, the avatar camera, the touch area that takes drags and taps, every
// building's model (GameBuildingModelCreator) with its building tag (the riding centre with its
// training display), the girl's anchor, the rail and the horse's behaviour. Placed on the map
// scene's root object; when it wakes it builds the content there and hands the pieces to the
// scene's MainSceneManager (which must exist by then), before the manager starts. Pieces a scene
// already has (a main camera, a template's own tag) are kept. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class MainSceneManager;

class MainSceneContent : public engine::MonoBehaviour {
    HF_COMPONENT(MainSceneContent, "game::MainSceneContent")
public:
    MainSceneContent() = default;
    MainSceneContent(const MainSceneContent& other) : engine::MonoBehaviour(other) {}

    // Builds the content under root and wires it into map (may be null: content only). Building
    // again adds nothing that is already there.
    static void Build(engine::GameObject* root, MainSceneManager* map);

protected:
    void Awake() override;
};

} // namespace game
