#pragma once
// DressageDUSceneContent: the content of the "Dressage_DU" scene that the dressage scene loads beside
// itself: the dress-up step (DressageDUControl with its panel, tabs, demand list and buttons), its
// camera for taps on the avatars, and the places of the wallet bars during the step. Placed on the
// scene's root object; the dressage scene finds the step through DressageDUControl::Instance(). The
// step's controls stand on screen canvases of the step: the category column at the left with the
// rider's and the horse's tabs below it, the item column at the right and the complete button at
// the bottom right, left of the items.
// Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class DressageDUControl;

class DressageDUSceneContent : public engine::MonoBehaviour {
    HF_COMPONENT(DressageDUSceneContent, "game::DressageDUSceneContent")
public:
    DressageDUSceneContent() = default;
    DressageDUSceneContent(const DressageDUSceneContent& other) = default;

    // Builds the step under root; null when a step is live already (the new one went).
    static DressageDUControl* Build(engine::GameObject* root);

protected:
    void Awake() override;
};

} // namespace game
