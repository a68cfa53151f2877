/*
 * Builds the training scene's objects in code and wires them to the scene manager, and registers
 * the templates of the win and fail popups. Awake or an outside caller reaches Build through
 * BuildOnce, which lets it run a single time. Build makes the route, camera, player, canvas and
 * games with the helpers above it, places the controls on screen, and last hands the references to
 * the manager. Controls are placed by looking up their paths, so object names here must agree
 * between the code that creates them and the code that places them.
 */
#include "game/training/TrainingSceneContent.h"

#include "game/map/BuildingCountDownControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiHorsePowerControl.h"
#include "game/progress/hud/UiJumpControl.h"
#include "game/progress/hud/UiStaminaControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/training/DanceControl.h"
#include "game/training/DrawGesturesTip.h"
#include "game/training/DrawTest.h"
#include "game/training/GameUISelectButton.h"
#include "game/training/TamingGameControl.h"
#include "game/training/TamingItemControl.h"
#include "game/training/TrainingGameControl.h"
#include "game/training/TrainingPlayerControl.h"
#include "game/training/TrainingPopupFailView.h"
#include "game/training/TrainingPopupWinView.h"
#include "game/training/TrainingProcessView.h"
#include "game/training/TrainingRouteControl.h"
#include "game/training/TrainingSceneManager.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/gestures/DragRecognizer.h"
#include "runtime/gestures/DrawnShapeRecognizer.h"
#include "runtime/gestures/PointCloudRecognizer.h"
#include "studio/ui/MirraUINormalButton.h"

#include <cmath>
#include <numbers>
#include <string>

HF_REGISTER_COMPONENT(game::TrainingSceneContent)

