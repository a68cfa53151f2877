/*
 * Takes the bucket through Intro, ListOpen and Full, with the drag handlers acting only in Full.
 * InitUis has to run before ShowBucketList for there to be a list to show. PutInBucket counts a
 * unit into BucketDic, animates the level from UnitsIn over UnitsWanted and asks CheckBucketFull,
 * which compares each food with the plan held by FeedHorseView. OnDrag then carries the bucket
 * until the finger's ray hits the trough and FeedAniPlayEvent takes over, while a release
 * elsewhere returns it to startPos.
 */
#include "game/care/BucketView.h"

#include "game/core/analytics/GameDDNATutorialStepData.h"
#include "game/care/BucketAniEvent.h"
#include "game/care/BucketListView.h"
#include "game/care/FeedGuideControl.h"
#include "game/care/FeedHorseView.h"
#include "game/care/FeedPlanView.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/util/MirraLoad.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::BucketView)

namespace game {

namespace {

// Tweens the scale through a ref that is tested at each step, so a transform that has gone away is
// not touched. The target is only a tag for Tween::Kill and need not be the object being scaled.
void ScaleTo(const void* target, engine::Transform* t, engine::Vector3 to, float seconds) {
    engine::Ref<engine::Transform> ref(t);
    tween::Tween::To([ref] { return ref ? ref->localScale() : engine::Vector3::one(); },
                     [ref](engine::Vector3 v) {
                         if (ref) {
                             ref->set_localScale(v);
                         }
                     },
                     to, seconds)
        .SetTarget(target);
}

// Gives null when the view, its plan list or the component is absent, so callers need a single
// check.
FeedPlanView* PlanOf(FeedHorseView* view) {
    if (view == nullptr || !view->PlanList) {
        return nullptr;
    }
    return view->PlanList->GetComponent<FeedPlanView>();
}

} // namespace

// The tweens made here are tagged with this object, so one call stops them all.
void BucketView::OnDestroy() { tween::Tween::Kill(this); }

void BucketView::InitUis() {
    // A second call keeps the existing list instead of making another.
    if (scrollList) {
        return;
    }
    engine::GameObject* list = studio::MirraLoad::InstantiateOrCreate(
        BucketListView::kTemplatePath, scrollListParent ? scrollListParent.get() : transform(),
        studio::MirraLoad::TransStayOption::Local);
    if (list == nullptr) {
        engine::Debug::LogError("BucketView: no food list could be made");
        return;
    }
    list->transform()->set_localPosition(engine::Vector3(-70, 0, 0));
    // The list stays hidden until ShowBucketList(true).
    list->SetActive(false);
    scrollList = engine::Ref<engine::GameObject>(list);
}

void BucketView::OnLoadingFinished() {
    if (FeedPlanView* plan = PlanOf(feedHorseView.get())) {
        plan->PlayPlanListAni(1);
    }
    if (engine::GameObject* picture = BucketObj.get()) {
        if (auto* animator = picture->GetComponent<engine::Animator>()) {
            animator->set_enabled(true);
            animator->SetTrigger("bucketTrigger");
        }
        if (auto* intro = picture->GetComponent<BucketAniEvent>()) {
            // The intro gets its link to this view before it starts playing.
            intro->buView = engine::Ref<BucketView>(this);
            intro->PlayIntro();
        }
    }
    // The resting place has to be recorded before any drag, because DragEndBoardBack puts the
    // bucket back here.
    startPos = transform()->localPosition();
    game::GameDDNATutorialStepData::LunchDDNA(game::GameDDNATutorial::Feeding_start);
    if (engine::Image* food = food_img.get()) {
        // The food picture starts at zero size and grows with each unit in FoodPutInBucketAni.
        food->transform()->set_localScale(engine::Vector3::zero());
    }
}

// Showing always sets state to ListOpen, so calling this with true on a full bucket makes the drag
// handlers ignore it until it is found full again. Hiding leaves state alone, which lets
// CheckBucketFull set Full and then close the list.
void BucketView::ShowBucketList(bool show) {
    if (!show) {
        _uiShowed = false;
        if (scrollList) {
            scrollList->SetActive(false);
        }
        return;
    }
    _uiShowed = true;
    ShowBucketListAniEnd();
    if (engine::GameObject* list = scrollList.get()) {
        // Starts from zero so the list pops up to full size in 0.2 s.
        list->transform()->set_localScale(engine::Vector3::zero());
        ScaleTo(this, list->transform(), engine::Vector3::one(), 0.2f);
    }
    state = ListOpen;
    BucketListView* foods = scrollList ? scrollList->GetComponentInChildren<BucketListView>(true) : nullptr;
    if (foods != nullptr && feedHorseView) {
        foods->Init(feedHorseView->AllFoodsDic, relateBuildingType);
    }
}

void BucketView::ShowBucketListAniEnd() {
    if (scrollList) {
        scrollList->SetActive(true);
    }
}

// Adds one unit of the named food. The count is raised before the animation and the full check,
// since both read BucketDic and must include this unit.
void BucketView::PutInBucket(const std::string& name) {
    FeedHorseView* view = feedHorseView.get();
    auto entry = BucketDic.find(name);
    if (entry == BucketDic.end()) {
        FeedHorseFoodsData food;
        food.name = name;
        if (view != nullptr) {
            // The first unit of a food copies its planned amount into the new entry. A food
            // outside the plan is still counted, with the default needCount.
            if (auto planned = view->NeedFeedDic.find(name); planned != view->NeedFeedDic.end()) {
                food.needCount = planned->second.needCount;
            }
        }
        BucketDic[name] = food;
        entry = BucketDic.find(name);
    }
    entry->second.count += 1;
    if (view != nullptr) {
        if (auto food = view->AllFoodsDic.find(name); food != view->AllFoodsDic.end()) {
            // In AllFoodsDic the unit is taken off needCount, whereas NeedFeedDic stays unchanged
            // and remains the goal that CheckBucketFull compares with.
            food->second.needCount -= 1;
        }
    }
    studio::MirraAudio::PlaySound("plant_" + std::to_string(engine::Random::Range(1, 4)));
    FoodPutInBucketAni();
    // By now CheckBucketFull has closed the list, and what follows moves the plan list and the
    // guide on to the dragging step.
    if (CheckBucketFull()) {
        if (FeedPlanView* plan = PlanOf(view)) {
            plan->PlayPlanListAni(2);
        }
        state = Full;
        game::GameDDNATutorialStepData::LunchDDNA(game::GameDDNATutorial::Feeding_bucket_full);
        if (GuideControl) {
            GuideControl->PlayFtue2();
        }
    }
}

// Sums every food in the bucket, including any that the plan does not ask for.
int BucketView::UnitsIn() const {
    int units = 0;
    for (const auto& [name, food] : BucketDic) {
        units += food.count;
    }
    return units;
}

// Gives 0 without a feeding view or with an empty plan, and FoodPutInBucketAni then leaves the
// picture alone.
int BucketView::UnitsWanted() const {
    int units = 0;
    if (FeedHorseView* view = feedHorseView.get()) {
        for (const auto& [name, food] : view->NeedFeedDic) {
            units += food.needCount;
        }
    }
    return units;
}

void BucketView::FoodPutInBucketAni() {
    engine::Image* food = food_img.get();
    const int wanted = UnitsWanted();
    if (food == nullptr || wanted <= 0) {
        return;
    }
    // The share of wanted units that are in. At 2 of 4 units t is 0.5, so offsetMin goes to (20,
    // 87.5), offsetMax to (-40, -25) and the scale to 0.75.
    const float t = static_cast<float>(UnitsIn()) / static_cast<float>(wanted);
    engine::Ref<engine::Transform> ref(food->transform());
    // The offsets exist only on a RectTransform; with another transform only the scale is
    // animated.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(food->transform())) {
        engine::Ref<engine::RectTransform> r(rect);
        tween::Tween::To([r] { return r ? r->offsetMin() : engine::Vector2(); },
                         [r](engine::Vector2 v) {
                             if (r) {
                                 r->set_offsetMin(v);
                             }
                         },
                         engine::Vector2(30 - 20 * t, 60 + 55 * t), 0.2f)
            .SetTarget(this);
        tween::Tween::To([r] { return r ? r->offsetMax() : engine::Vector2(); },
                         [r](engine::Vector2 v) {
                             if (r) {
                                 r->set_offsetMax(v);
                             }
                         },
                         engine::Vector2(20 * t - 50, 50 * t - 50), 0.2f)
            .SetTarget(this);
    }
    // Full size is reached at two thirds of the wanted units, and the cap keeps the picture from
    // growing further.
    const float scale = std::min(1.0f, 1.5f * t);
    ScaleTo(this, food->transform(), engine::Vector3(scale, scale, scale), 0.2f);
}

