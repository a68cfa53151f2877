/*
 * Keeps the feeding panel's working tables and passes each unit of food on to the bucket and the
 * plan list. InitData has to run before InitFeediew, which copies the base tables into the working
 * ones, links the bucket to this view and starts both displays. CheckFoodPutBucket only answers
 * whether a unit may go in; FoodPutBucket moves it without asking, so the question has to come
 * first.
 */
#include "game/care/FeedHorseView.h"

#include "game/care/BucketView.h"
#include "game/care/FeedGuideControl.h"
#include "game/care/FeedHorseListItemView.h"
#include "game/care/FeedPlanView.h"
#include "game/ui/CommonPopTip.h"
#include "game/ui/CommonPopView.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"

HF_REGISTER_COMPONENT(game::FeedHorseView)

namespace game {

namespace {

// Copies five fields by hand. Others, such as minFeedNum and maxFeedNum, keep their defaults in
// the copy, so a field the panel comes to need must be added here.
FeedHorseView::FoodsDic CopyEntries(const FeedHorseView::FoodsDic& from) {
    FeedHorseView::FoodsDic to;
    for (const auto& [name, food] : from) {
        FeedHorseFoodsData copy;
        copy.name = food.name;
        copy.count = food.count;
        copy.needCount = food.needCount;
        copy.buyPrice = food.buyPrice;
        copy.unlocklevel = food.unlocklevel;
        to[name] = copy;
    }
    return to;
}

} // namespace

void FeedHorseView::InitData(const FoodsDic& foods, const FoodsDic& plan) {
    BaseAllFoodsDic = foods;
    BaseNeedFeedDic = plan;
}

void FeedHorseView::InitFeediew() {
    BucketView* bucket = bucketView.get();
    if (bucket != nullptr) {
        // Both links are set before InitUis below, so the bucket already has them when it sets
        // itself up.
        bucket->GuideControl = GuideControl;
        bucket->feedHorseView = engine::Ref<FeedHorseView>(this);
    }
    // Taken afresh on each call, so a new round starts from the base counts and not from those the
    // last round reduced.
    AllFoodsDic = CopyEntries(BaseAllFoodsDic);
    NeedFeedDic = CopyEntries(BaseNeedFeedDic);
    if (PlanList) {
        if (auto* plan = PlanList->GetComponent<FeedPlanView>()) {
            plan->InitPlanList(NeedFeedDic);
        }
    }
    if (bucket != nullptr) {
        bucket->InitUis();
    }
}

bool FeedHorseView::CheckFoodPutBucket(const std::string& name) {
    auto planned = NeedFeedDic.find(name);
    if (planned == NeedFeedDic.end()) {
        CommonPopView::Create(CommonPopTip::NeedFeedNotContaiThisFood());
        return false;
    }
    if (BucketView* bucket = bucketView.get()) {
        auto in = bucket->BucketDic.find(name);
        // With a needCount of 3, a bucket count of 2 lets one more unit in and a count of 3 is
        // refused. A food without a BucketDic entry passes.
        if (in != bucket->BucketDic.end() && in->second.count >= planned->second.needCount) {
            CommonPopView::Create(CommonPopTip::ThisFoodIsFull());
            return false;
        }
    }
    return true;
}

void FeedHorseView::AllFoodsDicReduceFood(const std::string& name) {
    if (auto food = AllFoodsDic.find(name); food != AllFoodsDic.end()) {
        food->second.count -= 1;
    }
}

void FeedHorseView::FoodPutBucket(const std::string& name) {
    AllFoodsDicReduceFood(name);
    if (BucketView* bucket = bucketView.get()) {
        bucket->PutInBucket(name);
    }
    if (PlanList) {
        if (auto* plan = PlanList->GetComponent<FeedPlanView>()) {
            plan->FoodPutInBucket(name);
        }
    }
}

FeedHorseListItemView* FeedHorseView::ListItem(const std::string& name) const {
    BucketView* bucket = bucketView.get();
    if (bucket == nullptr || !bucket->scrollList) {
        return nullptr;
    }
    // Searched anew on each call, so no item pointer is kept that a rebuilt list could leave
    // dangling.
    for (auto* item : bucket->scrollList->GetComponentsInChildren<FeedHorseListItemView>(true)) {
        if (item->itemName == name) {
            return item;
        }
    }
    return nullptr;
}

} // namespace game
