// The contest preparation scene: its manager, the heads-up bars (the pay popup and the gem charge
// go through them) and the scene's content (camera, poster, avatars' root, the dress-up step, the
// photo stage). Entered by name from the contest list.
#include "app/SceneHud.h"
#include "game/dress/ContestPreparationSceneContent.h"
#include "game/dress/ContestPreparationSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("ContestPreparation", -1, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::ContestPreparationSceneManager>();
    auto* root = engine::GameObject::Create("ContestPreparation");
    app::SceneHud::Create(root);
    root->AddComponent<game::ContestPreparationSceneContent>();
})
