#pragma once
// PicnicSceneContent: what the picnic scene holds besides its manager: the scene camera, the
// rider's anchor with the drop target ("BucketBox") in front of her, the reward anchors, the
// bucket panel (its foods unlocked by the greenhouse) and the experience and rider-power bars when
// the scene has none. Placed on the scene's root object; when it wakes it builds the content there
// and wires it into the scene's PicnicSceneManager (which must exist by then). Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class PicnicSceneManager;

class PicnicSceneContent : public engine::MonoBehaviour {
    HF_COMPONENT(PicnicSceneContent, "game::PicnicSceneContent")
public:
    PicnicSceneContent() = default;
    PicnicSceneContent(const PicnicSceneContent& other) = default;

    static void Build(engine::GameObject* root, PicnicSceneManager* manager);
    // Wires content already built under root into the manager (a manager that woke after it).
    static void Wire(engine::GameObject* root, PicnicSceneManager* manager);

protected:
    void Awake() override;
};

} // namespace game