namespace game {

namespace {

// A null parent is allowed and makes the object without a parent transform.
engine::GameObject* TrainingSceneContentChild(engine::GameObject* parent, const std::string& name) {
    return engine::GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
}

template <class T> T* TrainingSceneContentChildWith(engine::GameObject* parent, const std::string& name) {
    return TrainingSceneContentChild(parent, name)->AddComponent<T>();
}

// The object name doubles as the button key, so one string serves both the path lookup in
// PlaceScreenControls and the click the scene hears by name.
studio::MirraUINormalButton* NamedButton(engine::GameObject* parent, const std::string& name) {
    auto* button = TrainingSceneContentChildWith<studio::MirraUINormalButton>(parent, name);
    button->set_ButtonKey(name);
    return button;
}

// Like NamedButton, but the button also carries the activity it starts and the scene it belongs
// to, here the training scene for both choices.
GameUISelectButton* ChoiceButton(engine::GameObject* parent, const std::string& name, ActivityType type) {
    auto* button = TrainingSceneContentChildWith<GameUISelectButton>(parent, name);
    button->set_ButtonKey(name);
    button->type = type;
    button->sceneId = studio::MirraSceneID::Training;
    return button;
}

// A ring of marks about 40 units round on the ring's ground (layer 9, mask 512).
void BuildRoute(engine::GameObject* root, TrainingGameControl*& game) {
    auto* ground = TrainingSceneContentChild(root, "RingGround");
    ground->set_layer(9);
    auto* box = ground->AddComponent<engine::BoxCollider>();
    // The box is 1 unit high and its object sits half a unit below zero, so the top face lies at
    // height 0, level with the route's marks.
    box->set_size({40.0f, 1.0f, 40.0f});
    ground->transform()->set_position({0.0f, -0.5f, 0.0f});

    auto* routeObject = TrainingSceneContentChild(root, "TrainingRoute");
    // Kept inactive while the components are added and wired. The route samples its marks in Awake
    // and does nothing without curPathParent, so activating the object before that field is set
    // would leave the route empty.
    routeObject->SetActive(false);
    auto* marks = TrainingSceneContentChild(routeObject, "PathPoints");
    constexpr int kMarks = 10;
    constexpr float kRadius = 6.4f;
    for (int i = 0; i < kMarks; ++i) {
        // Ten marks stand 36 degrees apart: Point0 at (6.4, 0, 0), Point1 at about (5.18, 0,
        // 3.76). A circle of radius 6.4 measures about 40.2 units round.
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kMarks;
        TrainingSceneContentChild(marks, "Point" + std::to_string(i))
            ->transform()
            ->set_position({kRadius * std::cos(a), 0.0f, kRadius * std::sin(a)});
    }
    auto* route = routeObject->AddComponent<TrainingRouteControl>();
    // The order of the children under this transform is the order of the route.
    route->curPathParent = engine::Ref<engine::Transform>(marks->transform());
    auto* obstacles = TrainingSceneContentChild(routeObject, "Obstacles");
    game = routeObject->AddComponent<TrainingGameControl>();
    game->_obsatcleRoot = engine::Ref<engine::GameObject>(obstacles);
    game->_trainingRouteControl = engine::Ref<TrainingRouteControl>(route);
    // Everything the route and game components refer to is in place by now, so they can wake.
    routeObject->SetActive(true);
}

// The trick-drawing game: its shape display in the scene, the stroke drawer, the drawing canvas whose
// drags feed the drawer and both recognizers, the first-time hint hand and the game object itself,
// whose UI "UI_Dance" (prompts, hearts, results) it makes under the canvas when it starts.
DanceControl* BuildDanceGame(engine::GameObject* root, engine::GameObject* sceneRoot, engine::GameObject* canvas) {
    // Spreads the pieces over three parents: the shape display and drawer go into the scene root,
    // the drawing canvas, hint hand and prompt parent onto the screen canvas, and the recognizer
    // and game object directly under root. The returned control still has to be given to the
    // player, which Build does.
    auto* shapes = TrainingSceneContentChild(sceneRoot, "GesturesTip");
    auto* display = shapes->AddComponent<DrawGesturesTip>();
    display->m_TipRoot_01 = engine::Ref<engine::Transform>(TrainingSceneContentChild(shapes, "TipRoot_01")->transform());
    display->m_TipRoot_02 = engine::Ref<engine::Transform>(TrainingSceneContentChild(shapes, "TipRoot_02")->transform());
    auto* drawer = TrainingSceneContentChildWith<DrawTest>(sceneRoot, "DrawTest");
    auto* drawCanvas = TrainingSceneContentChild(canvas, "DrawCanvas");
    drawCanvas->AddComponent<gestures::DragRecognizer>();
    // Hidden at first, so its drag recognizer takes no strokes before a game shows the canvas.
    drawCanvas->SetActive(false);
    auto* hand = TrainingSceneContentChild(canvas, "HandTip");
    hand->SetActive(false);
    auto* uiParent = TrainingSceneContentChild(canvas, "DanceUIRoot");
    auto* shapeRecognizer = TrainingSceneContentChildWith<gestures::DrawnShapeRecognizer>(root, "ShapeRecognizer");

    auto* object = TrainingSceneContentChild(root, "DanceGame");
    auto* dance = object->AddComponent<DanceControl>();
    // This recognizer sits on the game's own object and is not handed over through a field, unlike
    // the shape recognizer wired below.
    object->AddComponent<gestures::PointCloudRecognizer>();
    dance->m_UIParent = engine::Ref<engine::Transform>(uiParent->transform());
    dance->m_GesturesTip = engine::Ref<DrawGesturesTip>(display);
    dance->drawCanvas = engine::Ref<engine::GameObject>(drawCanvas);
    dance->recognizer = engine::Ref<gestures::DrawnShapeRecognizer>(shapeRecognizer);
    dance->drawTest = engine::Ref<DrawTest>(drawer);
    dance->handTip = engine::Ref<engine::GameObject>(hand);
    return dance;
}

// The taming game's board: the arrow rows of one to five slots (the four of the four-slot row are
// the arrow templates, one per way), the three hearts, the wood carrying the row and the four way
// buttons, each telling its way.
void BuildTamingBoard(TamingGameControl* taming, engine::Transform* cameraHolder) {
    engine::GameObject* board = taming->gameObject();
    // The board starts hidden while the TamingGame object around it stays active.
    auto* ui = TrainingSceneContentChild(board, "TamingUI");
    ui->SetActive(false);
    auto* wood = TrainingSceneContentChild(ui, "TopWood");
    // Makes one row of n slots, hidden as a whole, and returns the slots from left to right. Slots
    // stand 90 units apart starting at the row's origin, so in a row of four the last is at 270.
    // The closure captures wood by reference and is used only within this function.
    const auto row = [&](int n, bool arrows) {
        auto* parent = TrainingSceneContentChild(wood, "Row" + std::to_string(n));
        parent->SetActive(false);
        std::vector<engine::Ref<engine::GameObject>> slots;
        for (int i = 0; i < n; ++i) {
            auto* slot = TrainingSceneContentChild(parent, "Slot" + std::to_string(i));
            slot->transform()->set_localPosition({static_cast<float>(i) * 90.0f, 0.0f, 0.0f});
            // An arrow slot carries its way as the slot index and an image child as its lit state.
            // It is hidden on its own too, so showing the row does not show the arrow templates.
            if (arrows) {
                auto* lit = TrainingSceneContentChildWith<engine::Image>(slot, "Lit")->gameObject();
                auto* arrow = slot->AddComponent<TamingItemControl>();
                arrow->direction = i;
                arrow->spriteImg = engine::Ref<engine::GameObject>(lit);
                slot->SetActive(false);
            }
            slots.emplace_back(slot);
        }
        return slots;
    };
    taming->TamingUI = engine::Ref<engine::GameObject>(ui);
    taming->topWood = engine::Ref<engine::GameObject>(wood);
    taming->tipPos1 = row(1, false);
    taming->tipPos2 = row(2, false);
    taming->tipPos3 = row(3, false);
    // The one row built with arrows; it needs exactly four slots because each index stands for one
    // of the four ways.
    taming->tipPos4 = row(4, true);
    taming->tipPos5 = row(5, false);
    auto* hearts = TrainingSceneContentChild(ui, "Hearts");
    for (int i = 0; i < 3; ++i) {
        taming->hearts.emplace_back(TrainingSceneContentChildWith<engine::Image>(hearts, "Heart" + std::to_string(i)));
    }
    // The order fixes the numbers: Top 0, Down 1, Left 2, Right 3. They must match the indices of
    // the four arrow slots, since both sides store them in the same direction field.
    const char* ways[] = {"Top", "Down", "Left", "Right"};
    for (int i = 0; i < 4; ++i) {
        auto* button = NamedButton(ui, ways[i]);
        button->gameObject()->AddComponent<TamingItemControl>()->direction = i;
        taming->directionBtn.emplace_back(button->gameObject());
    }
    // The same holder that carries the main camera and that the manager gets as camParent.
    taming->cameraParent = engine::Ref<engine::Transform>(cameraHolder);
}

// The scene's buttons stand on its screen canvas: the two trainings side by side in the middle of
// the choice screen with the trick and taming games below them, the way back in the top left corner
// (the choice screen's to the map, the training's to the choice screen), the taming game's four way
// buttons as a cross in the lower half, and the timer panel at the top with its rush button.
void PlaceScreenControls(engine::GameObject* canvas, BuildingCountDownControl* panel) {
    constexpr engine::Vector2 kChoiceSize{400.0f, 400.0f};
    constexpr engine::Vector2 kGameSize{400.0f, 160.0f};
    constexpr engine::Vector2 kCentre{0.5f, 0.5f};
    // The canvas is set up before any control is placed on it.
    SceneUiCanvas::Make(canvas);
    engine::Transform* root = canvas->transform();
    // Looks a control up by its path under the canvas and places it. A path that is not found is
    // skipped without a message, so renaming an object in Build without changing the path here
    // leaves that control unplaced.
    const auto place = [root](const char* path, engine::Vector2 size, engine::Vector2 anchor,
                              engine::Vector2 at) {
        if (engine::Transform* control = root->Find(path)) {
            SceneUiCanvas::Place(control->gameObject(), size, anchor, at);
        }
    };
    // The grouping objects get their rects before their children are placed, and TamingGame comes
    // before the TamingUI inside it.
    for (const char* layer : {"SelectUI", "TrainingBackBtn", "TamingGame", "TamingGame/TamingUI"}) {
        if (engine::Transform* group = root->Find(layer)) {
            PopupTemplates::EnsureRect(group->gameObject());
        }
    }
    place("SelectUI/training", kChoiceSize, kCentre, {-250.0f, 0.0f});
    place("SelectUI/taming", kChoiceSize, kCentre, {250.0f, 0.0f});
    // The temporary string lives until the call returns, so its c_str stays valid for the lookup;
    // keeping the pointer for later would not work.
    place((std::string("SelectUI/") + TrainingSceneManager::kDanceButton).c_str(), kGameSize, kCentre,
          {-250.0f, -400.0f});
    place((std::string("SelectUI/") + TrainingSceneManager::kTamingButton).c_str(), kGameSize, kCentre,
          {250.0f, -400.0f});
    // Both back buttons share one placement; they belong to different groups, the choice screen
    // and the running training.
    for (const char* path : {"SelectUI/BackToSelect", "TrainingBackBtn/homeBtn"}) {
        if (engine::Transform* back = root->Find(path)) {
            SceneUiCanvas::PlaceBack(back->gameObject());
        }
    }
    constexpr engine::Vector2 kWaySize{220.0f, 220.0f};
    constexpr engine::Vector2 kBottom{0.5f, 0.0f};
    // Heights are measured from the bottom centre: Top lands at 770, Down at 270, and Left and
    // Right at 520, 250 to either side. The 250 arm against a button size of 220 leaves 30 units
    // between neighbouring buttons along each axis, so their touch areas do not overlap.
    constexpr float kCrossY = 520.0f;
    constexpr float kCrossArm = 250.0f;
    place("TamingGame/TamingUI/Top", kWaySize, kBottom, {0.0f, kCrossY + kCrossArm});
    place("TamingGame/TamingUI/Down", kWaySize, kBottom, {0.0f, kCrossY - kCrossArm});
    place("TamingGame/TamingUI/Left", kWaySize, kBottom, {-kCrossArm, kCrossY});
    place("TamingGame/TamingUI/Right", kWaySize, kBottom, {kCrossArm, kCrossY});
    // The panel is a frame without a picture (it slides to its place when the training runs); only
    // its rush button takes a touch.
    auto* frame = panel->gameObject()->AddComponent<engine::RectTransform>();
    frame->set_sizeDelta({600.0f, 200.0f});
    // The place the panel slides to, 650 above its origin; the panel is not moved there now.
    panel->shownPosition = {0.0f, 650.0f, 0.0f};
    auto* rush = TrainingSceneContentChildWith<studio::MirraUINormalButton>(
        panel->gameObject(), TrainingSceneContent::kRushButton);
    rush->set_ButtonKey(TrainingSceneContent::kRushButton);
    SceneUiCanvas::Place(rush->gameObject(), {300.0f, 120.0f}, kCentre, {0.0f, -40.0f});
    // The handler holds a Ref rather than the raw pointer and tests it on each click, so a click
    // after the panel is gone does nothing.
    engine::Ref<BuildingCountDownControl> timer(panel);
    rush->OnClickEvent.Subscribe([timer](studio::MirraUINormalButton*) {
        if (timer) {
            timer->OnRushClick();
        }
    });
}

} // namespace

// The search includes inactive objects, so a manager that is still switched off is found too.
// Without one nothing is built here, and m_Built stays false so that a later BuildOnce can still
// do the work.
void TrainingSceneContent::Awake() {
    if (TrainingSceneManager* manager = engine::Object::FindObjectOfType<TrainingSceneManager>(true)) {
        BuildOnce(manager);
    }
}

void TrainingSceneContent::BuildOnce(TrainingSceneManager* manager) {
    if (m_Built) {
        return;
    }
    // Set before Build runs, because components made there may wake at once; a call that comes
    // back here in the meantime finds the flag and does not build a second set.
    m_Built = true;
    Build(gameObject(), manager);
}

// The order matters in two places: PlaceScreenControls needs the buttons and boards to exist
// already, and the manager is wired only after all parts are made. A null manager still gets the
// objects built under root, but nothing is linked to it.
void TrainingSceneContent::Build(engine::GameObject* root, TrainingSceneManager* manager) {
    // Filled in by BuildRoute through its reference parameter and kept for the manager at the end.
    TrainingGameControl* game = nullptr;
    BuildRoute(root, game);

    auto* sceneRoot = TrainingSceneContentChild(root, "SceneRoot");
    auto* camHolder = TrainingSceneContentChild(sceneRoot, "CamParent");
    TrainingSceneContentChild(camHolder, "Main Camera");
    auto* rig = TrainingSceneContentChild(root, "CameraMoveRoot");
    auto* rigAnimator = rig->AddComponent<engine::Animator>();
    // The camera rig keeps its animator even when the controller asset does not load; it then
    // simply has no controller assigned.
    if (auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>(kCameraAnimatorPath)) {
        rigAnimator->set_runtimeAnimatorController(controller);
    }

    auto* roles = TrainingSceneContentChild(root, "Roles");
    // The roots are nested, so moving MoveRoot along the route carries AnimRoot with it, while
    // AnimRoot can be changed on its own.
    auto* moveRoot = TrainingSceneContentChild(roles, "MoveRoot");
    auto* animRoot = TrainingSceneContentChild(moveRoot, "AnimRoot");
    auto* player = roles->AddComponent<TrainingPlayerControl>();
    player->_animRoot = engine::Ref<engine::Transform>(animRoot->transform());
    player->moveRoot = engine::Ref<engine::Transform>(moveRoot->transform());
    auto* rope = TrainingSceneContentChild(roles, "rope");

    auto* canvas = TrainingSceneContentChild(root, "TrainingCanvas");
    auto* select = TrainingSceneContentChild(canvas, "SelectUI");
    auto* running = ChoiceButton(select, "training", ActivityType::TrainRunning);
    // The button named taming starts the obstacle training. The taming game has a separate button,
    // made further down under kTamingButton.
    auto* jumping = ChoiceButton(select, "taming", ActivityType::TrainObstacle);
    auto* guide = TrainingSceneContentChild(running->gameObject(), "GuideRoot");
    guide->SetActive(false);
    auto* back = TrainingSceneContentChild(canvas, "TrainingBackBtn");
    // Sits in its own group outside SelectUI, so hiding the choice screen does not hide this way
    // back.
    NamedButton(back, "homeBtn");
    NamedButton(select, "BackToSelect");
    auto* panel = TrainingSceneContentChildWith<BuildingCountDownControl>(canvas, "BuildingCountDown");
    panel->timeText = engine::Ref<engine::Text>(TrainingSceneContentChildWith<engine::Text>(panel->gameObject(), "TimeText"));
    panel->rushText = engine::Ref<engine::Text>(TrainingSceneContentChildWith<engine::Text>(panel->gameObject(), "RushText"));
    auto* power = TrainingSceneContentChildWith<engine::Text>(canvas, "PowerText");
    auto* countDown = TrainingSceneContentChildWith<engine::Image>(canvas, "CountDown");
    auto* white = TrainingSceneContentChildWith<engine::CanvasGroup>(canvas, "WhiteImg");
    // The white overlay starts fully transparent and so does not cover the scene.
    white->set_alpha(0.0f);
    auto* xpPos = TrainingSceneContentChild(canvas, "XpPos");
    auto* skillPos = TrainingSceneContentChild(canvas, "SkillPos");
    auto* taming = TrainingSceneContentChildWith<TamingGameControl>(canvas, "TamingGame");
    // The board is built before PlaceScreenControls, which looks up TamingGame/TamingUI and the
    // four way buttons inside it.
    BuildTamingBoard(taming, camHolder->transform());
    NamedButton(select, TrainingSceneManager::kTamingButton);
    auto* process = TrainingSceneContentChildWith<TrainingProcessView>(canvas, "TrainingProcess");
    process->imgPro = engine::Ref<engine::Image>(TrainingSceneContentChildWith<engine::Image>(process->gameObject(), "ProcessFill"));
    NamedButton(select, TrainingSceneManager::kDanceButton);
    DanceControl* dance = BuildDanceGame(root, sceneRoot, canvas);
    // Links the player to the trick game; the road demo reaches the game through this field.
    player->danceControl = engine::Ref<DanceControl>(dance);
    // Must come after the choice, back, taming and trick buttons are made, since a missing path is
    // passed over silently. It also adds the rush button to the panel.
    PlaceScreenControls(canvas, panel);

    auto* bars = TrainingSceneContentChild(canvas, "Bars");
    // Gathered as base references so that the manager can hold the five bars in one list.
    std::vector<engine::Ref<ComUiBarBase>> hud{
        engine::Ref<ComUiBarBase>(TrainingSceneContentChildWith<UiXpControl>(bars, "XpBar")),
        engine::Ref<ComUiBarBase>(TrainingSceneContentChildWith<UiEnergyControl>(bars, "EnergyBar")),
        engine::Ref<ComUiBarBase>(TrainingSceneContentChildWith<UiHorsePowerControl>(bars, "HorsePowerBar")),
        engine::Ref<ComUiBarBase>(TrainingSceneContentChildWith<UiJumpControl>(bars, "JumpBar")),
        engine::Ref<ComUiBarBase>(TrainingSceneContentChildWith<UiStaminaControl>(bars, "StaminaBar"))};

    // The local links between player, route and games are already set at this point; what follows
    // are the manager's fields and the player's link back to it.
    if (manager == nullptr) {
        return;
    }
    // The choice screen's back button leads to the map.
    manager->BackSceneID = studio::MirraSceneID::Map;
    manager->sceneRoot = engine::Ref<engine::Transform>(sceneRoot->transform());
    manager->camParent = engine::Ref<engine::Transform>(camHolder->transform());
    manager->_cameraMoveRoot = engine::Ref<engine::Transform>(rig->transform());
    manager->playerControl = engine::Ref<TrainingPlayerControl>(player);
    // The route object was activated in BuildRoute, before this link exists, so the game control
    // cannot count on the manager during its Awake.
    manager->_trainingGameControl = engine::Ref<TrainingGameControl>(game);
    manager->m_TamingControl = engine::Ref<TamingGameControl>(taming);
    manager->rope = engine::Ref<engine::GameObject>(rope);
    manager->selectUI = engine::Ref<engine::GameObject>(select);
    manager->trainingBackbtn = engine::Ref<engine::GameObject>(back);
    manager->trainingButton = engine::Ref<GameUISelectButton>(running);
    manager->tamingButton = engine::Ref<GameUISelectButton>(jumping);
    // The running button fills two fields, trainingButton and _runButton, which point at the same
    // object; a change made through one shows through the other.
    manager->_runButton = engine::Ref<GameUISelectButton>(running);
    manager->_guideRoot = engine::Ref<engine::GameObject>(guide);
    // Holds the two training choices; the trick and taming game buttons are not in this list.
    manager->allButton = {engine::Ref<engine::GameObject>(running->gameObject()),
                          engine::Ref<engine::GameObject>(jumping->gameObject())};
    manager->_buildingCountDownControl = engine::Ref<BuildingCountDownControl>(panel);
    manager->_powerText = engine::Ref<engine::Text>(power);
    manager->countDown = engine::Ref<engine::Image>(countDown);
    manager->whiteImg = engine::Ref<engine::CanvasGroup>(white);
    manager->xpPos = engine::Ref<engine::GameObject>(xpPos);
    manager->skillPos = engine::Ref<engine::GameObject>(skillPos);
    manager->ComUiBars = hud;
    // Closes the circle between manager and player: each now holds a Ref to the other.
    player->sceneManager = engine::Ref<TrainingSceneManager>(manager);
}

// The fail popup: the retry button "TryAgain" and "homeBtn", which closes it and leads back to the
// choice screen; the training scene hears both by their names.
HF_TEMPLATE(game::TrainingPopupFailView::kTemplatePath, [] {
    // The root object takes the template path as its name, the same string the template is
    // registered under.
    auto* root = engine::GameObject::Create(game::TrainingPopupFailView::kTemplatePath);
    auto* popup = root->AddComponent<game::TrainingPopupFailView>();
    game::PopupTemplates::AddFrame(*popup, "txt_training_fail_title", "txt_training_fail_content");
    // The keys come from the view's constants, so the view and this template cannot drift apart in
    // spelling.
    game::PopupTemplates::AddButton(*popup, game::TrainingPopupFailView::kRetryKey, "txt_training_try_again");
    game::PopupTemplates::AddButton(*popup, game::TrainingPopupFailView::kHomeKey, "txt_training_home");
    return root;
})

// The win popup: the bonus and experience texts and the success button the player taps; the
// popup passes it on to the scene as "Success" through the relay kept hidden under the body.
HF_TEMPLATE(game::TrainingSceneContent::kWinTemplate, [] {
    auto* root = engine::GameObject::Create(game::TrainingSceneContent::kWinTemplate);
    auto* popup = root->AddComponent<game::TrainingPopupWinView>();
    game::PopupTemplates::AddFrame(*popup, "txt_training_win_title");
    // The texts and the relay are attached to the frame's body, not to the popup root.
    engine::Transform* body = game::PopupTemplates::Body(*popup);
    // Placed 130 units above the experience text, at 250 against 120, with boxes 100 high, so the
    // two lines do not overlap. Both are handed to the view through its fields.
    popup->bounsText = engine::Ref<engine::Text>(
        game::PopupTemplates::AddText(body, "bounsText", "", {800.0f, 100.0f}, {0.0f, 250.0f}));
    popup->xpText = engine::Ref<engine::Text>(
        game::PopupTemplates::AddText(body, "xpText", "", {800.0f, 100.0f}, {0.0f, 120.0f}));
    game::PopupTemplates::AddButton(*popup, game::TrainingPopupWinView::kSuccessKey, "txt_training_win_ok");
    // NamedButton gives the relay its key as well as its name, so a click raised on it is heard as
    // Success. It is a different button from the visible one, which carries kSuccessKey.
    studio::MirraUINormalButton* relay = NamedButton(body->gameObject(), "Success");
    relay->gameObject()->SetActive(false);
    popup->successBtn = engine::Ref<studio::MirraUINormalButton>(relay);
    return root;
})

} // namespace game
