#include "app/FeedingRoadDemo.h"

#include "game/care/BucketView.h"
#include "game/care/FeedHorseListItemView.h"
#include "game/care/FeedHorseView.h"
#include "game/care/FeedModule.h"
#include "game/care/FeedingSceneManager.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "game/map/MainSceneManager.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/EventData.h"
#include "studio/core/modules/MirraRoot.h"

#include <string>

namespace app {

namespace {

using game::BuildingType;

void Log(const std::string& text) { engine::Debug::Log("FeedingRoadDemo: " + text); }

std::string PlanText(const game::FeedModule::FoodsDic& plan) {
    std::string text;
    for (const auto& [name, food] : plan) {
        text += (text.empty() ? "" : ", ") + name + " x" + std::to_string(food.needCount);
    }
    return text.empty() ? "none" : text;
}

std::string Stock(const game::FeedModule::FoodsDic& plan) {
    game::GameGoodsControl* goods = game::GameGoodsControl::Instance();
    std::string text;
    for (const auto& [name, food] : plan) {
        const game::GameGoodsEntry* entry = goods != nullptr ? goods->GetGoodsByName(name) : nullptr;
        text += (text.empty() ? "" : ", ") + name + " " + std::to_string(entry != nullptr ? entry->count : -1);
    }
    return text.empty() ? "none" : text;
}

std::string FeedingHouse() {
    auto buildings = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>();
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    game::BuildingStateStruct* state =
        buildings ? buildings->GetBuildingStateStruct(BuildingType::FeedingHouse) : nullptr;
    if (state == nullptr || !record) {
        return "no state";
    }
    if (state->NormalState.State == game::BuildingState::Status::Idle) {
        return base::Format("level {0}, idle", state->Level);
    }
    const double left = (state->NormalState.CountDownEndTime - record->nowTime()).TotalSeconds();
    return base::Format("level {0}, resting for {1} s", state->Level, static_cast<int>(left));
}

int Satisfaction() {
    game::SatisfactionManager* satisfaction = game::SatisfactionManager::Instance();
    return satisfaction != nullptr ? satisfaction->Value() : -1;
}

game::MainSceneBuildingUiInfo* FeedingPanel() {
    for (game::MainSceneBuildingTag* tag : engine::Object::FindObjectsOfType<game::MainSceneBuildingTag>()) {
        if (tag->buildingType == BuildingType::FeedingHouse) {
            return tag->uiInfo.get();
        }
    }
    return nullptr;
}

game::FeedHorseListItemView* Item(game::FeedHorseView& panel, const std::string& name) {
    game::BucketView* bucket = panel.bucketView.get();
    if (bucket == nullptr || !bucket->scrollList) {
        return nullptr;
    }
    for (auto* item : bucket->scrollList->GetComponentsInChildren<game::FeedHorseListItemView>(true)) {
        if (item->itemName == name) {
            return item;
        }
    }
    return nullptr;
}

// The finger lifts the item out of the list upwards and lets it go over the bucket.
void DragIntoBucket(game::FeedHorseListItemView& item) {
    engine::PointerEventData finger;
    finger.set_position({200.0f, 120.0f});
    item.OnMCDragStart(finger);
    finger.set_position({200.0f, 260.0f});
    item.OnMCDragMove(finger);
    item.IsTriggerBucket = item.triggerMove;
    item.OnMCDragEnd(finger);
}

// Carries the full bucket to the screen point over the trough.
void DragOntoTrough(game::BucketView& bucket) {
    engine::GameObject* trough = engine::GameObject::Find(game::BucketView::kTroughName);
    engine::Camera* camera = engine::Camera::main();
    engine::PointerEventData finger;
    if (trough != nullptr && camera != nullptr) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(trough->transform()->position());
        finger.set_position({screen.x, screen.y});
    }
    bucket.OnBeginDrag(finger);
    bucket.OnDrag(finger);
    bucket.OnEndDrag(finger);
}

template <class Predicate> engine::Routine WaitFor(Predicate ready, float limitSeconds) {
    float waited = 0.0f;
    while (!ready() && waited < limitSeconds) {
        co_yield engine::WaitForSeconds{0.25f};
        waited += 0.25f;
    }
}

engine::Routine Play() {
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    game::FeedModule* feed = game::FeedModule::Instance();
    game::GameGoodsControl* goods = game::GameGoodsControl::Instance();
    if (!record || feed == nullptr || goods == nullptr) {
        Log("no game record, feed plan or goods: nothing to show");
        co_return;
    }
    feed->GetFoodDic();
    const game::FeedModule::FoodsDic plan = feed->NeedFeedDic();
    Log("plan: " + PlanText(plan) + "; in stock: " + Stock(plan));
    for (const auto& [name, food] : plan) {
        if (game::GameGoodsEntry* entry = goods->GetGoodsByName(name); entry != nullptr && entry->count < food.needCount) {
            goods->IncreaceGoods(name, food.needCount - entry->count, false);
            Log("topped up " + name + " to the plan's " + std::to_string(food.needCount));
        }
    }
    Log("feeding house: " + FeedingHouse());
    // A rest left over from an earlier run: once its time is up it is collected first.
    if (auto buildings = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>()) {
        buildings->DoCheckBuildingState();
        game::BuildingStateStruct* state = buildings->GetBuildingStateStruct(BuildingType::FeedingHouse);
        if (state != nullptr && state->NormalState.State == game::BuildingState::Status::Finish) {
            buildings->DoMiniGameRecover(BuildingType::FeedingHouse, game::ActivityType::FeedHorse);
            Log("the feeding house's finished rest is collected: " + FeedingHouse());
        }
        if (state != nullptr && state->NormalState.State != game::BuildingState::Status::Idle) {
            Log("the feeding house is still resting: no feeding this time");
            co_return;
        }
    }
    Log(base::Format("before: XP {0}, horse power {1}, satisfaction {2}", record->xp(), record->horsePower(),
                     Satisfaction()));

    game::MainSceneBuildingUiInfo* panel = FeedingPanel();
    if (panel == nullptr) {
        Log("no feeding-house panel on the map");
        co_return;
    }
    Log("the feeding house's enter button is pressed");
    panel->ClickChildBtn("enterBtn");

    engine::Routine arrive = WaitFor(
        [] {
            auto* scene = engine::Object::FindObjectOfType<game::FeedingSceneManager>();
            return scene != nullptr && scene->_feedHorseView && scene->_feedHorseView->bucketView &&
                   scene->_feedHorseView->bucketView->state == game::BucketView::ListOpen;
        },
        60.0f);
    co_yield std::move(arrive);
    auto* scene = engine::Object::FindObjectOfType<game::FeedingSceneManager>();
    if (scene == nullptr || !scene->_feedHorseView || scene->_feedHorseView->bucketView->state != game::BucketView::ListOpen) {
        Log(base::Format("the feeding scene did not open (frame {0}, scene {1})", engine::Time::frameCount(), scene != nullptr ? "yes" : "no"));
        co_return;
    }
    Log("in the feeding scene; the food list is open");
    engine::Ref<game::FeedHorseView> view = scene->_feedHorseView;

    for (const auto& [name, food] : view->AllFoodsDic) {
        if (view->NeedFeedDic.find(name) == view->NeedFeedDic.end()) {
            if (game::FeedHorseListItemView* item = Item(*view, name)) {
                DragIntoBucket(*item);
                Log(name + " is not in the plan: the bucket takes none (" +
                    std::to_string(view->bucketView->UnitsIn()) + " units in)");
            }
            break;
        }
    }
    for (const auto& [name, food] : plan) {
        for (int unit = 0; unit < food.needCount; ++unit) {
            if (!view) {
                co_return;
            }
            if (game::FeedHorseListItemView* item = Item(*view, name)) {
                DragIntoBucket(*item);
            }
            co_yield engine::WaitForSeconds{0.3f};
        }
        Log(base::Format("{0} into the bucket: {1} of {2} units", name, view->bucketView->UnitsIn(),
                         view->bucketView->UnitsWanted()));
    }
    if (!view || view->bucketView->state != game::BucketView::Full) {
        Log("the bucket did not fill");
        co_return;
    }
    Log("the bucket is full; it is carried onto the trough");
    DragOntoTrough(*view->bucketView);

    engine::Routine eaten = WaitFor(
        [] {
            auto* current = engine::Object::FindObjectOfType<game::FeedingSceneManager>();
            return current == nullptr || current->sceneComplete;
        },
        30.0f);
    co_yield std::move(eaten);
    Log(base::Format("rewarded: XP {0}, horse power {1}, satisfaction {2}", record->xp(), record->horsePower(),
                     Satisfaction()));
    Log("goods after the meal: " + Stock(plan));
    Log("next plan: " + PlanText(feed->NeedFeedDic()));
    Log("feeding house: " + FeedingHouse());

    engine::Routine back = WaitFor([] { return engine::Object::FindObjectOfType<game::MainSceneManager>() != nullptr; },
                                   30.0f);
    co_yield std::move(back);
    Log(engine::Object::FindObjectOfType<game::MainSceneManager>() != nullptr ? "back on the map"
                                                                             : "the map did not come back");
}

// The play's host: it survives the scene changes and goes when the play is over.
class FeedingRoadHost : public engine::MonoBehaviour {
    HF_COMPONENT(FeedingRoadHost, "app::FeedingRoadHost")
public:
    FeedingRoadHost() = default;
    FeedingRoadHost(const FeedingRoadHost& other) : engine::MonoBehaviour(other) {}

    void Begin() { StartCoroutine(PlayThenGo(), "FeedingRoad"); }

private:
    engine::Routine PlayThenGo() {
        engine::Routine play = Play();
        co_yield std::move(play);
        engine::Object::Destroy(gameObject());
    }
};

} // namespace

engine::Routine FeedingRoadDemo::Run() {
    auto* host = engine::GameObject::Create("FeedingRoadDemo");
    engine::Object::DontDestroyOnLoad(host);
    engine::Ref<engine::GameObject> alive(host);
    host->AddComponent<FeedingRoadHost>()->Begin();
    engine::WaitWhile wait1{[alive] { return alive.IsAlive(); }};
    co_yield std::move(wait1);
}

} // namespace app

HF_REGISTER_COMPONENT(app::FeedingRoadHost)