// Compares food by food, not by totals: if the plan wants 2 of one food and 1 of another, 3 units
// of the first do not fill the bucket. An empty plan never counts as full. A true result has side
// effects, as it sets state and closes the list.
bool BucketView::CheckBucketFull() {
    FeedHorseView* view = feedHorseView.get();
    if (view == nullptr || view->NeedFeedDic.empty()) {
        return false;
    }
    for (const auto& [name, planned] : view->NeedFeedDic) {
        auto in = BucketDic.find(name);
        if (in == BucketDic.end() || in->second.count < planned.needCount) {
            return false;
        }
    }
    state = Full;
    ShowBucketList(false);
    return true;
}

void BucketView::SetBoard(bool carried) {
    if (engine::GameObject* board = Board.get()) {
        if (auto* animator = board->GetComponent<engine::Animator>()) {
            animator->SetBool("boardBool", carried);
        }
    }
}

void BucketView::OnBeginDrag(engine::PointerEventData&) {
    // The bucket can be picked up only when full, and a second begin during a drag is ignored.
    if (state != Full || onDrag) {
        return;
    }
    onDrag = true;
    if (GuideControl) {
        GuideControl->StopPlayFtue2();
    }
    SetBoard(true);
    studio::MirraAudio::PlaySound("bucket_move");
}

