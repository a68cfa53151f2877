/*
 * Builds the contest preparation scene's object tree under one root and hands the pieces to the
 * photo stage, the sliding panels and the scene manager. Build runs top down, since later pieces
 * need earlier ones: the poster canvas takes the camera, and the scene's buttons hang on the
 * panels. It can run more than once on the same root, because slots that are filled stay as they
 * are and the back listener is added a single time. Awake runs it first, possibly without a
 * manager; the manager's Start runs it again if it was not wired.
 */
#include "game/dress/ContestPreparationSceneContent.h"

#include "game/competition/DressageDUControl.h"
#include "game/competition/DressageDUSceneContent.h"
#include "game/competition/DressageUiTool.h"
#include "game/dress/CPSubmitControl.h"
#include "game/dress/ContestDiamondView.h"
#include "game/dress/ContestEnergyView.h"
#include "game/dress/ContestPreparationSceneManager.h"
#include "game/dress/FCDressupUIAnimation.h"
#include "game/ui/GameBGAdapt.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

#include <string>

HF_REGISTER_COMPONENT(game::ContestPreparationSceneContent)

namespace game {

namespace {


// Returns the component already on the object, or adds one, so a second Build picks up the same
// components instead of stacking duplicates. The object must not be null.
template <class T> T* Part(engine::GameObject* go) {
    T* c = go->GetComponent<T>();
    return c != nullptr ? c : go->AddComponent<T>();
}

engine::RectTransform* RectPart(engine::Transform* parent, const char* name) {
    return Part<engine::RectTransform>(DressageUiTool::Child(parent, name));
}

engine::GameObject* ButtonObject(engine::Transform* parent, const char* name) {
    engine::GameObject* go = DressageUiTool::Child(parent, name);
    Part<engine::Button>(go);
    return go;
}

// Fills a slot that is still empty and leaves a filled one alone. The piece is an argument, so it
// has been found or made by then even when the slot keeps another one.
template <class Slot, class Piece> void Keep(Slot& slot, Piece* piece) {
    if (!slot) {
        slot = Slot(piece);
    }
}

} // namespace

void ContestPreparationSceneContent::Build(engine::GameObject* root, ContestPreparationSceneManager* scene) {
    if (root == nullptr) {
        return;
    }
    engine::Transform* r = root->transform();
    engine::GameObject* cameraObject = DressageUiTool::Child(r, "Main Camera");
    engine::Camera* camera = cameraObject->GetComponent<engine::Camera>();
    // Tag, position and angles are set along with a newly added camera; a camera already on the
    // object keeps its own placement when Build runs again.
    if (camera == nullptr) {
        cameraObject->set_tag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform()->set_position({CPSubmitControl::kCameraHiddenX, 1.2f, 5.0f});
        cameraObject->transform()->set_localEulerAngles({5.0f, 180.0f, 0.0f});
    }

    // The poster behind everything, drawn by the scene camera.
    engine::GameObject* canvasObject = DressageUiTool::Child(r, "BackgroundCanvas");
    auto* canvas = Part<engine::Canvas>(canvasObject);
    canvas->set_renderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->set_worldCamera(camera);
    engine::GameObject* posterObject = DressageUiTool::Child(canvasObject->transform(), "Background");
    auto* poster = Part<engine::RawImage>(posterObject);
    Part<GameBGAdapt>(posterObject);

    engine::GameObject* players = DressageUiTool::Child(r, "PlayerRoot");
    engine::GameObject* dressBackground = DressageUiTool::Child(r, "BackgroundDressUp");

    // The dress-up step of the dressage scene, its own buttons replaced by the scene's.
    DressageDUControl* step = DressageDUControl::Instance();
    // A step that already exists is shared; otherwise one is built under this root. The result is
    // checked again below because it may still be null.
    if (step == nullptr) {
        step = DressageDUSceneContent::Build(DressageUiTool::Child(r, "DressUp"));
    }
    if (step != nullptr) {
        // The scene's own complete and back buttons drive the flow, so the step's pair is switched
        // off to leave one way forward and one way back.
        if (step->CompleteButton) {
            step->CompleteButton->SetActive(false);
        }
        if (step->_backBtn) {
            step->_backBtn->gameObject()->SetActive(false);
        }
    }

    // The panels that slide in while dressing.
    engine::GameObject* panelsObject = DressageUiTool::Child(r, "DressUpUi");
    auto* panels = Part<FCDressupUIAnimation>(panelsObject);
    // These slots must be filled before the buttons are made, as the code below reaches the panels
    // through them.
    Keep(panels->top, RectPart(panelsObject->transform(), "Top"));
    Keep(panels->right, RectPart(panelsObject->transform(), "Right"));
    Keep(panels->leftBottom, RectPart(panelsObject->transform(), "LeftBottom"));
    Keep(panels->m_CloseButton, DressageUiTool::Child(panelsObject->transform(), "CloseButton"));
    // The parent is the panel held in the slot, not one freshly looked up by name, so the button
    // lands on the panel that really slides.
    engine::GameObject* complete = ButtonObject(panels->right->transform(), "CompleteButton");
    engine::GameObject* back = ButtonObject(panels->top->transform(), "BackBtn");
    // The panels stand on a screen canvas of the scene; the top panel spans the screen (it slides
    // in from above) with the way back in its top left corner.
    SceneUiCanvas::Make(panelsObject);
    // With anchors from (0,0) to (1,1), the size delta is what is added to the parent's size; zero
    // makes the panel exactly as large as its parent.
    panels->top->set_anchorMin(engine::Vector2::zero());
    panels->top->set_anchorMax(engine::Vector2::one());
    panels->top->set_sizeDelta(engine::Vector2::zero());
    SceneUiCanvas::PlaceBack(back);

    // The photo stage: the counters and the two dressing buttons, the shot button, and the photo
    // view with the submit buttons (a submission needs a taken photo).
    engine::GameObject* stageObject = DressageUiTool::Child(r, "SubmitControl");
    auto* stage = Part<CPSubmitControl>(stageObject);
    engine::Transform* s = stageObject->transform();
    engine::GameObject* stageUi = DressageUiTool::Child(s, "StageUi");
    // A list cannot go through Keep, so the empty check does its work: without it a second Build
    // would enter the same object twice.
    if (stage->m_ActiveArray.empty()) {
        stage->m_ActiveArray.push_back(engine::Ref<engine::GameObject>(stageUi));
    }
    engine::Transform* u = stageUi->transform();
    Keep(stage->m_ButtonGirl, ButtonObject(u, "ButtonGirl"));
    Keep(stage->m_ButtonHorse, ButtonObject(u, "ButtonHorse"));
    Keep(stage->m_ButtonShot, ButtonObject(u, "ButtonShot"));
    engine::GameObject* energyObject = DressageUiTool::Child(u, "EnergyView");
    auto* energy = Part<ContestEnergyView>(energyObject);
    Keep(energy->m_TextCount, DressageUiTool::TextChild(energyObject->transform(), "Count"));
    Keep(stage->m_EnergyView, energy);
    Keep(stage->m_DiamondView, Part<ContestDiamondView>(DressageUiTool::Child(u, "DiamondView")));
    engine::GameObject* shot = DressageUiTool::Child(u, "ShotRoot");
    Keep(stage->m_ShotRoot, shot);
    engine::GameObject* scaleRoot = DressageUiTool::Child(shot->transform(), "ScaleRoot");
    Keep(stage->m_ScaleRoot, scaleRoot);
    Keep(stage->m_RawImage, Part<engine::RawImage>(DressageUiTool::Child(scaleRoot->transform(), "Photo")));
    Keep(stage->m_ButtonCloseShot, ButtonObject(scaleRoot->transform(), "ButtonCloseShot"));
    Keep(stage->m_ButtonSubmit, ButtonObject(scaleRoot->transform(), "ButtonSubmit"));
    engine::GameObject* gemSubmit = ButtonObject(scaleRoot->transform(), "ButtonSubmitDiamond");
    Keep(stage->m_ButtonSubmitDiamond, gemSubmit);
    Keep(stage->m_ButtonSubmitDiamondText, DressageUiTool::TextChild(gemSubmit->transform(), "Price"));
    // A price text that already has content is kept; an empty one shows the cost constant of the
    // submit control.
    if (stage->m_ButtonSubmitDiamondText->text().empty()) {
        stage->m_ButtonSubmitDiamondText->set_text(std::to_string(CPSubmitControl::kPremiumCost));
    }
    Keep(stage->m_FlyDiamondEnd, DressageUiTool::Child(u, "FlyDiamondEnd"));
    // The switch-off sits inside this check so that a later Build does not turn off a camera the
    // stage already holds.
    if (!stage->m_AvatarCam) {
        engine::GameObject* avatarCam = DressageUiTool::Child(s, "AvatarCam");
        stage->m_AvatarCam = engine::Ref<engine::Camera>(Part<engine::Camera>(avatarCam));
        avatarCam->SetActive(false);
    }
    Keep(stage->m_Camera, camera);
    Keep(stage->m_BackgroundCanvas, canvas);
    // The photo view starts hidden, but a Build that runs while a shot is on show must not close
    // it, and a photo root set from elsewhere is left untouched.
    if (!stage->m_InShowScreenShot && stage->m_ShotRoot.get() == shot) {
        shot->SetActive(false);
    }

    // Without a manager the content stands complete but unwired; a later call with the manager
    // finds the pieces and fills its slots.
    if (scene == nullptr) {
        return;
    }
    Keep(scene->playerRoot, players->transform());
    Keep(scene->m_SubmitControl, stage);
    Keep(scene->_dressageDuControl, step);
    Keep(scene->m_DressupAnimation, panels);
    Keep(scene->m_ImageBackground, poster);
    Keep(scene->m_BackgroundDressUp, dressBackground);
    Keep(scene->m_CompleteButton, complete);
    // None means no back scene was chosen, so back leads to the map; a scene set beforehand stays.
    if (scene->BackSceneID == studio::MirraSceneID::None) {
        scene->BackSceneID = studio::MirraSceneID::Map;
    }
    // A filled back button slot means the listener is in place. Adding it again would make one
    // press go back twice.
    if (scene->m_BackButton) {
        return;
    }
    scene->m_BackButton = engine::Ref<engine::GameObject>(back);
    // The listener may outlive the manager, so it holds a Ref and checks it at each press instead
    // of keeping the raw pointer.
    engine::Ref<ContestPreparationSceneManager> manager(scene);
    back->GetComponent<engine::Button>()->onClick().AddListener([manager] {
        if (ContestPreparationSceneManager* m = manager.get()) {
            m->OnButtonClickWithButtonName("BackBtn");
        }
    });
}

void ContestPreparationSceneContent::Awake() {
    // The search may find no manager yet; Build accepts null, and the manager's Start then
    // completes the wiring.
    Build(gameObject(), engine::Object::FindObjectOfType<ContestPreparationSceneManager>(true));
}

} // namespace game
