#pragma once
// StableSceneContent: what the stable scene holds besides its heads-up layout: the camera rig with
// the main camera, the horse's anchor and blob shadow, the selection screen's activity and back
// buttons, the two activity tools with their trays and progress panels, the sixteen wheat-pack
// slots (a collider on layer 0 and a mesh each), the white cut overlay, the reward point and the
// stable hand tip. Placed on the scene's root object; when it wakes it builds the content there and
// wires it into the scene's StableSceneManager (the root's own, else the scene's, else one added on
// the root), before
// the manager starts. Pieces already wired are kept. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class StableSceneManager;

class StableSceneContent : public engine::MonoBehaviour {
    HF_COMPONENT(StableSceneContent, "game::StableSceneContent")
public:
    StableSceneContent() = default;
    StableSceneContent(const StableSceneContent& other) = default;

    static void Build(engine::GameObject* root, StableSceneManager* stable);

protected:
    void Awake() override;
};

} // namespace game
