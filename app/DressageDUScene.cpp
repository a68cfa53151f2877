// The dressage dress-up scene "Dressage_DU", loaded beside the dressage scene: the dress-up step,
// its camera and the wallet bars' places. Loadable by name only.

#include "game/competition/DressageDUSceneContent.h"
#include "game/competition/DressageSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE(game::DressageSceneManager::DressageDuSceneName, -1, [](engine::Scene) {
    engine::GameObject::Create("Dressage_DU")->AddComponent<game::DressageDUSceneContent>();
})
