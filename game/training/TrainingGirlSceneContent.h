#pragma once
// TrainingGirlSceneContent: what the rider-training scene holds besides its manager: the riding
// centre's training horse with its animator, the rider's root, the camera holder with its animator,
// the animation driver and the interface (choice screen with the training button, back button,
// timer panel, bars, reward start points). Placed on the scene's root object; when it wakes it
// builds the content and wires it into the scene's TrainingGirlSceneManager. Owned by the engine.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class TrainingGirlSceneManager;

// What a TrainingGirlSceneContent holds once it runs; a clone of its template starts without it.
struct TrainingGirlSceneContentHeld {
    bool m_Built = false;
};

class TrainingGirlSceneContent : public engine::MonoBehaviour,
                                 private base::FreshOnCopyFields<TrainingGirlSceneContentHeld> {
    HF_COMPONENT(TrainingGirlSceneContent, "game::TrainingGirlSceneContent")
public:
    TrainingGirlSceneContent() = default;
    TrainingGirlSceneContent(const TrainingGirlSceneContent&) = default;

    // Builds the content under root and wires it into manager (may be null: content only).
    static void Build(engine::GameObject* root, TrainingGirlSceneManager* manager);
    // Builds the content and wires it into the manager unless this content did so already (a
    // manager made after the content woke calls it from its own start).
    void BuildOnce(TrainingGirlSceneManager* manager);

protected:
    void Awake() override;
};

} // namespace game
