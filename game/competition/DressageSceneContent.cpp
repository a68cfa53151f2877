#include "game/competition/DressageSceneContent.h"

#include "game/competition/DressageDUControl.h"
#include "game/competition/DressageDUSceneContent.h"
#include "game/competition/DressageSceneManager.h"
#include "game/competition/DressageSelectCompetitionUIControl.h"
#include "game/competition/DressageUiTool.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_REGISTER_COMPONENT(game::DressageSceneContent)

namespace game {

void DressageSceneContent::Build(engine::GameObject* root, DressageSceneManager* scene) {
    if (root == nullptr) {
        return;
    }
    engine::GameObject* camera = DressageUiTool::Child(root->transform(), "DressageCamera");
    if (camera->GetComponent<engine::Camera>() == nullptr) {
        camera->AddComponent<engine::Camera>();
    }
    engine::GameObject* players = DressageUiTool::Child(root->transform(), "PlayerRoot");
    engine::GameObject* screenObject = DressageUiTool::Child(root->transform(), "SelectCompetitionUi");
    DressageSelectCompetitionUIControl* screen =
        screenObject->GetComponent<DressageSelectCompetitionUIControl>();
    if (screen == nullptr) {
        screen = screenObject->AddComponent<DressageSelectCompetitionUIControl>();
    }
    if (!engine::SceneRegistry::FindByName(DressageSceneManager::DressageDuSceneName) &&
        DressageDUControl::Instance() == nullptr) {
        // Without the dress-up scene the same step is built here.
        DressageDUSceneContent::Build(DressageUiTool::Child(root->transform(), DressageSceneManager::DressageDuSceneName));
    }
    if (scene == nullptr) {
        return;
    }
    if (!scene->_mainCamera) {
        scene->_mainCamera = engine::Ref<engine::GameObject>(camera);
    }
    if (!scene->playerRoot) {
        scene->playerRoot = engine::Ref<engine::Transform>(players->transform());
    }
    if (!scene->_selectCompetitionUi) {
        scene->_selectCompetitionUi = engine::Ref<DressageSelectCompetitionUIControl>(screen);
    }
}

void DressageSceneContent::Awake() {
    // Without a manager found yet, the manager wires the content itself when it starts.
    Build(gameObject(), engine::Object::FindObjectOfType<DressageSceneManager>(true));
}

} // namespace game
