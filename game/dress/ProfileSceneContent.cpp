/*
 * Builds the object tree of the profile scene under a root and hands the pieces to the scene
 * manager. Build can be started from two sides, by Awake here and by ProfileSceneManager::Start
 * when its category grid is still unset, so components are added only where absent and manager
 * slots are filled only where empty. The names and the child order given here are relied on by the
 * manager.
 */
#include "game/dress/ProfileSceneContent.h"

#include "game/competition/DressageUiTool.h"
#include "game/dress/ProfileSceneManager.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraUINormalButton.h"

#include <tuple>

HF_REGISTER_COMPONENT(game::ProfileSceneContent)

namespace game {

namespace {

constexpr engine::Vector2 kButtonSize{200.0f, 160.0f};
// Distance of a button's anchored position from both edges of its screen corner; the signs in the
// loop below turn it inwards.
constexpr float kInset = 200.0f;

} // namespace

// Without a root nothing happens. Without a manager the objects are still built but handed to
// nobody; the manager's own Start can then call Build again and collect them.
void ProfileSceneContent::Build(engine::GameObject* root, ProfileSceneManager* scene) {
    if (root == nullptr) {
        return;
    }
    engine::Transform* r = root->transform();
    engine::GameObject* camera = DressageUiTool::Child(r, "Main Camera");
    if (camera->GetComponent<engine::Camera>() == nullptr) {
        camera->set_tag("MainCamera");
        camera->AddComponent<engine::Camera>();
    }
    // The pose is written on each Build, not just on the first, so the values below decide where
    // these points stand.
    const auto point = [r](const char* name, engine::Vector3 at, engine::Vector3 euler) {
        engine::GameObject* go = DressageUiTool::Child(r, name);
        go->transform()->set_localPosition(at);
        go->transform()->set_localEulerAngles(euler);
        return go->transform();
    };
    engine::Transform* girlCam = point("GirlCamPoint", {-1.6f, 1.3f, 1.2f}, {8.0f, 128.0f, 0.0f});
    engine::Transform* girlEye = point("GirlEyeCamPoint", {-0.7f, 1.45f, 0.5f}, {2.0f, 128.0f, 0.0f});
    engine::Transform* horseCam = point("HorseCamPoint", {-3.2f, 1.7f, -1.3f}, {9.1f, 94.6f, 0.0f});
    engine::Transform* horseGender = point("HorseGenderPoint", {-2.6f, 1.2f, -1.8f}, {6.0f, 80.0f, 0.0f});
    engine::GameObject* girlRoot = DressageUiTool::Child(r, "GirlRoot");
    engine::GameObject* horseRoot = DressageUiTool::Child(r, "HorseRoot");
    engine::GameObject* ui = DressageUiTool::Child(r, "ProfileUi");
    // The order of the two children matters: SelectRole shows child 0 on an unselected tab and
    // child 1 on a selected one, and leaves both alone when there are fewer than two.
    const auto tab = [ui](const char* name) {
        engine::GameObject* go = DressageUiTool::Child(ui->transform(), name);
        DressageUiTool::Child(go->transform(), "Unselected");
        DressageUiTool::Child(go->transform(), "Selected");
        return go->transform();
    };
    engine::Transform* girlTab = tab("GirlTab");
    engine::Transform* horseTab = tab("HorseTab");
    engine::Text* name = DressageUiTool::TextChild(ui->transform(), "NameText");
    engine::GameObject* categories = DressageUiTool::Child(ui->transform(), "CategoryGrid");
    engine::GameObject* scroll = DressageUiTool::Child(ui->transform(), "ItemScroll");
    engine::GameObject* items = DressageUiTool::Child(scroll->transform(), "ItemGrid");
    engine::GameObject* centre = DressageUiTool::Child(scroll->transform(), "CenterTrans");
    engine::GameObject* back = DressageUiTool::Child(ui->transform(), "BackBtn");
    engine::GameObject* next = DressageUiTool::Child(ui->transform(), "CompleteBtn");
    // The way back in the top left corner and the complete button at the bottom right, on a screen
    // canvas of the scene, where a tap presses them.
    SceneUiCanvas::Make(ui);
    // The offset points into the screen from each corner: the back button at the top left gets
    // (200, -200), right and down, and the complete button at the bottom right gets (-200, 200),
    // left and up.
    for (auto [button, anchor, at] :
         {std::tuple{back, engine::Vector2{0.0f, 1.0f}, engine::Vector2{kInset, -kInset}},
          std::tuple{next, engine::Vector2{1.0f, 0.0f}, engine::Vector2{-kInset, kInset}}}) {
        // A button that already has its component keeps its place and key. The key is the object's
        // name, the same "BackBtn" or "CompleteBtn" that the manager compares when it handles a
        // button.
        if (button->GetComponent<studio::MirraUINormalButton>() == nullptr) {
            SceneUiCanvas::Place(button, kButtonSize, anchor, at);
            button->AddComponent<studio::MirraUINormalButton>()->set_ButtonKey(button->name());
        }
    }
    engine::GameObject* tipRoot = DressageUiTool::Child(ui->transform(), "TipRoot");
    if (scene == nullptr) {
        return;
    }
    // Fills a slot only while it is empty, so a piece set beforehand wins over the built one. The
    // generic lambda takes the slot's own Ref type, which lets one helper serve transforms,
    // objects and texts.
    const auto keep = [](auto& slot, auto* piece) {
        if (!slot) {
            slot = std::remove_reference_t<decltype(slot)>(piece);
        }
    };
    keep(scene->girlCamPoint, girlCam);
    keep(scene->girlEyeCamePoint, girlEye);
    keep(scene->horseCamPoint, horseCam);
    keep(scene->horseGenderPoint, horseGender);
    keep(scene->girlRoot, girlRoot->transform());
    keep(scene->horseRoot, horseRoot->transform());
    keep(scene->girlTabUi, girlTab);
    keep(scene->horseTabUi, horseTab);
    keep(scene->nameText, name);
    keep(scene->categoryGrid, categories->transform());
    keep(scene->itemGrid, items->transform());
    keep(scene->centerTrans, centre->transform());
    keep(scene->backBtn, back);
    keep(scene->nextButtonUi, next);
    keep(scene->uiRootTrans, tipRoot->transform());
    // The parts a player shapes: the scene's own lists, unless already given.
    if (scene->girlClothTypes.size() <= 1) {
        // A list of none or one entry counts as not given and is replaced; one of two or more
        // stays. The order matters too, as the first category that gets a button is the one
        // selected on entry.
        scene->girlClothTypes = {ClothesType::Skin, ClothesType::Body, ClothesType::Head, ClothesType::Eyeball};
    }
    if (scene->horseClothTypes.size() <= 1) {
        scene->horseClothTypes = {ClothesType::HorseGender, ClothesType::HorseSkin, ClothesType::Hair};
    }
}

// Should no manager be found, Build gets null and stops after making the objects.
void ProfileSceneContent::Awake() {
    Build(gameObject(), engine::Object::FindObjectOfType<ProfileSceneManager>(true));
}

} // namespace game
