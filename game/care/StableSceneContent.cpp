/*
 * Builds the stable scene's objects in code and hands references to them to StableSceneManager.
 * Awake picks the manager and calls Build, which makes the camera first, then the selection
 * buttons, the tools, the overlays and the slots. Small helpers make this tolerant of a partly
 * prepared scene: they reuse a named child or component before creating one and fill a reference
 * when it is still empty. Build also accepts a null manager; the objects are then made without
 * wiring, except the progress panels, which are skipped.
 */
#include "game/care/StableSceneContent.h"

#include "game/care/GameStableSelectUI.h"
#include "game/care/ShadowFollowHorse.h"
#include "game/care/StableClevisDragTool.h"
#include "game/care/StableInfoPanel.h"
#include "game/care/StableSceneManager.h"
#include "game/care/StackItemControl.h"
#include "game/care/WheatStackDragTool.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/MeshRenderer.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

HF_REGISTER_COMPONENT(game::StableSceneContent)

// The horseshoe model put on each hoof: the worn shoe, the new shoe, the tip marker and the
// particle effect played when the shoe goes on.
HF_TEMPLATE(game::StableSceneManager::kClevisTemplate, [] {
    auto* root = engine::GameObject::Create(game::StableSceneManager::kClevisTemplate);
    engine::GameObject::Create("OldClevis", root->transform());
    engine::GameObject::Create("NewClevis", root->transform());
    engine::GameObject::Create("TipMarker", root->transform());
    engine::GameObject::Create("ClevisEffect", root->transform())->AddComponent<engine::ParticleSystem>();
    return root;
})

