// The program's scenes from the start page to the map: the cloud save's start page, the cover page
// and the farm map with its content and its heads-up bars.
#include "app/StudioScenes.h"

#include "game/map/MainSceneContent.h"
#include "game/map/MainSceneManager.h"
#include "game/world/CoverPageSceneManager.h"
#include "online/save/game/StartPagePanel.h"
#include "online/save/game/StartPageSceneManager.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "runtime/engine/ui/EventSystem.h"

HF_SCENE(app::kStartSceneName, 2, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<online::StartPageSceneManager>();
    // The page's buttons take a player's touches through the scene's event system.
    if (engine::EventSystem::current() == nullptr) {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    if (engine::GameObject* screen = engine::Templates::Load(online::StartPagePanel::kScreenTemplatePath)) {
        engine::Object::Instantiate(screen)->set_name("StartPageScreen");
    } else {
        engine::Debug::LogError("StartPage: the start page's screen has no template");
    }
})

HF_SCENE(app::kCoverSceneName, 3, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::CoverPageSceneManager>();
})

HF_SCENE(app::kMapSceneName, 5, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::MainSceneManager>();
    auto* farm = engine::GameObject::Create("Farm");
    game::MainSceneContent::BuildHud(farm);
    farm->AddComponent<game::MainSceneContent>();
})
