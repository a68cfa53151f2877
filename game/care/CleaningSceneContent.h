#pragma once
// CleaningSceneContent: what the washing scene holds besides its scene manager: the main camera
// looking at the horse, the horse's holder with the collider the brush scrubs ("HorseCollider"),
// the anchors of the first-time hand and of the reward flights, the experience and energy bars,
// the brush panel (tray, water cost, dust, the water plane) on the scene's own canvas, and the
// back button to the map ("CleanUi/Buttons/BackBtn") on the scene's screen canvas. Placed
// on the scene's root object; when it wakes it builds the content there and wires it into the
// scene's CleanSceneManager (which must exist by then). Pieces already wired are kept. Owned by the
// engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class CleanSceneManager;

class CleaningSceneContent : public engine::MonoBehaviour {
    HF_COMPONENT(CleaningSceneContent, "game::CleaningSceneContent")
public:
    // Where the horse stands and where the main camera looks from.
    static constexpr float kCameraDistance = 10.0f;

    CleaningSceneContent() = default;
    CleaningSceneContent(const CleaningSceneContent& other) = default;

    // Builds the content under root and wires it into manager (may be null: content only).
    static void Build(engine::GameObject* root, CleanSceneManager* manager);

protected:
    void Awake() override;
    // A scene manager made after the content woke (a scene's objects may wake before all of them
    // exist) is wired here, before the scene plays.
    void Start() override;
};

} // namespace game
