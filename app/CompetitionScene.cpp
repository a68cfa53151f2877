// The obstacle competition's two scenes: "Competition" (its scene manager and content) and the
// arena "CompetitionEnvironment" that the competition loads beside it (the track manager and the
// ground).

#include "game/competition/CompetitionEnvironmentContent.h"
#include "game/competition/CompetitionSceneContent.h"
#include "game/competition/CompetitionSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("Competition", 11, [](engine::Scene) {
    auto* manager =
        engine::GameObject::Create("CompetitionSceneManager")->AddComponent<game::CompetitionSceneManager>();
    // The scene is not loaded yet while it is built: the content is handed its manager here.
    auto* root = engine::GameObject::Create("Competition");
    game::CompetitionSceneContent::Build(root, manager);
})

HF_SCENE(game::CompetitionSceneManager::EnvironmentSceneName, 12, [](engine::Scene) {
    engine::GameObject::Create("CompetitionEnvironment")->AddComponent<game::CompetitionEnvironmentContent>();
})
