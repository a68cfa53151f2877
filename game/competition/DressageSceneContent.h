#pragma once
// DressageSceneContent: what the dressage scene holds besides its heads-up bars: the scene camera,
// the avatars' root, the choice screen and the dress-up layer (when no "Dressage_DU" scene is
// registered to load it additively). Placed on the dressage scene's root object; when it wakes it
// builds the content there and hands the pieces to the scene's DressageSceneManager (the manager
// takes them itself when it starts, should it not be found yet). Pieces already there are kept.
// The choice screen's cards and the way back stand on screen canvases of the scene.
// Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class CompetitionDemandElement;
class DressageSceneManager;

class DressageSceneContent : public engine::MonoBehaviour {
    HF_COMPONENT(DressageSceneContent, "game::DressageSceneContent")
public:
    DressageSceneContent() = default;
    DressageSceneContent(const DressageSceneContent& other) = default;

    // Builds the content under root and wires it into scene (may be null: content only).
    static void Build(engine::GameObject* root, DressageSceneManager* scene);
    // Gives the choice screen's card `index` of `count` its place in the cards' row, and its select
    // control a rectangle at the card's foot where a tap presses it.
    static void PlaceCard(CompetitionDemandElement* card, int index, int count);

protected:
    void Awake() override;
};

} // namespace game
