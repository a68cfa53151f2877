#pragma once
// TrainingSceneContent: what the horse ring's training scene holds besides its manager: the ring's
// lap route and obstacle root, the horse's root and move root with the player control, the camera
// holder and its moving rig, the choice screen with the two training buttons and the first-visit
// hint, the in-training back button, the timer panel with its rush button, the heads-up bars and the reward
// start points. The buttons stand on the scene's screen canvas, each with a rectangle a finger taps. Placed
// on the scene's root object; when it starts it builds the content and wires it into the scene's
// TrainingSceneManager. The training popups' templates ("TrainingPopupFail", "TrainingPopupWin") are
// registered with this file. Owned by the engine.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class TrainingSceneManager;

// What a TrainingSceneContent holds once it runs; a clone of its template starts without it.
struct TrainingSceneContentHeld {
    bool m_Built = false;
};

class TrainingSceneContent : public engine::MonoBehaviour,
                             private base::FreshOnCopyFields<TrainingSceneContentHeld> {
    HF_COMPONENT(TrainingSceneContent, "game::TrainingSceneContent")
public:
    static constexpr const char* kWinTemplate = "TrainingPopupWin";
    static constexpr const char* kCameraAnimatorPath = "Animator/TrainingCamera";
    // The timer panel's rush button (below "TrainingCanvas/BuildingCountDown").
    static constexpr const char* kRushButton = "RushBtn";

    TrainingSceneContent() = default;
    TrainingSceneContent(const TrainingSceneContent&) = default;

    // Builds the content under root and wires it into manager (may be null: content only).
    static void Build(engine::GameObject* root, TrainingSceneManager* manager);
    // Builds the content and wires it into the manager unless this content did so already (a
    // manager made after the content woke calls it from its own start).
    void BuildOnce(TrainingSceneManager* manager);

protected:
    void Awake() override;
};

} // namespace game
