/*
 * Builds the row of planned foods and hands each unit put into the bucket to the item it belongs
 * to. Building is a coroutine spread over several frames, so the new items do not exist yet when
 * InitPlanList returns, and Item finds none of them until then. The slide animations run
 * separately from the build.
 */
#include "game/care/FeedPlanView.h"

#include "game/care/FeedPlanItemView.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/util/MirraLoad.h"

HF_REGISTER_COMPONENT(game::FeedPlanView)

namespace game {

void FeedPlanView::InitPlanList(const FoodsDic& plan) {
    // Stops a build still under way, since two at once would clear and fill the same row.
    StopCoroutine("FeedPlanBuild");
    StartCoroutine(BuildList(plan), "FeedPlanBuild");
}

// Takes the plan by value because the coroutine outlives the call, and a reference could dangle
// after the first wait.
engine::Routine FeedPlanView::BuildList(FoodsDic plan) {
    engine::Ref<engine::Transform> row = content;
    while (row && row->childCount() > 0) {
        // Removes one child per step, at once, so childCount has dropped by the next test. Four
        // old items take at least 0.04 s, and with the 0.15 s delay new ones come after 0.19 s or
        // more.
        engine::Object::DestroyImmediate(row->GetChild(0)->gameObject());
        co_yield engine::WaitForSeconds{kClearStepSeconds};
    }
    co_yield engine::WaitForSeconds{kBuildDelaySeconds};
    // The row may have been destroyed during the waits, so it is tested again before items are
    // attached.
    if (!row) {
        co_return;
    }
    for (const auto& [name, entry] : plan) {
        auto* item = studio::MirraLoad::InstantiateOrCreate<FeedPlanItemView>(
            FeedPlanItemView::kTemplatePath, row.get(), studio::MirraLoad::TransStayOption::Local);
        if (item == nullptr) {
            continue;
        }
        item->transform()->set_localPosition(engine::Vector3::zero());
        item->transform()->set_localScale(engine::Vector3(1, 1, 0));
        item->gameObject()->set_name(name);
        item->set_NeedFoodNum(entry.needCount);
        item->set_Name(name);
    }
}

FeedPlanItemView* FeedPlanView::Item(const std::string& name) const {
    if (!content) {
        return nullptr;
    }
    for (int i = 0; i < content->childCount(); ++i) {
        auto* item = content->GetChild(i)->gameObject()->GetComponent<FeedPlanItemView>();
        // Compares the food name set by set_Name, not the object's name.
        if (item != nullptr && item->Name() == name) {
            return item;
        }
    }
    return nullptr;
}

void FeedPlanView::FoodPutInBucket(const std::string& name) {
    if (FeedPlanItemView* item = Item(name)) {
        item->FoodPutInBucket(name);
    }
}

void FeedPlanView::PlayPlanListAni(int kind) {
    if (kind == 1) {
        if (engine::Animator* animator = GetComponent<engine::Animator>()) {
            animator->SetTrigger("playTrigger");
        }
        return;
    }
    StartCoroutine(PlayBackLater(), "FeedPlanPlayBack");
}

engine::Routine FeedPlanView::PlayBackLater() {
    co_yield engine::WaitForSeconds{1.0f};
    // Looked up after the wait, so no animator pointer is held across it.
    if (engine::Animator* animator = GetComponent<engine::Animator>()) {
        animator->SetTrigger("playBackTrigger");
    }
}

} // namespace game
