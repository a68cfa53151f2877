#include "game/competition/DressageDUSceneContent.h"

#include "game/competition/DressageDUControl.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/DressUIControl.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/Button.h"

#include <string>

HF_REGISTER_COMPONENT(game::DressageDUSceneContent)

namespace game {

namespace {

constexpr engine::Vector2 kCompleteSize{320.0f, 160.0f};
constexpr engine::Vector2 kCompleteInset{240.0f, 200.0f};

} // namespace

DressageDUControl* DressageDUSceneContent::Build(engine::GameObject* root) {
    if (DressageDUControl::Instance() != nullptr) {
        return nullptr;
    }
    auto* cameraObject = engine::GameObject::Create("DressageDUCamera", root->transform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Only picks taps: the dressage scene's camera draws the avatars.
    camera->set_enabled(false);
    cameraObject->transform()->set_localPosition({0, 1.2f, -6});
    auto* stepObject = engine::GameObject::Create("DressageDU", root->transform());
    auto* coinPos = engine::GameObject::Create("CoinBarPos", stepObject->transform());
    coinPos->transform()->set_localPosition({-260, 330, 0});
    auto* gemPos = engine::GameObject::Create("DiamondBarPos", stepObject->transform());
    gemPos->transform()->set_localPosition({-20, 330, 0});
    // The dress panel's fixed column of category buttons (as many as the girl's categories, the
    // longer list), the item grid and its centre.
    auto* dressObject = engine::GameObject::Create("DressUI", stepObject->transform());
    auto* panel = dressObject->AddComponent<DressUIControl>();
    panel->girlClothTypes = {ClothesType::Tops, ClothesType::Pants, ClothesType::Shoes, ClothesType::Hair,
                             ClothesType::HeadGear};
    panel->horseClothTypes = {ClothesType::Saddle, ClothesType::Bridle};
    auto* categories = engine::GameObject::Create("CategoryGrid", dressObject->transform());
    panel->categoryGrid = engine::Ref<engine::Transform>(categories->transform());
    for (std::size_t i = 0; i < panel->girlClothTypes.size(); ++i) {
        auto* button = engine::GameObject::Create("DressCategoryBtn_" + std::to_string(i), categories->transform())
                           ->AddComponent<DressCategoryBtn>();
        panel->categoryBtnArr.push_back(engine::Ref<DressCategoryBtn>(button));
    }
    panel->itemGrid =
        engine::Ref<engine::Transform>(engine::GameObject::Create("ItemGrid", dressObject->transform())->transform());
    panel->centerTrans =
        engine::Ref<engine::Transform>(engine::GameObject::Create("CenterTrans", dressObject->transform())->transform());
    auto* step = stepObject->AddComponent<DressageDUControl>();
    if (DressageDUControl::Instance() != step) {
        return nullptr;
    }
    step->_camera = engine::Ref<engine::Camera>(camera);
    step->_coinBarPos = engine::Ref<engine::Transform>(coinPos->transform());
    step->_diamondBarPos = engine::Ref<engine::Transform>(gemPos->transform());
    // The complete button stands at the screen's bottom right, on a screen canvas of the step.
    if (engine::GameObject* complete = step->CompleteButton.get();
        complete != nullptr && step->_completeButton) {
        SceneUiCanvas::Make(complete);
        SceneUiCanvas::Place(step->_completeButton->gameObject(), kCompleteSize, {1.0f, 0.0f},
                             {-kCompleteInset.x, kCompleteInset.y});
    }
    return step;
}

void DressageDUSceneContent::Awake() {
    Build(gameObject());
}

} // namespace game
