#pragma once
// MiniGameSceneContent: what the dressage duel scene holds besides its manager: the arena's six
// anchors, the two pair roots, the player's and the opponent's cameras with their move roots, the
// arena's idle camera controller, the two portrait cameras, the crowd sound object, the overlay
// (title, countdowns, head badge anchors), the skip button, the heads-up bars with the medal bar
// fourth, the medal icon and the fly target. Placed on the duel scene's root object; when it wakes
// it builds the content there and hands the pieces to the scene's MiniGameSceneManager (found in
// the scene, it must exist by then) before the manager starts. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class MiniGameSceneManager;

class MiniGameSceneContent : public engine::MonoBehaviour {
    HF_COMPONENT(MiniGameSceneContent, "game::MiniGameSceneContent")
public:
    MiniGameSceneContent() = default;
    MiniGameSceneContent(const MiniGameSceneContent& other) = default;

    // Builds the content under root and wires it into the manager (may be null: content only).
    static void Build(engine::GameObject* root, MiniGameSceneManager* manager);
    // Builds the content again, wired to the manager: for a manager that woke after the content
    // (a scene that loads its objects in another order).
    void Rebuild(MiniGameSceneManager* manager);

protected:
    void Awake() override;
};

} // namespace game
