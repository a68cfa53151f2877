// The dress-up scene: its manager, the heads-up bars (the pay popup charges through them) and the
// scene's content (camera, turntable, category column, item grid, read-outs).
#include "app/SceneHud.h"
#include "game/dress/DressSceneContent.h"
#include "game/dress/DressSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("Dress", 15, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::DressSceneManager>();
    auto* root = engine::GameObject::Create("Dress");
    app::SceneHud::Create(root);
    root->AddComponent<game::DressSceneContent>();
})