namespace game {

namespace {

// The selection's buttons, in the UI's reference units.
constexpr engine::Vector2 kSelectSize{400.0f, 400.0f};
// Sideways offset of a button from the middle. At -250 and 250, buttons 400 wide leave a gap of
// 100 between them.
constexpr float kSelectStep = 250.0f;
// The drag tools, in the same units.
constexpr engine::Vector2 kToolSize{240.0f, 240.0f};
constexpr engine::Vector2 kTraySize{300.0f, 120.0f};
constexpr engine::Vector2 kIconSize{200.0f, 200.0f};
constexpr engine::Vector2 kAmountSize{160.0f, 60.0f};
// Below the bottom edge, as the tools' hidden height puts them.
constexpr float kToolHiddenY = -155.0f;

// Looks the child up by name before creating it, so the names passed in must match those of pieces
// placed in the scene beforehand; a changed name adds a second object beside the old one.
engine::GameObject* StableSceneContentChild(engine::GameObject* root, const std::string& name) {
    engine::Transform* found = root->transform()->Find(name);
    return found != nullptr ? found->gameObject() : engine::GameObject::Create(name, root->transform());
}

// Keeps an existing component with its settings; adding without the check would put a second one
// on the object.
template <class T> T* StableSceneContentEnsure(engine::GameObject* go) {
    T* component = go->GetComponent<T>();
    return component != nullptr ? component : go->AddComponent<T>();
}

// Writes to an empty reference and leaves a filled one alone, so pieces assigned in the scene win
// over those built here. Passing null leaves an empty slot empty.
template <class T> void StableSceneContentWire(engine::Ref<T>& slot, T* value) {
    if (!slot) {
        slot = engine::Ref<T>(value);
    }
}

// Must run before BuildTools, which copies stable->mainCam into both drag tools. A camera that is
// already the main one is reused with its own field of view and near plane; the values below apply
// to a newly made one.
void BuildCamera(engine::GameObject* root, StableSceneManager* stable) {
    engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) {
        engine::GameObject* rig = StableSceneContentChild(root, "CameraRig");
        engine::GameObject* camera = engine::GameObject::Create("MainCamera", rig->transform());
        camera->set_tag("MainCamera");
        cam = camera->AddComponent<engine::Camera>();
        cam->set_fieldOfView(45.0f);
        cam->set_nearClipPlane(0.4f);
    }
    if (stable != nullptr) {
        StableSceneContentWire(stable->mainCam, cam);
        // The default pose goes on the camera's parent, the transform that
        // StableSceneManager::CameraRig prefers when MoveCamera runs. A camera without a parent is
        // left where it is.
        if (engine::Transform* rig = cam->transform()->parent()) {
            rig->set_localPosition(stable->camDefaultPos);
            rig->set_localEulerAngles(stable->camDefaultEulr);
        }
    }
}

// A progress panel: the count text, the fill image and the show/hide animation.
void BuildPanel(engine::GameObject* ui, const std::string& name, engine::Ref<engine::Text>& text,
                engine::Ref<engine::Image>& fill, engine::Ref<engine::Animation>& anim) {
    // The three references come from the caller, so the same steps serve the horseshoe and the
    // wheat panel. A reference that is already set keeps its target, although the named child is
    // still created when missing.
    engine::GameObject* panel = StableSceneContentChild(ui, name);
    StableSceneContentWire(anim, StableSceneContentEnsure<engine::Animation>(panel));
    StableSceneContentWire(text, StableSceneContentEnsure<engine::Text>(StableSceneContentChild(panel, "Count")));
    StableSceneContentWire(fill, StableSceneContentEnsure<engine::Image>(StableSceneContentChild(panel, "Fill")));
}

// A drag tool's picture on the tools' canvas: its rectangle at the middle of the bottom edge (the
// tool slides in and out by its local height), the moving icon a touch presses and the tray behind
// it; labels take no touch.
engine::GameObject* BuildTool(engine::GameObject* bar, const std::string& name) {
    engine::GameObject* tool = StableSceneContentChild(bar, name);
    // kToolHiddenY equals hidePosY of StableClevisDragTool; keep the two the same, so that the
    // built position and the tool's hidden position agree.
    SceneUiCanvas::Place(tool, kToolSize, {0.5f, 0.5f}, {0.0f, kToolHiddenY});
    // The tray is created before the icon; a canvas draws later siblings on top, so the icon shows
    // in front.
    SceneUiCanvas::Place(StableSceneContentChild(tool, "Tray"), kTraySize, {0.5f, 0.5f});
    SceneUiCanvas::Place(StableSceneContentChild(tool, "Icon"), kIconSize, {0.5f, 0.5f});
    return tool;
}

// The tools stand on a screen canvas of the scene, in a bar along the bottom edge, so a finger
// presses a tool where it shows and carries its icon across the screen; the icon follows the finger
// through the canvas's camera. The horseshoe's drop target (the lifted hoof as the camera frames it)
// is the middle of the screen.
void BuildTools(engine::GameObject* ui, StableSceneManager* stable) {
    engine::GameObject* canvasObject = StableSceneContentChild(ui, "Tools");
    engine::Canvas* canvas = SceneUiCanvas::Make(canvasObject);
    engine::GameObject* bar = StableSceneContentChild(canvasObject, "BottomBar");
    // Anchors at (0,0) and (1,0) with a zero sizeDelta stretch the bar over the canvas's full
    // width and give it no height. A tool's local height is therefore measured from the bottom
    // edge: -155 lies below the screen and 155 above the edge. A bar that already has a
    // RectTransform keeps its layout.
    if (bar->GetComponent<engine::RectTransform>() == nullptr) {
        auto* rect = bar->AddComponent<engine::RectTransform>();
        rect->set_anchorMin({0.0f, 0.0f});
        rect->set_anchorMax({1.0f, 0.0f});
        rect->set_pivot({0.5f, 0.0f});
        rect->set_sizeDelta({0.0f, 0.0f});
        rect->set_anchoredPosition({0.0f, 0.0f});
    }
    // Stays null when no canvas was made; wiring null then leaves an empty uiCam empty.
    engine::Camera* uiCam = canvas != nullptr ? canvas->worldCamera<engine::Camera>() : nullptr;
    engine::GameObject* shoes = BuildTool(bar, "HorseshoeTool");
    auto* clevis = StableSceneContentEnsure<StableClevisDragTool>(shoes);
    // Assigned directly, not through StableSceneContentWire: the group is the one on the tool's
    // own object, even if another was set before.
    clevis->selfCanvas = engine::Ref<engine::CanvasGroup>(StableSceneContentEnsure<engine::CanvasGroup>(shoes));
    StableSceneContentWire(clevis->woodBg, StableSceneContentChild(shoes, "Tray"));
    StableSceneContentWire(clevis->moveUi, StableSceneContentChild(shoes, "Icon")->transform());
    StableSceneContentWire(clevis->uiCam, uiCam);
    engine::GameObject* amount = StableSceneContentChild(shoes, "Amount");
    SceneUiCanvas::Place(amount, kAmountSize, {0.5f, 0.0f}, {0.0f, 30.0f});
    auto* amountText = StableSceneContentEnsure<engine::Text>(amount);
    amountText->set_raycastTarget(false);
    StableSceneContentWire(clevis->amountText, amountText);
    engine::GameObject* target = StableSceneContentChild(canvasObject, "HoofTarget");
    if (target->GetComponent<engine::RectTransform>() == nullptr) {
        // Hits are judged by squared distance to this object, a triggerArea of 2500 being 50
        // units, so the target needs no size of its own.
        target->AddComponent<engine::RectTransform>()->set_sizeDelta({0.0f, 0.0f});
    }
    StableSceneContentWire(clevis->triggerTrans, target->transform());
    engine::GameObject* wheat = BuildTool(bar, "WheatTool");
    auto* stack = StableSceneContentEnsure<WheatStackDragTool>(wheat);
    stack->selfCanvas = engine::Ref<engine::CanvasGroup>(StableSceneContentEnsure<engine::CanvasGroup>(wheat));
    StableSceneContentWire(stack->woodBg, StableSceneContentChild(wheat, "Tray"));
    StableSceneContentWire(stack->moveUi, StableSceneContentChild(wheat, "Icon")->transform());
    StableSceneContentWire(stack->uiCam, uiCam);
    engine::GameObject* info = StableSceneContentChild(wheat, "InfoPanel");
    auto* panel = StableSceneContentEnsure<StableInfoPanel>(info);
    StableSceneContentWire(panel->_elementRoot, StableSceneContentChild(info, "Elements")->transform());
    StableSceneContentWire(stack->infoPanel, panel);
    // Hidden last, after its parts are wired; StableInfoPanel::Show activates it again.
    info->SetActive(false);
    if (stable != nullptr) {
        StableSceneContentWire(stable->dragTool, clevis);
        StableSceneContentWire(stable->stableDragTool, stack);
        // The camera comes from the manager, where BuildCamera has already wired it. One set on a
        // tool beforehand stays.
        StableSceneContentWire(clevis->mainCam, stable->mainCam.get());
        StableSceneContentWire(stack->mainCam, stable->mainCam.get());
    }
}

// The selection's buttons stand on a screen canvas of the scene: the two activities side by side in
// the middle, the way back to the map in the top left corner (clear of the debug button), the way
// back to the selection in the top right one.
void BuildSelection(engine::GameObject* stableUi, StableSceneManager* stable) {
    struct Entry {
        const char* key;
        ActivityType type;
        float x;
    };
    engine::GameObject* ui = StableSceneContentChild(stableUi, "Buttons");
    SceneUiCanvas::Make(ui);
    // The keys serve as child names and button keys, and
    // StableSceneManager::OnButtonClickWithButtonName compares against the same strings, so a
    // change here needs the same change there. The order counts as well: SetButtonActive brings
    // the buttons in as listed, the horseshoe activity first.
    for (const Entry& entry : {Entry{"horseShoe", ActivityType::ChangeHorseshoe, -kSelectStep},
                               Entry{"stable", ActivityType::CleaningStable, kSelectStep}}) {
        engine::GameObject* go = StableSceneContentChild(ui, entry.key);
        SceneUiCanvas::Place(go, kSelectSize, {0.5f, 0.5f}, {entry.x, 0.0f});
        auto* button = StableSceneContentEnsure<GameStableSelectUI>(go);
        button->type = entry.type;
        button->set_ButtonKey(entry.key);
        StableSceneContentWire(button->missionTip, StableSceneContentChild(go, "MissionTip"));
        StableSceneContentWire(button->noMissionTip, StableSceneContentChild(go, "NoMissionTip"));
        // The limit of 2 keeps a list that the scene already filled from growing when the same
        // buttons are found again.
        if (stable != nullptr && stable->allButton.size() < 2) {
            stable->allButton.emplace_back(go);
        }
    }
    engine::GameObject* back = StableSceneContentChild(ui, "BackToMap");
    SceneUiCanvas::PlaceBack(back);
    StableSceneContentEnsure<studio::MirraUINormalButton>(back)->set_ButtonID(studio::MirraUIButtonID::Common_Back);
    engine::GameObject* backToSelect = StableSceneContentChild(ui, "BackToSelect");
    SceneUiCanvas::PlaceBack(backToSelect, SceneUiCanvas::Corner::TopRight);
    StableSceneContentEnsure<studio::MirraUINormalButton>(backToSelect)->set_ButtonKey("BackToSelect");
    // The selection shows first, so this button waits until SetButtonUnActive swaps it with the
    // map button.
    backToSelect->SetActive(false);
    if (stable != nullptr) {
        StableSceneContentWire(stable->backToMainsceneButton, back);
        StableSceneContentWire(stable->backToSelectButton, backToSelect);
    }
}

void BuildStable(engine::GameObject* root, StableSceneManager* stable) {
    engine::GameObject* slots = StableSceneContentChild(root, "WheatSlots");
    std::vector<engine::Ref<StackItemControl>> list;
    // Name, position and index all come from i, and i runs over the same 0..15 that
    // StableProgressFile accepts as slot numbers. A larger kSlotCount would extend the grid by
    // further rows of four.
    for (int i = 0; i < StableProgressFile::kSlotCount; ++i) {
        engine::GameObject* go = StableSceneContentChild(slots, "Slot" + std::to_string(i));
        go->set_layer(0);
        // Four per row, 0.5 apart, starting at -1.2: slot 6 is column 2, row 1, so x = -1.2 + 1.0
        // = -0.2 and z = -1.2 + 0.5 = -0.7. The collider below is 0.45 wide, which leaves 0.05
        // between neighbours.
        go->transform()->set_position({-1.2f + 0.5f * static_cast<float>(i % 4), 0.0f,
                                       -1.2f + 0.5f * static_cast<float>(i / 4)});
        StableSceneContentEnsure<engine::BoxCollider>(go)->set_size({0.45f, 0.2f, 0.45f});
        auto* slot = StableSceneContentEnsure<StackItemControl>(go);
        slot->index = i;
        engine::GameObject* mesh = StableSceneContentChild(go, "Mesh");
        auto* renderer = StableSceneContentEnsure<engine::MeshRenderer>(mesh);
        // A mesh without a material gets one of its own, so changing it on one slot does not alter
        // the others.
        if (renderer->sharedMaterial() == nullptr) {
            renderer->set_sharedMaterial(engine::Material::Create(engine::Shader::Find("Unlit/Texture")));
        }
        StableSceneContentEnsure<engine::Animation>(mesh);
        StableSceneContentEnsure<engine::ParticleSystem>(StableSceneContentChild(go, "Effect"));
        list.emplace_back(slot);
    }
    // The list is taken over whole or not at all; a partly filled stackList stays as the scene
    // gave it.
    if (stable != nullptr && stable->stackList.empty()) {
        stable->stackList = list;
    }
}

} // namespace

