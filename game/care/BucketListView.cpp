/*
 * Fills a scrolling row with one item per food and works out which foods are still locked. Init
 * pops the parent up from zero scale and starts two coroutines: one removes the old items, the
 * other waits briefly and then builds the new ones under content. The template at the end builds
 * the objects by hand, with spacing and padding that match the width ListWidth computes.
 */
#include "game/care/BucketListView.h"

#include "game/care/FeedHorseListItemView.h"
#include "game/map/BuildingStateManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/tween/Tween.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/util/MirraLoad.h"
#include "studio/ui/MirraScrollControl.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::BucketListView)

namespace game {

namespace {

// No building manager and no state for the type both count as level 0, so foods that need level 1
// or more stay locked.
int BuildingLevel(BuildingType type) {
    auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    BuildingStateStruct* state = buildings ? buildings->GetBuildingStateStruct(type) : nullptr;
    return state != nullptr ? state->Level : 0;
}

} // namespace

// Grows by one item width per food and stops at kMaxWidth.
float BucketListView::ListWidth(int foods) { return std::min(foods * kItemWidth + kPadding, kMaxWidth); }

void BucketListView::Init(const FoodsDic& foods, BuildingType type) {
    if (engine::Transform* parent = transform()->parent()) {
        // The tween outlives this call, so it holds a Ref and tests it; the parent may be
        // destroyed before the 0.2 seconds are over.
        engine::Ref<engine::Transform> ref(parent);
        parent->set_localScale(engine::Vector3::zero());
        tween::Tween::To([ref] { return ref ? ref->localScale() : engine::Vector3::one(); },
                         [ref](engine::Vector3 v) {
                             if (ref) {
                                 ref->set_localScale(v);
                             }
                         },
                         engine::Vector3::one(), 0.2f)
            .SetTarget(this);
    }
    // Set before the item coroutine starts, which reads it for each food.
    relateBuildingType = type;
    ClearBucketListChild();
    StartCoroutine(InitBucketListItem(foods), "BucketListItems");
}

void BucketListView::ClearBucketListChild() { StartCoroutine(ClearChild(), "BucketListClear"); }

engine::Routine BucketListView::ClearChild() {
    engine::Ref<engine::Transform> grid = content;
    // The Ref is tested again after each wait, since the grid can be destroyed in between.
    while (grid && grid->childCount() > 0) {
        // Immediate removal matters here: the loop goes by the child count and takes child 0 each
        // time, so a child that lingered would be met again.
        engine::Object::DestroyImmediate(grid->GetChild(0)->gameObject());
        co_yield engine::WaitForSeconds{0.01f};
    }
}

// Takes the foods by value because the coroutine runs on after Init has returned and its reference
// may be gone.
engine::Routine BucketListView::InitBucketListItem(FoodsDic foods) {
    co_yield engine::WaitForSeconds{0.1f};
    engine::Ref<engine::Transform> grid = content;
    if (!grid) {
        co_return;
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                        ListWidth(static_cast<int>(foods.size())));
    }
    if (auto* layout = grid->gameObject()->GetComponent<engine::LayoutGroup>()) {
        layout->set_enabled(true);
    }
    for (const auto& [name, food] : foods) {
        // A negative count ends the whole list: this food and those after it in the dictionary's
        // order get no item.
        if (food.count < 0) {
            break;
        }
        auto* item = studio::MirraLoad::InstantiateOrCreate<FeedHorseListItemView>(
            FeedHorseListItemView::kTemplatePath, grid.get(), studio::MirraLoad::TransStayOption::Local);
        if (item == nullptr) {
            continue;
        }
        // Wheat depends on the greenhouse whatever building the list was opened for; this must
        // come before the lock test, which uses the item's own building.
        item->relateBuildingType = name == "Wheat" ? BuildingType::GreenHouse : relateBuildingType;
        // A food with unlock level 3 is locked while its building is at level 2 and open from
        // level 3 on.
        item->isLock = BuildingLevel(item->relateBuildingType) < food.unlocklevel;
        item->needCount = food.needCount;
        item->TotalCount = food.needCount;
        item->foodNum = food.count;
        item->buyPrice = food.buyPrice;
        item->itemName = name;
        // Comes after all fields are set, so the item refreshes from complete data.
        item->RefreshStatus();
    }
    if (auto* scroll = GetComponent<studio::MirraScrollControl>()) {
        // Left until the loop is done, when the new items are in the grid.
        scroll->InitSize();
    }
}

} // namespace game

HF_TEMPLATE(game::BucketListView::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::BucketListView::kTemplatePath);
    root->AddComponent<engine::RectTransform>();
    // The list sits one level below the root, so the scaling in Init, which acts on the parent,
    // takes in the whole template.
    auto* frame = engine::GameObject::Create("List", root->transform());
    frame->AddComponent<engine::RectTransform>()->set_sizeDelta({game::BucketListView::kMaxWidth, 140.0f});
    auto* list = frame->AddComponent<game::BucketListView>();
    auto* scroll = frame->AddComponent<studio::MirraScrollControl>();
    // The foods stand side by side in one row across the frame, a cell each.
    auto* grid = engine::GameObject::Create("Content", frame->transform());
    auto* gridRect = grid->AddComponent<engine::RectTransform>();
    // Anchors from zero to one with no size delta stretch the grid over the full frame.
    gridRect->set_anchorMin(engine::Vector2::zero());
    gridRect->set_anchorMax(engine::Vector2::one());
    gridRect->set_sizeDelta(engine::Vector2::zero());
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    constexpr float kCell = 115.0f;
    layout->set_cellSize({kCell, kCell});
    // Cell plus spacing comes to exactly kItemWidth, the step ListWidth counts per food. Changing
    // the cell size alone keeps that step.
    layout->set_spacing({game::BucketListView::kItemWidth - kCell, 0.0f});
    layout->set_constraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    layout->set_constraintCount(1);
    // Half the padding on each side adds up to the kPadding in ListWidth, apart from a fraction
    // lost in the cast.
    const int inset = static_cast<int>(game::BucketListView::kPadding / 2.0f);
    // The frame is 140 high and a cell 115; half of the remaining 25 is 12.5, cut to 12.
    layout->set_padding({inset, inset, static_cast<int>((140.0f - kCell) / 2.0f), 0});
    scroll->m_GridGroup = engine::Ref<engine::GridLayoutGroup>(layout);
    // InitBucketListItem gives up at once when content is not set, so the list would stay empty
    // without this link.
    list->content = engine::Ref<engine::Transform>(grid->transform());
    return root;
})
