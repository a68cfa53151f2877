// The profile scene: its manager, the heads-up bars (the pay popup charges through them) and the
// scene's content (camera poses, avatar roots, tabs, category column, item grid).
#include "app/SceneHud.h"
#include "game/dress/ProfileSceneContent.h"
#include "game/dress/ProfileSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("Profile", 16, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::ProfileSceneManager>();
    auto* root = engine::GameObject::Create("Profile");
    app::SceneHud::Create(root);
    root->AddComponent<game::ProfileSceneContent>();
})
