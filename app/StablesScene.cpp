// The stable scene: the stable's manager with its placed content and the heads-up bars the rewards
// fly to.
#include "app/SceneHud.h"
#include "game/care/StableSceneContent.h"
#include "game/care/StableSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("Stables", 8, [](engine::Scene) {
    auto* stable = engine::GameObject::Create("Stable");
    stable->AddComponent<game::StableSceneManager>();
    app::SceneHud::Create(stable);
    stable->AddComponent<game::StableSceneContent>();
})
