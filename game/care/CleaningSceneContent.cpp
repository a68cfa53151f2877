/*
 * Assembles the washing scene under one root object by finding or creating each piece, then fills
 * the empty references of the scene manager and the brush. Awake builds with whatever manager
 * exists, possibly none. Start builds again once a manager can be found, and this second pass
 * reuses the objects of the first. The world is built before the UI because the brush takes its
 * player from the manager, which the world step fills.
 */
#include "game/care/CleaningSceneContent.h"

#include "game/care/CleanSceneManager.h"
#include "game/care/ShowerItemControl.h"
#include "game/care/ShowerPlayerControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/EventSystem.h"
#include "runtime/engine/ui/GraphicRaycaster.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraUINormalButton.h"

HF_REGISTER_COMPONENT(game::CleaningSceneContent)

namespace game {

namespace {

// Reusing a node that already has the name is what makes Build repeatable: the second pass gets
// the same objects back and adds no twins. The parent must not be null.
engine::GameObject* Child(engine::Transform* parent, const std::string& name) {
    engine::Transform* found = parent->Find(name);
    return found != nullptr ? found->gameObject() : engine::GameObject::Create(name, parent);
}

// The size is applied only when the RectTransform is added here, so one that came with the scene
// keeps its own size.
engine::RectTransform* Rect(engine::GameObject* go, engine::Vector2 size) {
    auto* rect = go->GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        rect = go->AddComponent<engine::RectTransform>();
        rect->set_sizeDelta(size);
    }
    return rect;
}

// Keeps a second Build from stacking another component of the same type on the object.
template <class T> T* Ensure(engine::GameObject* go) {
    T* c = go->GetComponent<T>();
    return c != nullptr ? c : go->AddComponent<T>();
}

void BuildWorld(engine::GameObject* root, CleanSceneManager* manager) {
    // An existing main camera is left alone, position included. Only without one is a camera
    // placed at (0, 1, -10), looking from the horse's height of 1.
    if (engine::Camera::main() == nullptr) {
        engine::GameObject* cam = Child(root->transform(), "MainCamera");
        cam->set_tag("MainCamera");
        cam->transform()->set_position({0.0f, 1.0f, -CleaningSceneContent::kCameraDistance});
        Ensure<engine::Camera>(cam);
    }
    engine::GameObject* holder = Child(root->transform(), "HorseHolder");
    engine::GameObject* animRoot = Child(holder->transform(), "AnimRoot");
    // The name comes from the brush's own constant, so the two sides cannot drift apart.
    engine::GameObject* collider = Child(holder->transform(), ShowerItemControl::kHorseColliderName);
    auto* box = Ensure<engine::BoxCollider>(collider);
    // In the collider's local space the box reaches from -2 to 2 in x, from -0.25 to 2.25 in y (1
    // plus or minus half of 2.5) and from -0.75 to 0.75 in z. Centre and size are written on every
    // Build, also over values the scene brought along.
    box->set_center({0.0f, 1.0f, 0.0f});
    box->set_size({4.0f, 2.5f, 1.5f});
    auto* player = Ensure<ShowerPlayerControl>(holder);
    // A root already wired wins over the one built here; the same test guards the other references
    // below.
    if (!player->animRoot) {
        player->animRoot = engine::Ref<engine::Transform>(animRoot->transform());
    }
    if (!player->moveRoot) {
        player->moveRoot = engine::Ref<engine::Transform>(holder->transform());
    }
    engine::GameObject* horsePos = Child(root->transform(), "HorsePos");
    horsePos->transform()->set_position({0.0f, 1.0f, 0.0f});
    // Without a manager the objects still exist, and a later Build with a manager wires them.
    if (manager == nullptr) {
        return;
    }
    if (!manager->playerControl) {
        manager->playerControl = engine::Ref<ShowerPlayerControl>(player);
    }
    if (!manager->HorsePos) {
        manager->HorsePos = engine::Ref<engine::GameObject>(horsePos);
    }
}

void BuildUi(engine::GameObject* root, CleanSceneManager* manager) {
    // The test asks for the current event system and not for a child name, so one that stands
    // elsewhere also prevents a second.
    if (engine::EventSystem::current() == nullptr) {
        engine::GameObject::Create("EventSystem", root->transform())->AddComponent<engine::EventSystem>();
    }
    engine::GameObject* canvas = Child(root->transform(), "CleanCanvas");
    Rect(canvas, {1080.0f, 1920.0f});
    Ensure<engine::Canvas>(canvas);
    Ensure<engine::GraphicRaycaster>(canvas);

    engine::GameObject* hud = Child(canvas->transform(), "Hud");
    auto* xp = Ensure<UiXpControl>(hud);
    auto* energy = Ensure<UiEnergyControl>(hud);
    engine::GameObject* xpPos = Child(canvas->transform(), "XpPos");
    engine::GameObject* energyPos = Child(canvas->transform(), "EnergyPos");

    engine::GameObject* panel = Child(canvas->transform(), "BrushPanel");
    // The position is set on every Build, not only the first, so each pass puts the panel back at
    // its hidden height. Build therefore belongs before the panel is shown.
    Rect(panel, {1080.0f, 400.0f})->set_anchoredPosition({0.0f, CleanSceneManager::kBrushPanelHiddenY});
    engine::GameObject* slot = Child(panel->transform(), "BrushSlot");
    Rect(slot, {300.0f, 300.0f});
    engine::GameObject* tray = Child(slot->transform(), "WoodBg");
    Rect(tray, {300.0f, 120.0f});
    engine::GameObject* brushObject = Child(slot->transform(), "Brush");
    Rect(brushObject, {200.0f, 200.0f});
    Ensure<engine::Image>(brushObject);
    auto* brush = Ensure<ShowerItemControl>(brushObject);
    engine::GameObject* water = Child(brushObject->transform(), "WaterPlane");
    engine::GameObject* dust = Child(brushObject->transform(), "Dust");
    // The dust, like the hand further down, is switched off again on every pass.
    dust->SetActive(false);
    engine::GameObject* costLabel = Child(slot->transform(), "WaterCost");
    Rect(costLabel, {200.0f, 60.0f})->set_anchoredPosition({0.0f, -130.0f});
    auto* cost = Ensure<engine::Text>(costLabel);
    // A label, not a target: presses go to the brush.
    cost->set_raycastTarget(false);
    engine::GameObject* hand = Child(canvas->transform(), "FtueHand");
    hand->SetActive(false);
    engine::GameObject* brushPos = Child(slot->transform(), "BrushPos");

    if (!brush->woodBg) {
        brush->woodBg = engine::Ref<engine::GameObject>(tray);
    }
    if (!brush->waterPlane) {
        brush->waterPlane = engine::Ref<engine::GameObject>(water);
    }
    if (!brush->DustObj) {
        brush->DustObj = engine::Ref<engine::GameObject>(dust);
    }
    if (!brush->waterCost) {
        brush->waterCost = engine::Ref<engine::Text>(cost);
    }
    if (manager == nullptr) {
        return;
    }
    // The player is taken from the manager and not from the holder just built, so the brush and
    // the manager share one player even when the scene wired its own.
    if (!brush->horsePlayerControl) {
        brush->horsePlayerControl = manager->playerControl;
    }
    if (!brush->sceneManager) {
        brush->sceneManager = engine::Ref<CleanSceneManager>(manager);
    }
    if (!manager->brushControl) {
        manager->brushControl = engine::Ref<ShowerItemControl>(brush);
    }
    if (!manager->brushUIParent) {
        manager->brushUIParent = engine::Ref<engine::GameObject>(panel);
    }
    // The list is filled as a whole or not at all: a list that already holds a single bar gets
    // neither of these two.
    if (manager->ComUiBars.empty()) {
        manager->ComUiBars = {engine::Ref<ComUiBarBase>(xp), engine::Ref<ComUiBarBase>(energy)};
    }
    if (!manager->xpPos) {
        manager->xpPos = engine::Ref<engine::GameObject>(xpPos);
    }
    if (!manager->energyPos) {
        manager->energyPos = engine::Ref<engine::GameObject>(energyPos);
    }
    if (!manager->BrushPos) {
        manager->BrushPos = engine::Ref<engine::GameObject>(brushPos);
    }
    if (!manager->ani) {
        manager->ani = engine::Ref<engine::GameObject>(hand);
    }
}

// The way back to the map stands in the top left corner of the scene's screen canvas (clear of the
// debug button), as in the stable and the dress scene.
void BuildButtons(engine::GameObject* root) {
    engine::GameObject* buttons = Child(Child(root->transform(), "CleanUi")->transform(), "Buttons");
    SceneUiCanvas::Make(buttons);
    engine::GameObject* back = Child(buttons->transform(), "BackBtn");
    // The button component doubles as the mark that the back button is finished. Once it is there,
    // neither the placement nor the button ID is touched again.
    if (back->GetComponent<studio::MirraUINormalButton>() == nullptr) {
        SceneUiCanvas::PlaceBack(back);
        back->AddComponent<studio::MirraUINormalButton>()->set_ButtonID(studio::MirraUIButtonID::Common_Back);
    }
}

} // namespace

// The order matters: BuildWorld sets the manager's playerControl, which BuildUi then copies into
// the brush. A null root builds nothing.
void CleaningSceneContent::Build(engine::GameObject* root, CleanSceneManager* manager) {
    if (root == nullptr) {
        return;
    }
    BuildWorld(root, manager);
    BuildUi(root, manager);
    BuildButtons(root);
}

void CleaningSceneContent::Awake() {
    // Passing true lets the search find a manager on an inactive object too. When none is found,
    // null goes through and only the objects are made.
    Build(gameObject(), engine::Object::FindObjectOfType<CleanSceneManager>(true));
}

// This runs even when Awake already found the manager. The pass then finds its objects and
// references in place and mainly repeats the fixed positions and the hidden states. Without a
// manager, what Awake built stays as it is.
void CleaningSceneContent::Start() {
    auto* manager = engine::Object::FindObjectOfType<CleanSceneManager>(true);
    if (manager == nullptr) {
        engine::Debug::LogWarning("CleaningSceneContent: no washing scene manager; the content stays unwired");
        return;
    }
    Build(gameObject(), manager);
}

} // namespace game
