// The office scene: its scene manager and its content (the phone and the two speech bubbles).
#include "game/care/OfficeSceneContent.h"
#include "game/care/OfficeSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("Office", 10, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::OfficeSceneManager>();
    engine::GameObject::Create("Office")->AddComponent<game::OfficeSceneContent>();
})
