#include "game/care/StableSceneContent.h"

#include "game/care/GameStableSelectUI.h"
#include "game/care/ShadowFollowHorse.h"
#include "game/care/StableClevisDragTool.h"
#include "game/care/StableInfoPanel.h"
#include "game/care/StableSceneManager.h"
#include "game/care/StackItemControl.h"
#include "game/care/WheatStackDragTool.h"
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
#include "runtime/engine/ui/CanvasGroup.h"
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

engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
    engine::Transform* found = root->transform()->Find(name);
    return found != nullptr ? found->gameObject() : engine::GameObject::Create(name, root->transform());
}

template <class T> T* Ensure(engine::GameObject* go) {
    T* component = go->GetComponent<T>();
    return component != nullptr ? component : go->AddComponent<T>();
}

template <class T> void Wire(engine::Ref<T>& slot, T* value) {
    if (!slot) {
        slot = engine::Ref<T>(value);
    }
}

void BuildCamera(engine::GameObject* root, StableSceneManager* stable) {
    engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) {
        engine::GameObject* rig = Child(root, "CameraRig");
        engine::GameObject* camera = engine::GameObject::Create("MainCamera", rig->transform());
        camera->set_tag("MainCamera");
        cam = camera->AddComponent<engine::Camera>();
        cam->set_fieldOfView(45.0f);
        cam->set_nearClipPlane(0.4f);
    }
    if (stable != nullptr) {
        Wire(stable->mainCam, cam);
        if (engine::Transform* rig = cam->transform()->parent()) {
            rig->set_localPosition(stable->camDefaultPos);
            rig->set_localEulerAngles(stable->camDefaultEulr);
        }
    }
}

// A progress panel: the count text, the fill image and the show/hide animation.
void BuildPanel(engine::GameObject* ui, const std::string& name, engine::Ref<engine::Text>& text,
                engine::Ref<engine::Image>& fill, engine::Ref<engine::Animation>& anim) {
    engine::GameObject* panel = Child(ui, name);
    Wire(anim, Ensure<engine::Animation>(panel));
    Wire(text, Ensure<engine::Text>(Child(panel, "Count")));
    Wire(fill, Ensure<engine::Image>(Child(panel, "Fill")));
}

void BuildTools(engine::GameObject* ui, StableSceneManager* stable) {
    engine::GameObject* shoes = Child(ui, "HorseshoeTool");
    auto* clevis = Ensure<StableClevisDragTool>(shoes);
    clevis->selfCanvas = engine::Ref<engine::CanvasGroup>(Ensure<engine::CanvasGroup>(shoes));
    Wire(clevis->woodBg, Child(shoes, "Tray"));
    Wire(clevis->moveUi, Child(shoes, "Icon")->transform());
    Wire(clevis->amountText, Ensure<engine::Text>(Child(shoes, "Amount")));
    // Where the icon is dropped on the lifted hoof, above the tool on the screen.
    engine::GameObject* target = Child(ui, "HoofTarget");
    target->transform()->set_localPosition({0.0f, 400.0f, 0.0f});
    Wire(clevis->triggerTrans, target->transform());
    engine::GameObject* wheat = Child(ui, "WheatTool");
    auto* stack = Ensure<WheatStackDragTool>(wheat);
    stack->selfCanvas = engine::Ref<engine::CanvasGroup>(Ensure<engine::CanvasGroup>(wheat));
    Wire(stack->woodBg, Child(wheat, "Tray"));
    Wire(stack->moveUi, Child(wheat, "Icon")->transform());
    engine::GameObject* info = Child(wheat, "InfoPanel");
    auto* panel = Ensure<StableInfoPanel>(info);
    Wire(panel->_elementRoot, Child(info, "Elements")->transform());
    Wire(stack->infoPanel, panel);
    info->SetActive(false);
    if (stable != nullptr) {
        Wire(stable->dragTool, clevis);
        Wire(stable->stableDragTool, stack);
        Wire(clevis->mainCam, stable->mainCam.get());
        Wire(stack->mainCam, stable->mainCam.get());
    }
}

