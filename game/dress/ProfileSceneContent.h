#pragma once
// ProfileSceneContent: what the profile scene holds besides its manager: the main camera and its
// poses per edited part, the two avatar roots, the tabs (each with its unselected and selected
// look), the name text, the category column and item grid with the centre mark, the back and next
// buttons and the hand tip's root, with the category lists per avatar. Placed on the scene's root
// object; when it wakes it builds what is missing and hands the pieces to the scene's
// ProfileSceneManager (pieces already set are kept). Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class ProfileSceneManager;

class ProfileSceneContent : public engine::MonoBehaviour {
    HF_COMPONENT(ProfileSceneContent, "game::ProfileSceneContent")
public:
    ProfileSceneContent() = default;
    ProfileSceneContent(const ProfileSceneContent& other) = default;

    static void Build(engine::GameObject* root, ProfileSceneManager* scene);

protected:
    void Awake() override;
};

} // namespace game