void BucketView::OnDrag(engine::PointerEventData& eventData) {
    if (state != Full || !onDrag) {
        return;
    }
    const engine::Vector2 finger = eventData.position();
    if (engine::Camera* ui = studio::MirraMainController::UICamera()) {
        engine::Vector3 world = ui->ScreenToWorldPoint(engine::Vector3(finger.x, finger.y, 0.0f));
        // Keeps the bucket's own depth, so it follows the finger only across the panel.
        world.z = transform()->position().z;
        transform()->set_position(world);
    } else {
        // Without a UI camera the finger's screen position is used directly as the world position.
        transform()->set_position(engine::Vector3(finger.x, finger.y, transform()->position().z));
    }
    engine::Camera* scene = sceneCamera ? sceneCamera.get() : engine::Camera::main();
    if (scene == nullptr) {
        return;
    }
    // The ray is cast on each drag event, so feeding starts as soon as the finger is over the
    // trough, without waiting for the release. The collider hit must carry the trough's name, so
    // hitting something else does not count.
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(scene->ScreenPointToRay(engine::Vector3(finger.x, finger.y, 0.0f)), hit,
                                 kRayLength, kTroughLayers) &&
        hit.collider != nullptr && hit.collider->gameObject()->name() == kTroughName) {
        // Cleared before feeding starts, so the end of this same drag does nothing in OnEndDrag
        // and the bucket is not sent back.
        onDrag = false;
        FeedAniPlayEvent();
    }
}

// Reached with onDrag still set only when the trough was not hit. The bucket goes back and the
// drag guide plays again.
void BucketView::OnEndDrag(engine::PointerEventData&) {
    if (state != Full || !onDrag) {
        return;
    }
    onDrag = false;
    DragEndBoardBack();
    if (GuideControl) {
        GuideControl->PlayFtue2();
    }
}

void BucketView::DragEndBoardBack() {
    transform()->set_localPosition(startPos);
    SetBoard(false);
}

void BucketView::FeedAniPlayEvent() {
    if (FeedGuideControl* guide = GuideControl.get()) {
        // The guide is marked as finished and both of its hints are stopped before the callbacks
        // are looked at.
        guide->ftueFeedEnd = true;
        guide->StopPlayFtue1();
        guide->StopPlayFtue2();
    }
    // With no callback registered the bucket stays visible and only the error is logged.
    if (!FeedAniEvent.HasListeners()) {
        engine::Debug::LogError("feedHorseError!");
        return;
    }
    if (engine::GameObject* board = Board.get()) {
        if (auto* animator = board->GetComponent<engine::Animator>()) {
            animator->SetBool("boardBool", true);
        }
    }
    // The panel bucket is hidden before the callbacks run, so they start with it already gone from
    // the panel.
    gameObject()->SetActive(false);
    FeedAniEvent.Invoke();
}

} // namespace game
