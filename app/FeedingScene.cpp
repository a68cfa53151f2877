// The feeding house's scene: its manager and its content (trough, bucket, panel and bars).
#include "game/care/FeedingSceneContent.h"
#include "game/care/FeedingSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("Feeding", 6, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::FeedingSceneManager>();
    engine::GameObject::Create("Feeding")->AddComponent<game::FeedingSceneContent>();
})
