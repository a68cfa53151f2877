/*
 * Creates the rider-training scene's objects in code and hands references to them to the scene
 * manager. Two callers lead to the same single build: the content's own Awake, when a manager can
 * already be found, and the manager's Start, which calls BuildOnce before its base start. Build
 * first creates the horse, the camera, the animation driver and the interface, then fills the
 * interface's references, and last fills the manager's. The rider is not made here; the manager
 * creates her later and places her under AnimRoot.
 */
#include "game/training/TrainingGirlSceneContent.h"

#include "game/map/BuildingCountDownControl.h"
#include "game/progress/hud/UiRiderPowerControl.h"
#include "game/progress/hud/UiSpeedControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/training/GameUISelectButton.h"
#include "game/training/TrainingGirlMiniGame.h"
#include "game/training/TrainingGirlSceneManager.h"
#include "game/training/TrainingGirlUIControl.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/GraphicRaycaster.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraUINormalButton.h"

#include <string>

HF_REGISTER_COMPONENT(game::TrainingGirlSceneContent)

namespace game {

namespace {
engine::GameObject* TrainingGirlSceneContentChild(engine::GameObject* parent, const std::string& name) {
    return engine::GameObject::Create(name, parent->transform());
}
// Returns the new component, not its object; callers that need the object go through gameObject(),
// as the count-down panel does for its two texts.
template <class T> T* ChildWith(engine::GameObject* parent, const std::string& name) {
    return TrainingGirlSceneContentChild(parent, name)->AddComponent<T>();
}
} // namespace

void TrainingGirlSceneContent::Awake() {
    // Without a manager nothing is built and m_Built stays false, which leaves the build to the
    // manager's own Start.
    if (TrainingGirlSceneManager* manager =
            engine::Object::FindObjectOfType<TrainingGirlSceneManager>(true)) {
        BuildOnce(manager);
    }
}

void TrainingGirlSceneContent::BuildOnce(TrainingGirlSceneManager* manager) {
    if (m_Built) {
        return;
    }
    // Set before Build runs, so a call that comes back in while the content is being made returns
    // at once. A call with a null manager also uses up the one build, and a later call with a real
    // manager would then wire nothing.
    m_Built = true;
    Build(gameObject(), manager);
}

void TrainingGirlSceneContent::Build(engine::GameObject* root, TrainingGirlSceneManager* manager) {
    auto* horse = ChildWith<engine::Animator>(root, "TrainingHorse");
    // The horse's controller comes from the same resource path from which the manager loads the
    // rider's override controller. TrainingGirlMiniGame depends on this kinship, as it sends both
    // animators the same state and parameter names. If the load fails, the horse stays without a
    // controller and no message is logged here.
    if (auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>(
            TrainingGirlSceneManager::kRiderAnimatorPath)) {
        horse->set_runtimeAnimatorController(controller);
    }
    // This also decides where the rider stands: initCharacter copies the horse's world position
    // and rotation to AnimRoot, so she ends up at z 2 as well.
    horse->transform()->set_position({0.0f, 0.0f, 2.0f});
    auto* animRoot = TrainingGirlSceneContentChild(root, "AnimRoot");
    auto* camParent = TrainingGirlSceneContentChild(root, "CamParent");
    auto* camera = camParent->AddComponent<engine::Animator>();
    if (auto* controller =
            engine::Resources::Load<engine::RuntimeAnimatorController>("Animator/TrainingCamera")) {
        camera->set_runtimeAnimatorController(controller);
    }
    auto* minigame = root->AddComponent<TrainingGirlMiniGame>();

    auto* canvas = TrainingGirlSceneContentChild(root, "TrainingGirlCanvas");
    auto* ui = canvas->AddComponent<TrainingGirlUIControl>();
    auto* select = TrainingGirlSceneContentChild(canvas, "SelectUI");
    auto* button = ChildWith<GameUISelectButton>(select, "training");
    // The manager's OnButtonClickWithButtonName compares with this same string; change both
    // together, or a press falls through to the base class.
    button->set_ButtonKey("training");
    button->type = ActivityType::TrainRiding;
    button->sceneId = studio::MirraSceneID::TrainingGirl;
    auto* back = TrainingGirlSceneContentChild(canvas, "TrainingBackBtn");
    // The scene's screen canvas. The training's own back button stays hidden; the choice screen's
    // way to the map (the scene base's back) stands in its top left corner.
    SceneUiCanvas::Make(canvas);
    PopupTemplates::EnsureRect(select);
    // The training's choice in the screen's middle, a picture a tap presses.
    SceneUiCanvas::Place(button->gameObject(), {400.0f, 400.0f}, {0.5f, 0.5f});
    auto* toMap = TrainingGirlSceneContentChild(select, "BackToMap");
    if (toMap->GetComponent<studio::MirraUINormalButton>() == nullptr) {
        SceneUiCanvas::PlaceBack(toMap);
        toMap->AddComponent<studio::MirraUINormalButton>()->set_ButtonID(
            studio::MirraUIButtonID::Common_Back);
    }
    auto* panel = ChildWith<BuildingCountDownControl>(canvas, "BuildingCountDown");
    // Both texts hang under the panel's own object, so they move and hide with it.
    panel->timeText = engine::Ref<engine::Text>(ChildWith<engine::Text>(panel->gameObject(), "TimeText"));
    panel->rushText = engine::Ref<engine::Text>(ChildWith<engine::Text>(panel->gameObject(), "RushText"));
    auto* power = ChildWith<engine::Text>(canvas, "PowerText");
    auto* bars = TrainingGirlSceneContentChild(canvas, "Bars");
    ui->_selectUI = engine::Ref<engine::GameObject>(select);
    ui->_trainingBackbtn = engine::Ref<engine::GameObject>(back);
    ui->_trainingButton = engine::Ref<GameUISelectButton>(button);
    ui->_buildingCountDownControl = engine::Ref<BuildingCountDownControl>(panel);
    ui->_allButton = {engine::Ref<engine::GameObject>(button->gameObject())};
    ui->xpPos = engine::Ref<engine::GameObject>(TrainingGirlSceneContentChild(canvas, "XpPos"));
    ui->skillPos = engine::Ref<engine::GameObject>(TrainingGirlSceneContentChild(canvas, "SkillPos"));
    // Looked up on the canvas, not created here, so this has to stay after the canvas has been set
    // up above.
    ui->GraphicRaycaster =
        engine::Ref<engine::GraphicRaycaster>(canvas->GetComponent<engine::GraphicRaycaster>());
    ui->_comUiBars = {engine::Ref<ComUiBarBase>(ChildWith<UiXpControl>(bars, "XpBar")),
                      engine::Ref<ComUiBarBase>(ChildWith<UiRiderPowerControl>(bars, "RiderPowerBar")),
                      engine::Ref<ComUiBarBase>(ChildWith<UiSpeedControl>(bars, "SpeedBar"))};

    // The interface's own references are complete by now, so without a manager it still has its
    // parts; only the wiring below is skipped.
    if (manager == nullptr) {
        return;
    }
    // The manager's remaining references (rider, shadow, bone and model creator) are left empty
    // here, because its initCharacter fills them.
    manager->_trainingGirlUIControl = engine::Ref<TrainingGirlUIControl>(ui);
    // The choice screen's way back leads to the map, where the rider training is entered from.
    manager->BackSceneID = studio::MirraSceneID::Map;
    manager->_camParent = engine::Ref<engine::Transform>(camParent->transform());
    manager->_animRoot = engine::Ref<engine::Transform>(animRoot->transform());
    manager->_minigame = engine::Ref<TrainingGirlMiniGame>(minigame);
    manager->_cameraAnim = engine::Ref<engine::Animator>(camera);
    // With this set, initCharacter does not search the riding centre's building model for a horse.
    manager->_fackHorse = engine::Ref<engine::Animator>(horse);
    manager->_powerText = engine::Ref<engine::Text>(power);
}

} // namespace game