void StableSceneContent::Build(engine::GameObject* root, StableSceneManager* stable) {
    if (root == nullptr) {
        return;
    }
    BuildCamera(root, stable);
    engine::GameObject* anchor = StableSceneContentChild(root, "HorseRoot");
    engine::GameObject* shadow = StableSceneContentChild(root, "HorseShadow");
    StableSceneContentEnsure<ShadowFollowHorse>(shadow);
    engine::GameObject* ui = StableSceneContentChild(root, "StableUI");
    BuildSelection(ui, stable);
    BuildTools(ui, stable);
    engine::GameObject* center = StableSceneContentChild(ui, "CenterPoint");
    engine::GameObject* white = StableSceneContentChild(ui, "WhiteCut");
    // An alpha of 0 makes the overlay invisible while its object stays active.
    StableSceneContentEnsure<engine::CanvasGroup>(white)->set_alpha(0.0f);
    engine::GameObject* hand = StableSceneContentChild(ui, "StableHand");
    hand->SetActive(false);
    BuildStable(root, stable);
    // The rest needs the manager: BuildPanel writes straight into its references, so the two
    // progress panels are not built without one.
    if (stable == nullptr) {
        return;
    }
    StableSceneContentWire(stable->rootTrans, anchor->transform());
    StableSceneContentWire(stable->hourseShadow, shadow);
    BuildPanel(ui, "HorseshoePanel", stable->progressText, stable->progressImage, stable->planListAnim);
    BuildPanel(ui, "WheatPanel", stable->progresStableText, stable->progressStableImage, stable->planListStableAnim);
    StableSceneContentWire(stable->centerUiTrans, center->transform());
    StableSceneContentWire(stable->whiteImg, white->GetComponent<engine::CanvasGroup>());
    StableSceneContentWire(stable->handTip, hand);
}

// Done in Awake so the references are filled before StableSceneManager::Start, whose InitGame
// hides both tools and whose SetButtonActive walks allButton. The search goes from the object
// itself to the whole scene and adds a manager when neither has one.
void StableSceneContent::Awake() {
    StableSceneManager* stable = GetComponent<StableSceneManager>();
    if (stable == nullptr) {
        stable = engine::Object::FindObjectOfType<StableSceneManager>(true);
    }
    if (stable == nullptr) {
        stable = gameObject()->AddComponent<StableSceneManager>();
    }
    Build(gameObject(), stable);
}

} // namespace game
