#pragma once
// FeedingSceneContent: what the feeding scene holds besides its manager: the 3D scene camera, the
// trough with its drop target ("BucketBox"), the food that appears in it and its five pieces, the
// bucket template with its bucket object, the pouring effects, the horse's anchor and the reward
// anchors; the feeding panel (plan list, bucket, food list parent and guide hand) on the screen
// layer; and the heads-up bars the rewards fly to, when the scene has none. Placed on the scene's
// root object; when it wakes it builds the content there and wires it into the scene's
// FeedingSceneManager (which must exist by then), before the manager starts. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class FeedingSceneManager;
class FeedHorseView;

class FeedingSceneContent : public engine::MonoBehaviour {
    HF_COMPONENT(FeedingSceneContent, "game::FeedingSceneContent")
public:
    FeedingSceneContent() = default;
    FeedingSceneContent(const FeedingSceneContent& other) = default;

    // Builds the content under root and wires it into the manager (may be null: content only).
    static void Build(engine::GameObject* root, FeedingSceneManager* manager);
    // Wires content already built under root into the manager (a manager that woke after it).
    static void Wire(engine::GameObject* root, FeedingSceneManager* manager);
    // The scene's screen canvas ("Canvas" under root) the panel stands on, so a finger reaches the
    // foods and the bucket where they show.
    static engine::GameObject* BuildCanvas(engine::GameObject* root);
    // The feeding panel alone (also the picnic's), under the parent; the building type is the one
    // whose level unlocks the panel's foods.
    static FeedHorseView* BuildPanel(engine::GameObject* parent, int buildingType);
    // The trough target ("BucketBox") the full bucket is dropped on, in front of the scene camera.
    static engine::GameObject* BuildDropTarget(engine::GameObject* parent);
    // The scene camera (the main camera), made when the scene has none.
    static void BuildCamera(engine::GameObject* root);
    // The reward bars that are not on screen yet: experience, the given power bar and, with
    // satisfaction, the satisfaction gauge.
    static void BuildBars(engine::GameObject* root, bool riderPower, bool satisfaction);

protected:
    void Awake() override;
};

} // namespace game
