#pragma once
// ContestPreparationSceneContent: what the contest preparation scene holds besides its manager: the
// scene camera, the poster's canvas and picture, the avatars' root, the dressing background, the
// dress-up step (DressageDUControl with its panel; its own complete and back buttons give way to
// the scene's), the sliding dress-up panels, the scene's complete and back buttons, and the photo
// stage (CPSubmitControl with its photo view, buttons, counters and avatar camera). Placed on the
// scene's root object; when it wakes it builds what is missing and hands the pieces to the
// scene's ContestPreparationSceneManager (pieces already set are kept). Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class ContestPreparationSceneManager;

class ContestPreparationSceneContent : public engine::MonoBehaviour {
    HF_COMPONENT(ContestPreparationSceneContent, "game::ContestPreparationSceneContent")
public:
    ContestPreparationSceneContent() = default;
    ContestPreparationSceneContent(const ContestPreparationSceneContent& other) = default;

    // Builds the content under root and wires it into scene (may be null: content only).
    static void Build(engine::GameObject* root, ContestPreparationSceneManager* scene);

protected:
    void Awake() override;
};

} // namespace game
