// The dressage scene: its manager, the heads-up bars and the scene's content (camera, avatars'
// root, choice screen and dress-up layer).
#include "app/SceneHud.h"
#include "game/competition/DressageSceneContent.h"
#include "game/competition/DressageSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("Dressage", 13, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::DressageSceneManager>();
    auto* root = engine::GameObject::Create("Dressage");
    app::SceneHud::Create(root);
    root->AddComponent<game::DressageSceneContent>();
})
