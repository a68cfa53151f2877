// The picnic building's scene: its manager and its content (the rider's place, panel and bars).
#include "game/care/PicnicSceneContent.h"
#include "game/care/PicnicSceneManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_SCENE("Picnic", 9, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::PicnicSceneManager>();
    engine::GameObject::Create("Picnic")->AddComponent<game::PicnicSceneContent>();
})
