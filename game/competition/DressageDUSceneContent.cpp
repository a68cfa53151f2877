#include "game/competition/DressageDUSceneContent.h"

#include "game/competition/DressageDUControl.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/DressSceneContent.h"
#include "game/dress/DressUIControl.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/ScrollRect.h"

#include <string>

HF_REGISTER_COMPONENT(game::DressageDUSceneContent)

namespace game {

namespace {

constexpr engine::Vector2 kCompleteSize{320.0f, 160.0f};
// Clear of the item column (DressSceneContent's, 200 units from the right edge).
constexpr engine::Vector2 kCompleteInset{560.0f, 200.0f};
constexpr engine::Vector2 kTabSize{160.0f, 160.0f};
constexpr engine::Vector2 kTabInset{200.0f, 200.0f};
constexpr float kTabStep = 200.0f;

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
    // The dress panel: its fixed column of category buttons (as many as the girl's categories, the
    // longer list) at the screen's left, and the item column with its centre mark at the right,
    // each on a screen canvas of the step.
    auto* dressObject = engine::GameObject::Create("DressUI", stepObject->transform());
    auto* panel = dressObject->AddComponent<DressUIControl>();
    panel->girlClothTypes = {ClothesType::Tops, ClothesType::Pants, ClothesType::Shoes, ClothesType::Hair,
                             ClothesType::HeadGear};
    panel->horseClothTypes = {ClothesType::Saddle, ClothesType::Bridle};
    auto* categories = engine::GameObject::Create("CategoryGrid", dressObject->transform());
    SceneUiCanvas::Make(categories);
    panel->categoryGrid = engine::Ref<engine::Transform>(categories->transform());
    const int categoryCount = static_cast<int>(panel->girlClothTypes.size());
    for (int i = 0; i < categoryCount; ++i) {
        auto* button = engine::GameObject::Create("DressCategoryBtn_" + std::to_string(i), categories->transform());
        DressSceneContent::PlaceCategory(button, i, categoryCount);
        panel->categoryBtnArr.push_back(engine::Ref<DressCategoryBtn>(button->AddComponent<DressCategoryBtn>()));
    }
    auto* column = engine::GameObject::Create("ItemScroll", dressObject->transform());
    auto* items = engine::GameObject::Create("ItemGrid", column->transform());
    auto* centre = engine::GameObject::Create("CenterTrans", column->transform());
    DressSceneContent::MakeItemColumn(column, items, centre);
    panel->itemGrid = engine::Ref<engine::Transform>(items->transform());
    panel->itemScrollRect = engine::Ref<engine::ScrollRect>(column->GetComponent<engine::ScrollRect>());
    panel->centerTrans = engine::Ref<engine::Transform>(centre->transform());
    panel->placeItem = &DressSceneContent::PlaceItem;
    auto* step = stepObject->AddComponent<DressageDUControl>();
    if (DressageDUControl::Instance() != step) {
        return nullptr;
    }
    step->_camera = engine::Ref<engine::Camera>(camera);
    step->_coinBarPos = engine::Ref<engine::Transform>(coinPos->transform());
    step->_diamondBarPos = engine::Ref<engine::Transform>(gemPos->transform());
    // The complete button stands at the screen's bottom right, left of the item column, on a screen
    // canvas of the step.
    if (engine::GameObject* complete = step->CompleteButton.get();
        complete != nullptr && step->_completeButton) {
        SceneUiCanvas::Make(complete);
        SceneUiCanvas::Place(step->_completeButton->gameObject(), kCompleteSize, {1.0f, 0.0f},
                             {-kCompleteInset.x, kCompleteInset.y});
    }
    // The rider's and the horse's tabs stand side by side at the screen's bottom left, below the
    // category column, on a screen canvas of the step.
    auto* tabs = engine::GameObject::Create("RoleTabs", stepObject->transform());
    SceneUiCanvas::Make(tabs);
    float x = kTabInset.x;
    for (const engine::Ref<engine::Button>& tab : {step->girTable, step->horseTable}) {
        if (tab) {
            tab->transform()->SetParent(tabs->transform(), false);
            SceneUiCanvas::Place(tab->gameObject(), kTabSize, {0.0f, 0.0f}, {x, kTabInset.y});
            x += kTabStep;
        }
    }
    // The way back to the selection screen stands in the top left corner of a screen canvas of the
    // step (clear of the debug button).
    if (step->_backBtn) {
        auto* back = engine::GameObject::Create("BackButton", stepObject->transform());
        SceneUiCanvas::Make(back);
        step->_backBtn->transform()->SetParent(back->transform(), false);
        SceneUiCanvas::PlaceBack(step->_backBtn->gameObject());
    }
    return step;
}

void DressageDUSceneContent::Awake() {
    Build(gameObject());
}

} // namespace game
