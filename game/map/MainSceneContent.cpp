#include "game/map/MainSceneContent.h"

#include "game/dress/MapFashionContestControl.h"

#include "game/map/BuildingStateManager.h"
#include "game/map/GameBuildingEffectBaseView.h"
#include "game/map/GameBuildingEffectCarView.h"
#include "game/map/GameBuildingModelCreator.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneManager.h"
#include "game/map/MainSceneTrainingGirl.h"
#include "game/map/RoleAiBehavior.h"
#include "game/progress/hud/UIMetalControl.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiHorsePowerControl.h"
#include "game/progress/hud/UiJumpControl.h"
#include "game/progress/hud/UiRiderPowerControl.h"
#include "game/progress/hud/UiSiloControl.h"
#include "game/progress/hud/UiSpeedControl.h"
#include "game/progress/hud/UiStaminaControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/store/wheels/GameSpinWheelUIButtonControl.h"
#include "game/training/TrainningStateControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/EventTrigger.h"
#include "runtime/engine/ui/Graphic.h"
#include "runtime/engine/ui/GraphicRaycaster.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "studio/ui/MirraUINormalButton.h"

#include <functional>

HF_REGISTER_COMPONENT(game::MainSceneContent)

namespace game {

namespace {

constexpr float kTouchPlaneDistance = 1.0f;
constexpr int kTouchCanvasOrder = -10; // below the popups' canvas
constexpr int kBuildingColumns = 8;
constexpr float kBuildingDistance = 30.0f;
constexpr float kBuildingStep = 7.0f;
constexpr float kRowHeight = 6.0f;
constexpr float kBuildingSize = 4.0f;
constexpr float kPanelLift = 1.5f;
constexpr int kPanelCanvasOrder = 50; // between the touch area and the popups
constexpr engine::Vector2 kCupSize{140.0f, 140.0f};
constexpr engine::Vector2 kCupAt{-110.0f, 110.0f}; // from the bottom right corner
// The heads-up buttons: the currency bars along the top corners, the mission and wheel buttons in
// the bottom left corner (the cup has the bottom right, the map's open sky the top middle).
constexpr engine::Vector2 kBarSize{300.0f, 90.0f};
constexpr engine::Vector2 kBarPlusSize{80.0f, 80.0f};
constexpr engine::Vector2 kCornerButtonSize{160.0f, 160.0f};
constexpr engine::Vector2 kRedPointSize{40.0f, 40.0f};

engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
    engine::Transform* found = root->transform()->Find(name);
    return found != nullptr ? found->gameObject() : engine::GameObject::Create(name, root->transform());
}

void BuildCameras(engine::GameObject* root, MainSceneManager* map) {
    if (engine::Camera::main() == nullptr) {
        engine::GameObject* rig = Child(root, "CameraRig");
        engine::GameObject* cam = engine::GameObject::Create("MainCamera", rig->transform());
        cam->set_tag("MainCamera");
        cam->AddComponent<engine::Camera>();
    }
    engine::Transform* placed = root->transform()->Find("AvatarCamera");
    engine::GameObject* avatar = placed != nullptr ? placed->gameObject() : nullptr;
    if (avatar == nullptr) {
        avatar = engine::GameObject::Create("AvatarCamera", root->transform());
        // Off between pictures; it must never count as the main camera.
        avatar->AddComponent<engine::Camera>()->set_enabled(false);
    }
    if (map != nullptr && !map->avatarCam) {
        map->avatarCam = engine::Ref<engine::Camera>(avatar->GetComponent<engine::Camera>());
    }
}

// The map takes a finger on a full-screen picture of a canvas of its own, drawn by the map's camera
// below the popups' canvas; the map then casts the touch's ray into the farm.
void BuildTouchArea(engine::GameObject* root, MainSceneManager* map) {
    engine::GameObject* canvasObject = Child(root, "TouchCanvas");
    if (canvasObject->GetComponent<engine::Canvas>() == nullptr) {
        canvasObject->AddComponent<engine::RectTransform>();
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->set_renderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->set_planeDistance(kTouchPlaneDistance);
        canvas->set_worldCamera(engine::Camera::main());
        canvas->set_sortingOrder(kTouchCanvasOrder);
        canvasObject->AddComponent<engine::GraphicRaycaster>();
    }
    engine::GameObject* area = Child(canvasObject, "TouchArea");
    if (area->GetComponent<engine::Image>() == nullptr) {
        auto* rect = area->GetComponent<engine::RectTransform>();
        if (rect == nullptr) {
            rect = area->AddComponent<engine::RectTransform>();
        }
        rect->set_anchorMin(engine::Vector2::zero());
        rect->set_anchorMax(engine::Vector2::one());
        rect->set_offsetMin(engine::Vector2::zero());
        rect->set_offsetMax(engine::Vector2::zero());
        area->AddComponent<engine::Image>()->set_color(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    engine::EventTrigger* trigger = area->GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) {
        trigger = area->AddComponent<engine::EventTrigger>();
    }
    if (map != nullptr && !map->touchArea) {
        map->touchArea = engine::Ref<engine::EventTrigger>(trigger);
    }
}

// The buildings' panels float on a canvas of their own, drawn by the UI camera between the map's
// touch area and the popups.
engine::Transform* BuildPanelCanvas(engine::GameObject* root) {
    engine::GameObject* canvasObject = Child(root, "BuildingUiCanvas");
    SceneUiCanvas::Make(canvasObject, kPanelCanvasOrder);
    return canvasObject->transform();
}

// A model without a collider of its own stands in two rows before the near camera's first view
// (the rig's place and yaw), with a box on the buildings' layer that the map's touch ray hits; the
// near camera faces it at that yaw.
void PlaceBuilding(MainSceneBuildingTag* tag, engine::GameObject* model, int index, const MainSceneManager* map,
                   engine::Transform* panels) {
    if (map == nullptr || model->GetComponentInChildren<engine::Collider>(true) != nullptr) {
        return;
    }
    const float yaw = map->defaultEulr0.y;
    const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, yaw, 0.0f);
    const int row = index / kBuildingColumns;
    const float column = static_cast<float>(index % kBuildingColumns) - (kBuildingColumns - 1) / 2.0f;
    const engine::Vector3 offset(column * kBuildingStep, row == 0 ? -kRowHeight : kRowHeight, kBuildingDistance);
    model->transform()->set_position(map->defaultPos0 + facing * offset);
    model->transform()->set_rotation(facing);
    model->set_layer(MainSceneManager::kBuildingLayer);
    model->AddComponent<engine::BoxCollider>()->set_size(
        engine::Vector3(kBuildingSize, kBuildingSize, kBuildingSize));
    tag->camCenterY = yaw;
    // Its panel stands above its box, clear of the point a finger taps the building at.
    engine::GameObject* anchor = engine::GameObject::Create("UiPoint", model->transform());
    anchor->transform()->set_localPosition(engine::Vector3(0.0f, kBuildingSize / 2.0f + kPanelLift, 0.0f));
    tag->cubePoint1 = engine::Ref<engine::Transform>(anchor->transform());
    tag->cubePoint2 = tag->cubePoint1;
    if (!tag->uiParent) {
        tag->uiParent = engine::Ref<engine::Transform>(panels);
    }
}

void BuildBuildings(engine::GameObject* root, const MainSceneManager* map) {
    engine::GameObject* holder = Child(root, "Buildings");
    GameBuildingModelCreator* creator = holder->GetComponent<GameBuildingModelCreator>();
    if (creator == nullptr) {
        creator = holder->AddComponent<GameBuildingModelCreator>();
    }
    creator->Init();
    engine::Transform* panels = BuildPanelCanvas(root);
    int placed = 0;
    for (BuildingType type : BuildingStateManager::initTypes()) {
        engine::GameObject* model = creator->GetModel(type);
        if (model == nullptr) {
            continue;
        }
        MainSceneBuildingTag* tag = model->GetComponentInChildren<MainSceneBuildingTag>(true);
        if (tag == nullptr) {
            tag = model->AddComponent<MainSceneBuildingTag>();
            tag->buildingType = type;
        }
        PlaceBuilding(tag, model, placed++, map, panels);
        // The effect view sits beside the tag, which prepares it when it starts.
        engine::GameObject* tagged = tag->gameObject();
        if (tagged->GetComponent<GameBuildingEffectBaseView>() == nullptr) {
            if (type == BuildingType::Truck) {
                tagged->AddComponent<GameBuildingEffectCarView>();
            } else {
                tagged->AddComponent<GameBuildingEffectBaseView>();
            }
        }
        if (type == BuildingType::RidingCenter &&
            model->GetComponentInChildren<MainSceneTrainingGirl>(true) == nullptr) {
            engine::GameObject::Create("TrainingGirl", model->transform())
                ->AddComponent<MainSceneTrainingGirl>();
        }
        if (type == BuildingType::HorseRing &&
            model->GetComponentInChildren<TrainningStateControl>(true) == nullptr) {
            TrainningStateControl::CreateOn(model->transform());
        }
    }
}

void BuildRoles(engine::GameObject* root, MainSceneManager* map) {
    engine::GameObject* anchor = Child(root, "Girl0Anchor");
    engine::GameObject* rail = Child(root, "Handrail");
    engine::GameObject* horseObject = Child(root, "Horse0Behavior");
    RoleAiBehavior* horse = horseObject->GetComponent<RoleAiBehavior>();
    if (horse == nullptr) {
        horse = horseObject->AddComponent<RoleAiBehavior>();
    }
    if (map == nullptr) {
        return;
    }
    if (!map->girl0Controler) {
        map->girl0Controler = engine::Ref<engine::GameObject>(anchor);
    }
    if (!map->handrailModel) {
        map->handrailModel = engine::Ref<engine::GameObject>(rail);
    }
    if (!map->horseBehavior) {
        map->horseBehavior = engine::Ref<RoleAiBehavior>(horse);
    }
}

// The map's own buttons on a screen canvas of the map: the cup in the bottom right corner, and the
// competition and dressage entries that rise above it when the cup is pressed (they rest under it).
void BuildSceneButtons(engine::GameObject* root, MainSceneManager* map) {
    engine::GameObject* canvasObject = Child(root, "HudCanvas");
    SceneUiCanvas::Make(canvasObject);
    engine::GameObject* cups = Child(canvasObject, "CupButtons");
    SceneUiCanvas::Place(cups, kCupSize, {1.0f, 0.0f}, kCupAt);
    cups->GetComponent<engine::Graphic>()->set_raycastTarget(false);
    std::vector<engine::Ref<engine::Transform>> entries;
    for (const char* key : {"CupBtn_com", "CupBtn_du"}) {
        engine::GameObject* entry = Child(cups, key);
        if (entry->GetComponent<studio::MirraUINormalButton>() == nullptr) {
            SceneUiCanvas::Place(entry, kCupSize, {0.5f, 0.5f});
            entry->AddComponent<studio::MirraUINormalButton>()->set_ButtonKey(key);
        }
        entries.emplace_back(entry->transform());
    }
    // Built after the entries, the cup is drawn over them while they rest.
    engine::GameObject* cup = Child(canvasObject, "CupBtn");
    if (cup->GetComponent<studio::MirraUINormalButton>() == nullptr) {
        SceneUiCanvas::Place(cup, kCupSize, {1.0f, 0.0f}, kCupAt);
        cup->AddComponent<studio::MirraUINormalButton>()->set_ButtonKey("CupBtn");
    }
    if (map != nullptr && map->competitionUis.empty()) {
        map->competitionUis = entries;
    }
}

// A button whose tap runs `press`, placed on the heads-up canvas.
engine::GameObject* HudButton(engine::GameObject* parent, const char* name, engine::Vector2 size,
                              engine::Vector2 anchor, engine::Vector2 at, std::function<void()> press) {
    engine::GameObject* go = Child(parent, name);
    if (go->GetComponent<engine::Button>() == nullptr) {
        SceneUiCanvas::Place(go, size, anchor, at);
        go->AddComponent<engine::Button>()->onClick().AddListener(std::move(press));
    }
    return go;
}

// A currency bar: a tap on the bar or on its plus button opens the store at the bar's tab.
template <class Bar>
void HudBar(engine::GameObject* canvas, const char* name, Bar* bar, engine::Vector2 anchor, engine::Vector2 at,
            void (Bar::*whole)(), void (Bar::*plus)()) {
    const engine::Ref<Bar> ref(bar);
    engine::GameObject* go = HudButton(canvas, name, kBarSize, anchor, at, [ref, whole] {
        if (Bar* b = ref.get()) {
            (b->*whole)();
        }
    });
    HudButton(go, "AddBtn", kBarPlusSize, {1.0f, 0.5f}, {-kBarPlusSize.x / 2.0f, 0.0f}, [ref, plus] {
        if (Bar* b = ref.get()) {
            (b->*plus)();
        }
    });
}

// The heads-up buttons a player taps, on a screen canvas of the heads-up display.
void BuildHudButtons(engine::GameObject* hud) {
    engine::GameObject* canvas = Child(hud, "HudButtons");
    SceneUiCanvas::Make(canvas);
    HudBar(canvas, "CoinBar", hud->GetComponent<UiCoinControl>(), {0.0f, 1.0f}, {200.0f, -60.0f},
           &UiCoinControl::ClickWholeBtn, &UiCoinControl::ClickAddCoin);
    HudBar(canvas, "GemBar", hud->GetComponent<UiDiamondControl>(), {0.0f, 1.0f}, {520.0f, -60.0f},
           &UiDiamondControl::ClickWholeBtn, &UiDiamondControl::ClickAddBtn);
    HudBar(canvas, "EnergyBar", hud->GetComponent<UiEnergyControl>(), {1.0f, 1.0f}, {-200.0f, -60.0f},
           &UiEnergyControl::ClickWholeBtn, &UiEnergyControl::ClickAddBtn);
    const engine::Ref<UiMissionControl> missions(hud->GetComponent<UiMissionControl>());
    engine::GameObject* missionButton =
        HudButton(canvas, "MissionBtn", kCornerButtonSize, {0.0f, 0.0f}, {100.0f, 160.0f}, [missions] {
            if (UiMissionControl* control = missions.get()) {
                control->ClickMissionBtn();
            }
        });
    if (UiMissionControl* control = missions.get(); control != nullptr && !control->uiParent) {
        control->uiParent = engine::Ref<engine::GameObject>(missionButton);
    }
    // The daily wheel's button shows the look of the wheel that is due.
    engine::GameObject* wheelObject = Child(canvas, "WheelBtn");
    if (wheelObject->GetComponent<GameSpinWheelUIButtonControl>() == nullptr) {
        SceneUiCanvas::Place(wheelObject, kCornerButtonSize, {0.0f, 0.0f}, {280.0f, 160.0f});
        wheelObject->GetComponent<engine::Graphic>()->set_raycastTarget(false);
        auto* wheel = wheelObject->AddComponent<GameSpinWheelUIButtonControl>();
        const engine::Ref<GameSpinWheelUIButtonControl> ref(wheel);
        engine::Ref<engine::GameObject>* looks[] = {&wheel->spinWheel, &wheel->premiumWheel, &wheel->noneWheel};
        const char* names[] = {"SpinWheel", "PremiumWheel", "NoneWheel"};
        for (int i = 0; i < 3; ++i) {
            const std::string key = names[i];
            engine::GameObject* look =
                HudButton(wheelObject, names[i], kCornerButtonSize, {0.5f, 0.5f}, {}, [ref, key] {
                    if (GameSpinWheelUIButtonControl* control = ref.get()) {
                        control->OnButtonClick(key);
                    }
                });
            // Hidden until the wheel's state shows the look that is due.
            look->SetActive(false);
            *looks[i] = engine::Ref<engine::GameObject>(look);
        }
        // The free daily spin's red point on the button's top right corner; a tap goes to the wheel.
        engine::GameObject* point = engine::GameObject::Create("RedPoint", wheelObject->transform());
        SceneUiCanvas::Place(point, kRedPointSize, {1.0f, 1.0f},
                             {-kRedPointSize.x / 2.0f, -kRedPointSize.y / 2.0f});
        if (auto* image = point->GetComponent<engine::Image>()) {
            image->set_color(engine::Color(0.9f, 0.1f, 0.1f, 1.0f));
            image->set_raycastTarget(false);
        }
        point->SetActive(false);
        wheel->redPoint = engine::Ref<engine::GameObject>(point);
    }
}

} // namespace

