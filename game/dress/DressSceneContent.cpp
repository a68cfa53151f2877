/*
 * Puts together the objects a dress-up scene needs and connects them to its DressSceneManager.
 * Awake starts Build, which adds components where they are missing and fills only the manager's
 * empty slots, so pieces already set up are kept. MakeItemColumn prepares the scrolling column
 * once. PlaceItem and PlaceCategory then position single entries, and PlaceItem also relies on the
 * hierarchy made here: item, grid, then the column with its ScrollRect.
 */
#include "game/dress/DressSceneContent.h"

#include "game/competition/DressageUiTool.h"
#include "game/dress/DressNeedSkillPanel.h"
#include "game/dress/DressSceneManager.h"
#include "game/map/GameBuildingModelCreator.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraUINormalButton.h"

HF_REGISTER_COMPONENT(game::DressSceneContent)

namespace game {

namespace {


} // namespace

void DressSceneContent::Build(engine::GameObject* root, DressSceneManager* scene) {
    if (root == nullptr) {
        return;
    }
    engine::Transform* r = root->transform();
    engine::GameObject* camera = DressageUiTool::Child(r, "Main Camera");
    // The tag and the component are set only on an object without a Camera, so an existing camera
    // keeps its settings.
    if (camera->GetComponent<engine::Camera>() == nullptr) {
        camera->set_tag("MainCamera");
        camera->AddComponent<engine::Camera>();
    }
    engine::GameObject* scenery = DressageUiTool::Child(r, "SceneRoot");
    engine::GameObject* roles = DressageUiTool::Child(scenery->transform(), "RoleRoot");
    // The house is built by the scene once it knows whose dress-up it is, so the creator starts
    // inactive.
    engine::GameObject* building = scenery->transform()->Find("BuildingCreator") != nullptr
                                       ? scenery->transform()->Find("BuildingCreator")->gameObject()
                                       : nullptr;
    if (building == nullptr) {
        building = engine::GameObject::Create("BuildingCreator", scenery->transform());
        // Switched off before the creator is added, so that the component never sits on an active
        // object here.
        building->SetActive(false);
        building->AddComponent<GameBuildingModelCreator>();
    }
    engine::GameObject* ui = DressageUiTool::Child(r, "DressUi");
    engine::GameObject* categories = DressageUiTool::Child(ui->transform(), "CategoryGrid");
    // The clothes types stand in a column at the screen's left, on a screen canvas of the scene.
    SceneUiCanvas::Make(categories);
    engine::GameObject* scroll = DressageUiTool::Child(ui->transform(), "ItemScroll");
    engine::GameObject* items = DressageUiTool::Child(scroll->transform(), "ItemGrid");
    engine::GameObject* centre = DressageUiTool::Child(scroll->transform(), "CenterTrans");
    MakeItemColumn(scroll, items, centre);
    engine::GameObject* styleBg = DressageUiTool::Child(ui->transform(), "StyleBg");
    // The manager's styleBg slot is filled from this component further down and would stay empty
    // without it.
    if (styleBg->GetComponent<engine::RectTransform>() == nullptr) {
        styleBg->AddComponent<engine::RectTransform>();
    }
    engine::Text* style = DressageUiTool::TextChild(styleBg->transform(), "StyleText");
    DressageUiTool::Child(style->transform(), "ChangeMarker");
    engine::Text* styleAdd = DressageUiTool::TextChild(styleBg->transform(), "StyleAddText");
    engine::GameObject* skillRoot = DressageUiTool::Child(ui->transform(), "NeedSkillRoot");
    engine::GameObject* skillPanel = DressageUiTool::Child(skillRoot->transform(), "NeedSkillPanel");
    if (skillPanel->GetComponent<DressNeedSkillPanel>() == nullptr) {
        // The panel is its own grid, so requirement rows are added directly beneath it.
        skillPanel->AddComponent<DressNeedSkillPanel>()->gridTrans = engine::Ref<engine::Transform>(skillPanel->transform());
    }
    engine::Text* levelName = DressageUiTool::TextChild(skillRoot->transform(), "LevelNameText");
    engine::GameObject* startRoot = DressageUiTool::Child(skillRoot->transform(), "StartBtn");
    engine::Text* startCost = DressageUiTool::TextChild(startRoot->transform(), "StartCostText");
    engine::GameObject* grey = DressageUiTool::Child(ui->transform(), "TempGrayBg");
    grey->SetActive(false);
    // The way back to the map stands on a screen canvas of the scene, in the top left corner
    // (clear of the debug button).
    engine::GameObject* buttons = DressageUiTool::Child(ui->transform(), "Buttons");
    SceneUiCanvas::Make(buttons);
    engine::GameObject* back = DressageUiTool::Child(buttons->transform(), "BackBtn");
    // The button component marks the back button as finished: one that already has it keeps its
    // place and key.
    if (back->GetComponent<studio::MirraUINormalButton>() == nullptr) {
        SceneUiCanvas::PlaceBack(back);
        back->AddComponent<studio::MirraUINormalButton>()->set_ButtonKey("BackBtn");
    }
    engine::GameObject* girlList = DressageUiTool::Child(ui->transform(), "GirlListBtn");
    engine::GameObject* horseList = DressageUiTool::Child(ui->transform(), "HorseListBtn");
    // Without a manager the objects are still made; only the connecting is left out.
    if (scene == nullptr) {
        return;
    }
    // Writes only to an empty slot, so a reference set beforehand wins over the piece found or
    // made here. The slot's own Ref type is taken from its declaration, which lets one helper
    // serve all the different slots.
    const auto keep = [](auto& slot, auto* piece) {
        if (!slot) {
            slot = std::remove_reference_t<decltype(slot)>(piece);
        }
    };
    keep(scene->roleRoot, roles->transform());
    keep(scene->sceneRoot, scenery->transform());
    keep(scene->buildingCreator, building->GetComponent<GameBuildingModelCreator>());
    keep(scene->categoryGrid, categories->transform());
    keep(scene->itemGrid, items->transform());
    keep(scene->centerTrans, centre->transform());
    keep(scene->styleText, style);
    keep(scene->styleAddText, styleAdd);
    keep(scene->styleBg, styleBg->GetComponent<engine::RectTransform>());
    keep(scene->needSkillPanel, skillPanel);
    keep(scene->startCostText, startCost);
    keep(scene->levelNameText, levelName);
    keep(scene->tempGrayBg, grey);
    keep(scene->girlListBtn, girlList);
    keep(scene->horseListBtn, horseList);
}

void DressSceneContent::MakeItemColumn(engine::GameObject* column, engine::GameObject* items,
                                       engine::GameObject* centre) {
    // A Canvas on the column means it is already set up. Going on would add another strip object
    // and overwrite the column's layout.
    if (column->GetComponent<engine::Canvas>() != nullptr) {
        return;
    }
    SceneUiCanvas::Make(column);
    const auto rectOf = [](engine::GameObject* piece) {
        return piece->GetComponent<engine::RectTransform>() != nullptr ? piece->GetComponent<engine::RectTransform>()
                                                                      : piece->AddComponent<engine::RectTransform>();
    };
    // Grid and centre mark share the same spot, halfway up the right edge and moved inwards by the
    // inset. The grid starts with no height and grows as PlaceItem adds to it.
    for (engine::GameObject* piece : {items, centre}) {
        auto* rect = rectOf(piece);
        rect->set_anchorMin({1.0f, 0.5f});
        rect->set_anchorMax({1.0f, 0.5f});
        rect->set_sizeDelta({kItemSize.x, 0.0f});
        rect->set_anchoredPosition({-kItemColumnInset, 0.0f});
    }
    // The strip the items stand in, the screen's height; it takes no touch of its own, so nothing
    // beside the items is covered.
    auto* view = rectOf(engine::GameObject::Create(kItemViewName, column->transform()));
    // Anchored from the bottom to the top of the right edge with a size delta of 0 in height, so
    // it follows the screen's height. PlaceItem takes half of that height as its margin.
    view->set_anchorMin({1.0f, 0.0f});
    view->set_anchorMax({1.0f, 1.0f});
    view->set_sizeDelta({kItemSize.x, 0.0f});
    view->set_anchoredPosition({-kItemColumnInset, 0.0f});
    auto* scroll = column->GetComponent<engine::ScrollRect>() != nullptr ? column->GetComponent<engine::ScrollRect>()
                                                                         : column->AddComponent<engine::ScrollRect>();
    scroll->set_horizontal(false);
    scroll->set_vertical(true);
    scroll->set_viewport(view);
    scroll->set_content(rectOf(items));
}

// Places the item and makes the grid tall enough to bring the first and the last item to the
// middle of the strip. With a strip 800 high and a step of 200, the margin is 400. Index 3 then
// hangs at -400 - 600 = -1000 from the top, and the grid becomes 1000 + 400 = 1400 high.
void DressSceneContent::PlaceItem(engine::GameObject* item, int index) {
    engine::Transform* parent = item != nullptr ? item->transform()->parent() : nullptr;
    auto* grid = parent != nullptr ? parent->GetComponent<engine::RectTransform>() : nullptr;
    const engine::ScrollRect* scroll =
        parent != nullptr && parent->parent() != nullptr ? parent->parent()->GetComponent<engine::ScrollRect>() : nullptr;
    // Without a scroll view or viewport the margin is 0, and the first item's centre lies on the
    // grid's top edge.
    const float margin =
        scroll != nullptr && scroll->viewport() != nullptr ? scroll->viewport()->rect().height / 2.0f : 0.0f;
    // Items hang from the grid's top edge, which stays `margin` above the first item's centre
    // whatever the grid's height.
    SceneUiCanvas::Place(item, kItemSize, {0.5f, 1.0f}, {0.0f, -margin - static_cast<float>(index) * kItemStep});
    if (grid == nullptr) {
        return;
    }
    const float below = static_cast<float>(index) * kItemStep + margin;
    const float height = below + margin;
    // A grid that is already tall enough is left alone, so later items may come in any order.
    // Index 0 always sizes it afresh, which lets a shorter list shrink the grid, and so it has to
    // be placed before the others.
    if (index > 0 && grid->sizeDelta().y >= height) {
        return;
    }
    grid->set_sizeDelta({grid->sizeDelta().x, height});
    // Puts the pivot at the first item's centre, so the grid grows downwards without moving that
    // item. In the example, 1000 / 1400 is about 0.71, which is 400 below the top. A height of 0
    // would mean dividing by zero, so the pivot goes to the top edge instead.
    grid->set_pivot({grid->pivot().x, height > 0.0f ? below / height : 1.0f});
}

// Centres the column on the middle of the left edge, with index 0 on top. With a step of 100,
// three buttons stand at 100, 0 and -100, and four at 150, 50, -50 and -150. The count must be
// that of the whole column, or the buttons will not be centred.
void DressSceneContent::PlaceCategory(engine::GameObject* button, int index, int count) {
    const float top = static_cast<float>(count - 1) * kCategoryStep / 2.0f;
    SceneUiCanvas::Place(button, kCategorySize, {0.0f, 0.5f},
                         {kCategoryColumnInset, top - static_cast<float>(index) * kCategoryStep});
}

void DressSceneContent::Awake() {
    // When no manager is found, null is passed on and Build makes the objects without connecting
    // them.
    Build(gameObject(), engine::Object::FindObjectOfType<DressSceneManager>(true));
}

} // namespace game
