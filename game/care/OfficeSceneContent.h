#pragma once
// OfficeSceneContent: what the office scene holds besides its scene manager: the desk phone with
// its animator and the two speech bubbles (the request with its icon and answer button "bubbleOk",
// the reply with its icon) on the scene's own canvas. Placed on the scene's root object; when it
// wakes it builds the content there and wires it into the scene's OfficeSceneManager (again when
// it starts, for a manager made after it woke). Pieces already wired are kept. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class OfficeSceneManager;

class OfficeSceneContent : public engine::MonoBehaviour {
    HF_COMPONENT(OfficeSceneContent, "game::OfficeSceneContent")
public:
    OfficeSceneContent() = default;
    OfficeSceneContent(const OfficeSceneContent& other) = default;

    // Builds the content under root and wires it into manager (may be null: content only).
    static void Build(engine::GameObject* root, OfficeSceneManager* manager);

protected:
    void Awake() override;
    void Start() override;
};

} // namespace game