void BuildSelection(engine::GameObject* ui, StableSceneManager* stable) {
    struct Entry {
        const char* key;
        ActivityType type;
    };
    for (const Entry& entry : {Entry{"horseShoe", ActivityType::ChangeHorseshoe},
                               Entry{"stable", ActivityType::CleaningStable}}) {
        engine::GameObject* go = Child(ui, entry.key);
        auto* button = Ensure<GameStableSelectUI>(go);
        button->type = entry.type;
        button->set_ButtonKey(entry.key);
        Wire(button->missionTip, Child(go, "MissionTip"));
        Wire(button->noMissionTip, Child(go, "NoMissionTip"));
        if (stable != nullptr && stable->allButton.size() < 2) {
            stable->allButton.emplace_back(go);
        }
    }
    engine::GameObject* back = Child(ui, "BackToMap");
    Ensure<studio::MirraUINormalButton>(back)->set_ButtonID(studio::MirraUIButtonID::Common_Back);
    engine::GameObject* backToSelect = Child(ui, "BackToSelect");
    Ensure<studio::MirraUINormalButton>(backToSelect)->set_ButtonKey("BackToSelect");
    backToSelect->SetActive(false);
    if (stable != nullptr) {
        Wire(stable->backToMainsceneButton, back);
        Wire(stable->backToSelectButton, backToSelect);
    }
}

void BuildStable(engine::GameObject* root, StableSceneManager* stable) {
    engine::GameObject* slots = Child(root, "WheatSlots");
    std::vector<engine::Ref<StackItemControl>> list;
    for (int i = 0; i < StableProgressFile::kSlotCount; ++i) {
        engine::GameObject* go = Child(slots, "Slot" + std::to_string(i));
        go->set_layer(0);
        go->transform()->set_position({-1.2f + 0.5f * static_cast<float>(i % 4), 0.0f,
                                       -1.2f + 0.5f * static_cast<float>(i / 4)});
        Ensure<engine::BoxCollider>(go)->set_size({0.45f, 0.2f, 0.45f});
        auto* slot = Ensure<StackItemControl>(go);
        slot->index = i;
        engine::GameObject* mesh = Child(go, "Mesh");
        auto* renderer = Ensure<engine::MeshRenderer>(mesh);
        if (renderer->sharedMaterial() == nullptr) {
            renderer->set_sharedMaterial(engine::Material::Create(engine::Shader::Find("Unlit/Texture")));
        }
        Ensure<engine::Animation>(mesh);
        Ensure<engine::ParticleSystem>(Child(go, "Effect"));
        list.emplace_back(slot);
    }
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
    engine::GameObject* anchor = Child(root, "HorseRoot");
    engine::GameObject* shadow = Child(root, "HorseShadow");
    Ensure<ShadowFollowHorse>(shadow);
    engine::GameObject* ui = Child(root, "StableUI");
    BuildSelection(ui, stable);
    BuildTools(ui, stable);
    engine::GameObject* center = Child(ui, "CenterPoint");
    engine::GameObject* white = Child(ui, "WhiteCut");
    Ensure<engine::CanvasGroup>(white)->set_alpha(0.0f);
    engine::GameObject* hand = Child(ui, "StableHand");
    hand->SetActive(false);
    BuildStable(root, stable);
    if (stable == nullptr) {
        return;
    }
    Wire(stable->rootTrans, anchor->transform());
    Wire(stable->hourseShadow, shadow);
    BuildPanel(ui, "HorseshoePanel", stable->progressText, stable->progressImage, stable->planListAnim);
    BuildPanel(ui, "WheatPanel", stable->progresStableText, stable->progressStableImage, stable->planListStableAnim);
    Wire(stable->centerUiTrans, center->transform());
    Wire(stable->whiteImg, white->GetComponent<engine::CanvasGroup>());
    Wire(stable->handTip, hand);
}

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
