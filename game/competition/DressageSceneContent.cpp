#include "game/competition/DressageSceneContent.h"

#include "game/competition/CompetitionDemandElement.h"
#include "game/competition/DressageDUControl.h"
#include "game/competition/DressageDUSceneContent.h"
#include "game/competition/DressageSceneManager.h"
#include "game/competition/DressageSelectCompetitionUIControl.h"
#include "game/competition/DressageUiTool.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/RectTransform.h"
#include "studio/ui/MirraUINormalButton.h"

HF_REGISTER_COMPONENT(game::DressageSceneContent)

namespace game {

namespace {

// The cards' row rests below the screen's bottom edge; the screen raises each card by its own
// height above the row (DressageSelectCompetitionUIControl::m_localPosY) to show it.
constexpr float kCardRowBelow = 300.0f;
constexpr float kCardGap = 40.0f;
constexpr float kCardHeight = 420.0f;
// The select control is the card's foot, where its price or its continue mark shows.
constexpr engine::Vector2 kSelectSize{260.0f, 120.0f};
constexpr float kSelectLift = 80.0f;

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
        SceneUiCanvas::PlaceBack(back);
        back->AddComponent<studio::MirraUINormalButton>()->set_ButtonID(studio::MirraUIButtonID::Common_Back);
    }
    // The cards stand on a screen canvas of their own, their row anchored at the screen's bottom.
    if (engine::Transform* cards = screen->_demandUIRoot.get();
        cards != nullptr && cards->parent() != nullptr) {
        engine::GameObject* cardCanvas = cards->parent()->gameObject();
        if (cardCanvas->GetComponent<engine::Canvas>() == nullptr) {
            SceneUiCanvas::Make(cardCanvas);
            engine::GameObject* row = cards->gameObject();
            auto* rect = row->GetComponent<engine::RectTransform>();
            rect = rect != nullptr ? rect : row->AddComponent<engine::RectTransform>();
            rect->set_anchorMin({0.5f, 0.0f});
            rect->set_anchorMax({0.5f, 0.0f});
            rect->set_sizeDelta(engine::Vector2::zero());
            rect->set_anchoredPosition({0.0f, -kCardRowBelow});
        }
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

void DressageSceneContent::PlaceCard(CompetitionDemandElement* card, int index, int count) {
    if (card == nullptr || count <= 0) {
        return;
    }
    const float step = ComPopupManager::kReferenceWidth / static_cast<float>(count);
    const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * step;
    SceneUiCanvas::Place(card->gameObject(), {step - kCardGap, kCardHeight}, {0.5f, 0.5f}, {x, 0.0f});
    if (engine::Button* select = card->selectButton.get()) {
        SceneUiCanvas::Place(select->gameObject(), kSelectSize, {0.5f, 0.0f}, {0.0f, kSelectLift});
    }
}

void DressageSceneContent::Awake() {
    // Without a manager found yet, the manager wires the content itself when it starts.
    Build(gameObject(), engine::Object::FindObjectOfType<DressageSceneManager>(true));
}

} // namespace game
