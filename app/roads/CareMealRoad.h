/*
 * PlayMeal is a coroutine template over a scene's manager type and the singleton module that holds
 * the request list, while a MealRoad supplies the building, the log labels and the reader of one
 * figure in the game record. Control passes a row of gates (stock, rest timer, panel, scene,
 * bucket, target), and one that is not met logs or reports a failure and ends the script. WaitFor
 * does the polling, and the small helpers turn game state into log text or screen points. Scene
 * objects may vanish while the script is suspended, so the view is held in an engine::Ref and
 * tested again before it is used.
 */
#pragma once
// CareMealRoad: the shared script of the headless run's meals (the feeding and the picnic): on the
// map, the building's information panel enters its scene; there the list's foods are dragged into
// the bucket one unit at a time (one food outside the list first, which the bucket refuses), the
// full bucket is dragged onto its target, the meal plays, and the rewards, the goods, the next list
// and the building's rest timer are logged before the scene returns to the map. The building's
// panel is opened and pressed by taps, and a finger carries the foods and the bucket across the
// screen. RunOnHost plays a script on a host
// of its own that outlives the map scene and waits for it.

#include "app/ScriptedPlayer.h"
#include "game/care/BucketView.h"
#include "game/care/FeedHorseListItemView.h"
#include "game/care/FeedHorseView.h"
#include "game/core/ActivityType.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "game/map/MainSceneManager.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

#include <functional>
#include <optional>
#include <string>

