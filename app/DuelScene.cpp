// The dressage duel scene: its manager and its content (arena, pairs, cameras, overlay, bars).

#include "game/competition/MiniGameSceneContent.h"
#include "game/competition/MiniGameSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("MiniGameDemo", 14, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::MiniGameSceneManager>();
    engine::GameObject::Create("DuelScene")->AddComponent<game::MiniGameSceneContent>();
})
