#pragma once
// MainSceneContent: what the map scene holds besides its heads-up layout and its popups: the camera
// rig with the main camera, the avatar camera, the touch area that takes drags and taps, every
// building's model (GameBuildingModelCreator) with its building tag (the riding centre with its
// training display), the girl's anchor, the rail and the horse's behaviour. Placed on the map
// scene's root object; when it wakes it builds the content there and hands the pieces to the
// scene's MainSceneManager once the scene has loaded (at once when it wakes in a loaded scene),
// before the manager starts. Each building's effect view sits on its tag's object. Pieces a scene
// already has (a main camera, a template's own tag) are kept. Owned by the engine.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class MainSceneManager;

// What a MainSceneContent holds once it runs; a clone of its template starts without it.
struct MainSceneContentHeld {
    bool wired_ = false;
};

class MainSceneContent : public engine::MonoBehaviour,
                         private base::FreshOnCopyFields<MainSceneContentHeld> {
    HF_COMPONENT(MainSceneContent, "game::MainSceneContent")
public:
    MainSceneContent() = default;
    MainSceneContent(const MainSceneContent&) = default;

    // Builds the content under root and wires it into map (may be null: content only). Building
    // again adds nothing that is already there.
    static void Build(engine::GameObject* root, MainSceneManager* map);
    // The map's heads-up bars under root, on one "Hud" object: coins, gems, energy, experience, the
    // missions, the horse's and rider's power, the three skills, the silo and the medals.
    static engine::GameObject* BuildHud(engine::GameObject* root);

protected:
    void Awake() override;
    void OnLevelWasLoaded(int level) override;

private:
    void Wire();
};

} // namespace game