namespace app::mealroad {

// What tells one meal from another. PlayMeal takes it by value, so the coroutine keeps its own
// copy across suspensions.
struct MealRoad {
    std::string logName;
    game::BuildingType building = game::BuildingType::None;
    game::ActivityType activity = game::ActivityType::None;
    std::string powerName;
    // Must be set: PlayMeal calls it untested, before and after the meal, and calling an empty
    // std::function throws. Its result is logged next to powerName.
    std::function<int(game::GameRecordStateModel&)> power;
    // The building as the map shows it, for the log.
    std::string buildingName;
};




// Joins the entries with commas: foods a and b needing 2 and 1 read "a x2, b x1". The separator is
// added only once the text has something in it.
inline std::string PlanText(const game::FeedHorseView::FoodsDic& plan) {
    std::string text;
    for (const auto& [name, food] : plan) {
        text += (text.empty() ? "" : ", ") + name + " x" + std::to_string(food.needCount);
    }
    return text.empty() ? "none" : text;
}

// Lists the stock of the plan's foods only. A count of -1 means that the goods control or its
// entry for the food was not found, which keeps it apart from a real 0.
inline std::string Stock(const game::FeedHorseView::FoodsDic& plan) {
    game::GameGoodsControl* goods = game::GameGoodsControl::Instance();
    std::string text;
    for (const auto& [name, food] : plan) {
        const game::GameGoodsEntry* entry = goods != nullptr ? goods->GetGoodsByName(name) : nullptr;
        text += (text.empty() ? "" : ", ") + name + " " + std::to_string(entry != nullptr ? entry->count : -1);
    }
    return text.empty() ? "none" : text;
}

inline std::string BuildingText(game::BuildingType type) {
    auto buildings = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>();
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    game::BuildingStateStruct* state =
        buildings ? buildings->GetBuildingStateStruct(type) : nullptr;
    if (state == nullptr || !record) {
        return "no state";
    }
    if (state->NormalState.State == game::BuildingState::Status::Idle) {
        return base::Format("level {0}, idle", state->Level);
    }
    // Any status other than Idle gets here, Finish included. The cast drops the fraction, so 59.8
    // s left reads 59, and an end time already passed gives zero or a negative number.
    const double left = (state->NormalState.CountDownEndTime - record->nowTime()).TotalSeconds();
    return base::Format("level {0}, resting for {1} s", state->Level, static_cast<int>(left));
}

// Gives -1 when there is no manager, so the log line can still be written.
inline int Satisfaction() {
    game::SatisfactionManager* satisfaction = game::SatisfactionManager::Instance();
    return satisfaction != nullptr ? satisfaction->Value() : -1;
}

// The bucket's centre on the screen, where a carried food is let go.
inline engine::Vector2 BucketPoint(game::BucketView& bucket) {
    const std::optional<engine::Rect> rect = game::ScreenTouch::ScreenRect(bucket.gameObject());
    // Without a rectangle for the bucket the result is a default point, and the caller gets no
    // sign of it.
    return rect ? rect->center() : engine::Vector2{};
}

// The trough's point on the screen, as the scene's camera shows it.
inline std::optional<engine::Vector2> TroughPoint() {
    // The target is looked up by name on each call, so no pointer to it is kept between scenes. A
    // missing target or camera gives nullopt, which the caller must test before it drags.
    engine::GameObject* trough = engine::GameObject::Find(game::BucketView::kTroughName);
    engine::Camera* camera = engine::Camera::main();
    if (trough == nullptr || camera == nullptr) {
        return std::nullopt;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(trough->transform()->position());
    return engine::Vector2{screen.x, screen.y};
}

// Polls every 0.25 s, so a limit of 10 s means up to 40 waits. The condition is tested first, so
// one already met costs no wait. Running out of time is not reported: a caller that needs the
// condition must test it again afterwards. The predicate is taken by value and so lives as long as
// the coroutine.
template <class Predicate> engine::Routine WaitFor(Predicate ready, float limitSeconds) {
    float waited = 0.0f;
    while (!ready() && waited < limitSeconds) {
        co_yield engine::WaitForSeconds{0.25f};
        waited += 0.25f;
    }
}

// Manager must be a type FindObjectOfType can find, with _feedHorseView and sceneComplete; Module
// must offer Instance, GetFoodDic and NeedFeedDic.
template <class Manager, class Module> engine::Routine PlayMeal(MealRoad road) {
    // Holding road by reference is sound across suspensions because the parameter lives in the
    // coroutine's own frame.
    auto Log = [&road](const std::string& text) { engine::Debug::Log(road.logName + ": " + text); };
    auto House = [&road] { return BuildingText(road.building); };
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    // This plain pointer is used again after the meal for the next list, so the module has to
    // outlive the care scene.
    Module* feed = Module::Instance();
    game::GameGoodsControl* goods = game::GameGoodsControl::Instance();
    if (!record || feed == nullptr || goods == nullptr) {
        Log("no game record, request list or goods: nothing to show");
        co_return;
    }
    feed->GetFoodDic();
    // A copy, not a reference: the drags and the stock after the meal go by the list as it stood
    // here, while the module is asked again at the end for the next one.
    const game::FeedHorseView::FoodsDic plan = feed->NeedFeedDic();
    Log("plan: " + PlanText(plan) + "; in stock: " + Stock(plan));
    for (const auto& [name, food] : plan) {
        // Only the shortfall is added: with 3 needed and 1 in stock, 2 are brought in. A food
        // without a goods entry is passed over.
        if (game::GameGoodsEntry* entry = goods->GetGoodsByName(name); entry != nullptr && entry->count < food.needCount) {
            ScriptedPlayer::SetUpDirectly(
                base::Format("{0} {1} brought to the stock", food.needCount - entry->count, name),
                "the farm's production of the plan's foods is not played in this road",
                [&] { goods->IncreaceGoods(name, food.needCount - entry->count, false); });
        }
    }
    Log("building: " + House());
    // A rest left over from an earlier run: once its time is up it is collected first.
    if (auto buildings = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>()) {
        // Runs before the state is read, so the tests below see the outcome of this check.
        buildings->DoCheckBuildingState();
        game::BuildingStateStruct* state = buildings->GetBuildingStateStruct(road.building);
        // Level 0 counts as not built and ends the road just as a missing state does.
        if (state == nullptr || state->Level <= 0) {
            Log("the building is not built: no meal this time");
            co_return;
        }
        if (state != nullptr && state->NormalState.State == game::BuildingState::Status::Finish) {
            // Collected as a player does: the building's panel, its work-finished button.
            game::MainSceneBuildingUiInfo* finished = ScriptedPlayer::BuildingPanel(road.building);
            co_yield ScriptedPlayer::OpenPanel(finished, road.buildingName);
            // The player's steps hand back no result; a failure shows only in Failed(), so it is
            // asked after a step and before anything that relies on it.
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
            co_yield ScriptedPlayer::PressPanelButton(finished, "workFinishBtn",
                                                      ScriptedPlayer::Paths("WorkFinish/workFinishBtn"));
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
            co_yield engine::WaitForSeconds{0.5f};
            Log("the building's finished rest is collected: " + House());
        }
        // Reads the status again through the same pointer, so a rest collected just above must
        // have become Idle by now for the meal to go on.
        if (state != nullptr && state->NormalState.State != game::BuildingState::Status::Idle) {
            Log("the building is still resting: no meal this time");
            co_return;
        }
    }
    // The same figures are logged in the same order after the meal, so comparing the two lines
    // shows what it gave.
    Log(base::Format("before: XP {0}, {1} {2}, satisfaction {3}", record->xp(), road.powerName, road.power(*record),
                     Satisfaction()));

    game::MainSceneBuildingUiInfo* panel = ScriptedPlayer::BuildingPanel(road.building);
    if (panel == nullptr) {
        Log("no panel of the building on the map");
        co_return;
    }
    co_yield ScriptedPlayer::OpenPanel(panel, road.buildingName);
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    co_yield ScriptedPlayer::PressPanelButton(panel, "enterBtn", ScriptedPlayer::EnterButtonPaths());
    if (ScriptedPlayer::Failed()) {
        co_return;
    }

    engine::Routine arrive = WaitFor(
        [] {
            // Searched for on every poll, because the scene's manager does not exist until the
            // scene has loaded. Each link is tested before the next is followed, and ListOpen is
            // the state in which foods can be dragged.
            auto* scene = engine::Object::FindObjectOfType<Manager>();
            return scene != nullptr && scene->_feedHorseView && scene->_feedHorseView->bucketView &&
                   scene->_feedHorseView->bucketView->state == game::BucketView::ListOpen;
        },
        60.0f);
    co_yield std::move(arrive);
    auto* scene = engine::Object::FindObjectOfType<Manager>();
    // WaitFor ends the same way on success and on timeout, so the scene is looked up and tested
    // anew.
    if (scene == nullptr || !scene->_feedHorseView || scene->_feedHorseView->bucketView->state != game::BucketView::ListOpen) {
        Log(base::Format("the scene did not open (frame {0})", engine::Time::frameCount()));
        co_return;
    }
    engine::Ref<game::FeedHorseView> view = scene->_feedHorseView;
    engine::Routine filled = WaitFor(
        [view] {
            // Ready once the list has at least as many rows as there are foods. A vanished view
            // also ends the wait and is caught right after it; rows still short after 10 s do not
            // stop the road.
            return !view || (view->bucketView->scrollList &&
                             view->bucketView->scrollList->template GetComponentsInChildren<game::FeedHorseListItemView>(true)
                                     .size() >= view->AllFoodsDic.size());
        },
        10.0f);
    co_yield std::move(filled);
    if (!view) {
        co_return;
    }
    Log("in the scene; the food list is open");
    // The list grows in.
    co_yield engine::WaitForSeconds{0.5f};
    if (!view) {
        co_return;
    }

    for (const auto& [name, food] : view->AllFoodsDic) {
        // The first food outside the plan is the only one considered: the break below ends the
        // loop whether it was dragged, was off the screen or had no row. The loop therefore never
        // steps on through the view's dictionary after a suspension.
        if (view->NeedFeedDic.find(name) == view->NeedFeedDic.end()) {
            game::FeedHorseListItemView* item = view->ListItem(name);
            if (item != nullptr && !game::ScreenTouch::Pressable(item->gameObject())) {
                Log(name + " is not in the plan and its place in the list is off the screen: not tried");
            } else if (item != nullptr) {
                // The refusal is proved by the count: it must be the same before the drag and half
                // a second after it.
                const int before = view->bucketView->UnitsIn();
                co_yield ScriptedPlayer::DragControl(name + " from the list to the bucket", engine::Ref<engine::GameObject>(item->gameObject()),
                                    BucketPoint(*view->bucketView));
                if (ScriptedPlayer::Failed() || !view) {
                    co_return;
                }
                co_yield engine::WaitForSeconds{0.5f};
                if (!view) {
                    co_return;
                }
                if (view->bucketView->UnitsIn() != before) {
                    ScriptedPlayer::Fail("see the bucket refuse " + name, "a food outside the plan went in");
                    co_return;
                }
                Log(name + " is not in the plan: the bucket takes none (" +
                    std::to_string(view->bucketView->UnitsIn()) + " units in)");
            }
            break;
        }
    }
    for (const auto& [name, food] : plan) {
        // One drag carries one unit, so a food needing 3 takes three drags, each checked before
        // the next begins.
        for (int unit = 0; unit < food.needCount; ++unit) {
            if (!view) {
                co_return;
            }
            // Looked up again for each unit, so no row pointer is carried over a suspension.
            game::FeedHorseListItemView* item = view->ListItem(name);
            if (item == nullptr) {
                ScriptedPlayer::Fail("carry " + name + " into the bucket", "the list shows no such food");
                co_return;
            }
            const int before = view->bucketView->UnitsIn();
            co_yield ScriptedPlayer::DragControl(name + " from the list to the bucket", engine::Ref<engine::GameObject>(item->gameObject()),
                                BucketPoint(*view->bucketView));
            if (ScriptedPlayer::Failed() || !view) {
                co_return;
            }
            co_yield engine::WaitForSeconds{0.3f};
            if (!view) {
                co_return;
            }
            // Exactly one more unit must be in: from 2 the count has to reach 3. An unchanged
            // count means that the drop missed or was refused.
            if (view->bucketView->UnitsIn() != before + 1) {
                ScriptedPlayer::Fail("carry " + name + " into the bucket", "the food let go over the bucket did not go in");
                co_return;
            }
        }
        Log(base::Format("{0} into the bucket: {1} of {2} units", name, view->bucketView->UnitsIn(),
                         view->bucketView->UnitsWanted()));
    }
    // The bucket's own state decides, not the number of drags made, so an empty plan, which skips
    // the loop above, is judged here too.
    if (!view || view->bucketView->state != game::BucketView::Full) {
        Log("the bucket did not fill");
        co_return;
    }
    Log("the bucket is full; it is carried onto its target");
    // The list closes and the bucket settles before it can be lifted.
    co_yield engine::WaitForSeconds{1.0f};
    const std::optional<engine::Vector2> trough = TroughPoint();
    // Both are tested after the wait: the view supplies the bucket to lift, and the target point
    // is dereferenced in the drag.
    if (!view || !trough) {
        ScriptedPlayer::Fail("carry the bucket onto its target", "the scene shows no target");
        co_return;
    }
    co_yield ScriptedPlayer::DragControl("the full bucket onto its target", engine::Ref<engine::GameObject>(view->bucketView->gameObject()),
                        *trough);
    // The view is not used from here on, so only the player's failure is tested; the scene is free
    // to close.
    if (ScriptedPlayer::Failed()) {
        co_return;
    }

    engine::Routine eaten = WaitFor(
        [] {
            // A manager that is gone counts as finished, since the scene may close between two
            // polls and sceneComplete would then never be seen.
            auto* current = engine::Object::FindObjectOfType<Manager>();
            return current == nullptr || current->sceneComplete;
        },
        30.0f);
    co_yield std::move(eaten);
    Log(base::Format("rewarded: XP {0}, {1} {2}, satisfaction {3}", record->xp(), road.powerName, road.power(*record),
                     Satisfaction()));
    // Goes by the copied plan, so it names the same foods as the stock line at the start, while
    // the next line reads the module's current list.
    Log("goods after the meal: " + Stock(plan));
    Log("next list: " + PlanText(feed->NeedFeedDic()));
    Log("building: " + House());

    engine::Routine back = WaitFor([] { return engine::Object::FindObjectOfType<game::MainSceneManager>() != nullptr; },
                                   30.0f);
    co_yield std::move(back);
    // The map is searched for once more because the wait does not tell whether it succeeded.
    Log(engine::Object::FindObjectOfType<game::MainSceneManager>() != nullptr ? "back on the map"
                                                                             : "the map did not come back");
}

// Plays the script on a host that survives the scene changes, and waits for its end.
engine::Routine RunOnHost(std::string name, std::function<engine::Routine()> play);

} // namespace app::mealroad