void MainSceneContent::Build(engine::GameObject* root, MainSceneManager* map) {
    if (root == nullptr) {
        return;
    }
    BuildCameras(root, map);
    BuildTouchArea(root, map);
    BuildBuildings(root, map);
    BuildRoles(root, map);
    BuildSceneButtons(root, map);
    if (map != nullptr) {
        map->CollectBuildingTags(root);
    }
}

engine::GameObject* MainSceneContent::BuildHud(engine::GameObject* root) {
    engine::Transform* placed = root != nullptr ? root->transform()->Find("Hud") : nullptr;
    if (placed != nullptr) {
        return placed->gameObject();
    }
    auto* hud = engine::GameObject::Create("Hud", root != nullptr ? root->transform() : nullptr);
    hud->AddComponent<UiCoinControl>();
    hud->AddComponent<UiDiamondControl>();
    hud->AddComponent<UiEnergyControl>();
    hud->AddComponent<UiXpControl>();
    hud->AddComponent<UiMissionControl>();
    hud->AddComponent<UiHorsePowerControl>();
    hud->AddComponent<UiRiderPowerControl>();
    hud->AddComponent<UiSpeedControl>();
    hud->AddComponent<UiStaminaControl>();
    hud->AddComponent<UiJumpControl>();
    hud->AddComponent<UiSiloControl>();
    hud->AddComponent<UIMetalControl>();
    BuildHudButtons(hud);
    // The fashion contest's entry: its button at the screen's right edge, shown once the contest is
    // on for the player and its intro has closed.
    MapFashionContestControl::BuildEntry(Child(hud, "FashionContest"));
    return hud;
}

void MainSceneContent::Awake() {
    // While its scene is still being built the scene's objects are not searchable yet: the content
    // waits until the scene has loaded, which is before any of its objects starts.
    if (gameObject()->scene().isLoaded()) {
        Wire();
    }
}

void MainSceneContent::OnLevelWasLoaded(int level) {
    (void)level;
    if (!wired_) {
        Wire();
    }
}

void MainSceneContent::Wire() {
    wired_ = true;
    MainSceneManager* map = engine::Object::FindObjectOfType<MainSceneManager>(true);
    if (map == nullptr) {
        engine::Debug::LogWarning("MainSceneContent: no map scene manager; the content is built unwired");
    }
    Build(gameObject(), map);
}

} // namespace game
