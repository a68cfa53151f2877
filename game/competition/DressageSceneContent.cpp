#include "game/competition/DressageSceneContent.h"

#include "game/competition/DressageDUControl.h"
#include "game/competition/DressageDUSceneContent.h"
#include "game/competition/DressageSceneManager.h"
#include "game/competition/DressageSelectCompetitionUIControl.h"
#include "game/competition/DressageUiTool.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "studio/ui/MirraUINormalButton.h"

HF_REGISTER_COMPONENT(game::DressageSceneContent)

namespace game {

namespace {

constexpr engine::Vector2 kBackSize{160.0f, 160.0f};
constexpr float kBackInset = 200.0f;

} // namespace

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
    // The way back to the map stands with the choice screen, in the top left corner of a screen
    // canvas of the scene (clear of the debug button).
    engine::GameObject* buttons = DressageUiTool::Child(screenObject->transform(), "Buttons");
    SceneUiCanvas::Make(buttons);
    engine::GameObject* back = DressageUiTool::Child(buttons->transform(), "BackToMap");
    if (back->GetComponent<studio::MirraUINormalButton>() == nullptr) {
        SceneUiCanvas::Place(back, kBackSize, {0.0f, 1.0f}, {kBackInset, -kBackInset});
        back->AddComponent<studio::MirraUINormalButton>()->set_ButtonID(studio::MirraUIButtonID::Common_Back);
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
