// The horse ring's training scene and the riding centre's rider-training scene: each its scene
// manager and its content.
#include "game/training/TrainingGirlSceneContent.h"
#include "game/training/TrainingGirlSceneManager.h"
#include "game/training/TrainingSceneContent.h"
#include "game/training/TrainingSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("Training", 18, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::TrainingSceneManager>();
    engine::GameObject::Create("Training")->AddComponent<game::TrainingSceneContent>();
})

HF_SCENE("TrainingGirl", 19, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::TrainingGirlSceneManager>();
    engine::GameObject::Create("TrainingGirl")->AddComponent<game::TrainingGirlSceneContent>();
})
