#pragma once
// CompetitionSceneContent: what the competition scene holds besides its popups: the display
// (CompetitionUIControl on a screen canvas of the scene, with its planes, bars, keyed buttons, start
// tip, jump guide, countdown and effects), the camera rig with the main camera and its run pose, the
// camera parents of the clips and the shake, the opponents' four display slots, the podium and the
// rider (its movement control, the jump root with the body on the player layer). Placed on the
// competition scene's root object; when it wakes it builds the content there and hands the pieces
// to the scene's CompetitionSceneManager (which must exist by then), before the manager starts.
// Pieces the manager already has are kept. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class CompetitionSceneManager;

class CompetitionSceneContent : public engine::MonoBehaviour {
    HF_COMPONENT(CompetitionSceneContent, "game::CompetitionSceneContent")
public:
    CompetitionSceneContent() = default;
    CompetitionSceneContent(const CompetitionSceneContent& other) = default;

    // Builds the content under root and wires it into scene (may be null: content only).
    static void Build(engine::GameObject* root, CompetitionSceneManager* scene);

protected:
    void Awake() override;
};

} // namespace game
