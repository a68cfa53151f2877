/*
 * Plays one whole free ride without a person, from the map through trail selection, guide, ride
 * and harvest box back to the map, logging its progress. Run is a single coroutine that goes
 * through these stages in order and ends early when one does not come about. It taps the popup
 * through the player object but calls the ride manager's drag and tap handlers directly. Its
 * polling loops have a step limit, so a stage that hangs cannot hold it forever. Scene objects may
 * vanish during a wait, so the popup and the ride are held in Refs and checked again afterwards.
 */
#include "game/training/FreeRideRoadDemo.h"

#include "game/core/GameRecordStateModel.h"
#include "game/map/MainSceneManager.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/training/FreeRideSceneManager.h"
#include "game/training/FreeRideUIControl.h"
#include "game/training/FreeRiderPlayerContorl.h"
#include "game/training/PackManager.h"
#include "game/training/PickGoddsItem.h"
#include "game/training/SelctPathItemControl.h"
#include "game/training/SelectPathPopup.h"
#include "game/training/TerrainManager.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/routines/YieldValue.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

#include <cmath>
#include <map>
#include <string>

namespace game {

namespace {

void Log(const std::string& text) {
    engine::Debug::Log("FreeRideRoadDemo: " + text);
}

// Searches afresh on each call, so a null result also tells that the ride scene is not there.
FreeRideSceneManager* Ride() {
    return engine::Object::FindObjectOfType<FreeRideSceneManager>();
}

bool Switching() {
    return studio::MirraMainController::sceneSwitchControl() != nullptr;
}

const char* StepName(FreeRideSceneManager::GuideProgress step) {
    // The order must match the values of GuideProgress, because the step's number is the index; a
    // number outside the eight names gives "?".
    static const char* const names[] = {"None",         "GuideLeftSwipe", "AfterLeftSwipe", "BeforeUpSwipe",
                                        "GuideUpSwipe", "BeforePick",     "GuidePick",      "GuideContinue"};
    const int index = static_cast<int>(step);
    return index >= 0 && index < 8 ? names[index] : "?";
}

} // namespace

engine::Routine FreeRideRoadDemo::Run(Player player) {
    if (engine::Object::FindObjectOfType<MainSceneManager>() == nullptr) {
        Log("not on the map; no free ride");
        co_return;
    }
    ComPopupManager* popups = ComPopupManager::Instance();
    // Gives null both when there is no popup manager and when what opened is not a
    // SelectPathPopup.
    auto* select = popups == nullptr ? nullptr
                                     : dynamic_cast<SelectPathPopup*>(popups->ShowPopupWithBase(
                                           SelectPathPopup::kTemplatePath, PrePopHideType::HideAll, nullptr));
    if (select == nullptr) {
        Log("the trail selection popup did not open");
        co_return;
    }
    engine::Ref<SelectPathPopup> selectRef(select);
    Log("the trail-riding building opens the trail selection");
    co_yield engine::WaitForSeconds{0.5f};
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // Read before the tap so that the cost can be logged as a difference: 20 before and 15 after
    // gives 5.
    const int before = record ? record->energy() : 0;
    {
        // The target is looked up when the lambda runs, through its own copy of the Ref, so a
        // popup that has closed or has no items yields null and not a stale pointer.
        engine::Routine tap = player.tap("the first trail of the trail selection", [selectRef]() -> engine::GameObject* {
            SelectPathPopup* popup = selectRef.get();
            if (popup == nullptr || popup->itemList.empty() || !popup->itemList.front()) {
                return nullptr;
            }
            return popup->itemList.front()->gameObject();
        });
        co_yield std::move(tap);
    }
    if (player.failed()) {
        co_return;
    }
    // A popup that is already gone counts as a started ride; only one that still exists without
    // its flag set is treated as refused.
    if (SelectPathPopup* popup = selectRef.get(); popup != nullptr && !popup->isEneterFrerRide) {
        Log("the first trail could not be started (energy " + std::to_string(before) + ")");
        engine::Routine tap = player.tap("the trail selection's close button", [selectRef]() -> engine::GameObject* {
            SelectPathPopup* shown = selectRef.get();
            return shown != nullptr ? ScreenTouch::Find(shown->transform(), "Body/CloseBtn") : nullptr;
        });
        co_yield std::move(tap);
        // Waits up to 5 seconds (50 steps of 0.1). A destroyed popup empties the Ref and counts as
        // closed.
        for (int i = 0; i < 50 && !player.failed() && selectRef && !selectRef->isClosed(); ++i) {
            co_yield engine::WaitForSeconds{0.1f};
        }
        if (selectRef && !selectRef->isClosed() && !player.failed()) {
            Log("the trail selection stayed open after its close button was tapped");
        }
        co_return;
    }
    Log("the first trail is chosen for " + std::to_string(before - (record ? record->energy() : 0)) +
        " energy");
    // Up to 60 seconds for the scene switch to end, the manager to appear and rideReady to be set.
    // The null test has to stand before the last condition, which dereferences the manager.
    for (int i = 0; i < 600 && (Switching() || Ride() == nullptr || !Ride()->rideReady); ++i) {
        co_yield engine::WaitForSeconds{0.1f};
    }
    engine::Ref<FreeRideSceneManager> ride(Ride());
    if (!ride || !ride->rideReady) {
        Log("the free-ride scene did not load");
        co_return;
    }
    Log("the ride begins: " +
        std::to_string(ride->_curTrailElement ? ride->_curTrailElement->TotalSlots : 0) +
        " goods along the trail");

    // The first-ride guide: each step answered with the gesture it teaches.
    using Step = FreeRideSceneManager::GuideProgress;
    Step logged = Step::None;
    // Up to 300 seconds, looking at the guide four times a second. A step that has not moved on by
    // the next look gets its gesture again.
    for (int i = 0; i < 1200 && ride && ride->_needGuide; ++i) {
        FreeRideSceneManager* r = ride.get();
        if (r->_curGuideProgress != logged) {
            logged = r->_curGuideProgress;
            Log(std::string("guide step ") + StepName(logged));
        }
        switch (r->_curGuideProgress) {
        case Step::GuideLeftSwipe:
            // A complete swipe of 60 to the left within one pass, with no wait between start and
            // end.
            r->OnDragStart(false, false);
            r->OnDragMove({-60.0f, 0.0f});
            r->OnDragEnd({-60.0f, 0.0f});
            break;
        case Step::BeforeUpSwipe:
        case Step::GuideContinue:
            r->OnTap(nullptr, false);
            break;
        case Step::GuideUpSwipe:
            // This drag is deliberately left open; GuidePick below ends it before it taps the
            // item.
            r->OnDragStart(false, true);
            r->OnDragMove({0.0f, 200.0f});
            break;
        case Step::GuidePick:
            r->OnDragEnd({0.0f, 0.0f});
            r->OnTap(r->_guideItem.get(), false);
            break;
        // The remaining steps need no gesture and are simply waited out.
        default:
            break;
        }
        co_yield engine::WaitForSeconds{0.25f};
    }
    if (!ride) {
        co_return;
    }
    if (ride->_needGuide) {
        Log("the guide did not end; the ride is left");
        co_return;
    }
    Log("the first-ride guide is done or was done before");

    // Full speed, and every goods item that comes near is tapped; a bag-full tip that opened the
    // bag is closed again and the horse sent on.
    auto fullSpeed = [](FreeRideSceneManager* r) {
        r->OnDragStart(false, true);
        r->OnDragMove({0.0f, 450.0f});
    };
    fullSpeed(ride.get());
    co_yield engine::WaitForSeconds{0.2f};
    if (ride) {
        ride->OnDragEnd({0.0f, 450.0f});
        Log("a drag up on the horse sets full speed");
    }
    int taps = 0;
    int pieces = 0;
    // Goods the bag refused come back beside the horse; each item is tapped twice at most.
    std::map<int, int> tapped;
    // At least 300 seconds if no stage of the ride ends it sooner: 3000 steps of 0.1, with 0.2 for
    // a step that closes the bag.
    for (int i = 0; i < 3000 && ride && !ride->isGameOver; ++i) {
        FreeRideSceneManager* r = ride.get();
        if (r->_uiControl && r->_uiControl->BagShowing()) {
            Log("the bag is full; the bag is closed and the ride goes on");
            r->OnButtonClickWithButtonName("bagbutton");
            fullSpeed(r);
            co_yield engine::WaitForSeconds{0.2f};
            if (!ride) {
                break;
            }
            ride->OnDragEnd({0.0f, 450.0f});
            // Starts the next step at once, so the bag is checked again before any goods are
            // tapped.
            continue;
        }
        // createCount is compared with the last value seen, so a piece is logged once and not on
        // every step.
        if (r->_terrainManager && r->_terrainManager->createCount != pieces) {
            pieces = r->_terrainManager->createCount;
            Log("trail piece " + std::to_string(pieces) + " is laid ahead" +
                (r->_terrainManager->lastTerrain ? " (the last)" : ""));
        }
        engine::Transform* root = r->playerContorl ? r->playerContorl->moveRoot.get() : nullptr;
        if (root != nullptr) {
            const float z = root->position().z;
            for (PickGoddsItem* item : engine::Object::FindObjectsOfType<PickGoddsItem>()) {
                const float ahead = item->transform()->position().z - z;
                // Only goods at rest and less than 4 units ahead are tapped: with the horse at z =
                // 100, an item at 103 is taken, one at 99 or 104 is not. The tap count is tested
                // last because operator[] adds an entry of 0 for a new id, and this way only goods
                // within reach get one.
                if (!item->flying() && !item->inReset() && ahead > 0.0f && ahead < 4.0f &&
                    tapped[item->GetInstanceID()] < 2) {
                    ++tapped[item->GetInstanceID()];
                    r->OnTap(item, false);
                    ++taps;
                }
            }
        }
        co_yield engine::WaitForSeconds{0.1f};
    }
    // The loop also ends when its steps run out or the scene is gone, so the cause has to be
    // tested here.
    if (!ride || !ride->isGameOver) {
        Log("the ride did not reach the end of the trail");
        co_return;
    }
    if (PackManager* pack = ride->packManager.get()) {
        std::string contents;
        for (const auto& stack : pack->PackItemList) {
            // Builds a list such as "apple x2, carrot x1", with the comma only from the second
            // stack on.
            contents += (contents.empty() ? "" : ", ") + stack->name + " x" + std::to_string(stack->count);
        }
        Log("the end of the trail after " + std::to_string(taps) + " taps; the bag holds " +
            (contents.empty() ? std::string("nothing") : contents));
    }
    ComGiftRewardPopup* gift = nullptr;
    // Up to 5 seconds; each step waits first, so the popup is searched for after the wait.
    for (int i = 0; i < 50 && gift == nullptr; ++i) {
        co_yield engine::WaitForSeconds{0.1f};
        gift = engine::Object::FindObjectOfType<ComGiftRewardPopup>();
    }
    if (gift == nullptr) {
        Log("no harvest box opened");
        co_return;
    }
    if (ComGiftRewardTool* tool = gift->giftRewardTool.get()) {
        tool->m_AutoOpen = true;
        if (tool->rewardData) {
            Log("the harvest: " + std::to_string(tool->rewardData->GetRewardCount("XP")) + " XP and " +
                std::to_string(tool->rewardData->rewardDic.empty() ? 0
                                                                   : tool->rewardData->rewardDic.size() - 1) +
                " kinds of goods");
        }
    }
    // Up to 90 seconds for the ride manager to disappear and the switch to end; no further gesture
    // is sent.
    for (int i = 0; i < 900 && (Switching() || Ride() != nullptr); ++i) {
        co_yield engine::WaitForSeconds{0.1f};
    }
    // The outcome is judged by the same test as at the start, whether a MainSceneManager exists.
    Log(engine::Object::FindObjectOfType<MainSceneManager>() != nullptr
            ? "back on the map"
            : "the box did not lead back to the map");
}

} // namespace game
