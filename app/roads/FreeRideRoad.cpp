#include "app/roads/FreeRideRoad.h"

#include "app/ScriptedPlayer.h"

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
#include "game/core/BuildingType.h"
#include "game/training/SelectPathPopup.h"
#include "game/training/TerrainManager.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/routines/YieldValue.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

#include <cmath>
#include <map>
#include <string>

namespace app {

using namespace game;

namespace {

void Log(const std::string& text) {
    engine::Debug::Log("FreeRideRoad: " + text);
}

FreeRideSceneManager* Ride() {
    return engine::Object::FindObjectOfType<FreeRideSceneManager>();
}

bool Switching() {
    return studio::MirraMainController::sceneSwitchControl() != nullptr;
}

const char* StepName(FreeRideSceneManager::GuideProgress step) {
    static const char* const names[] = {"None",         "GuideLeftSwipe", "AfterLeftSwipe", "BeforeUpSwipe",
                                        "GuideUpSwipe", "BeforePick",     "GuidePick",      "GuideContinue"};
    const int index = static_cast<int>(step);
    return index >= 0 && index < 8 ? names[index] : "?";
}

// A finger tap at a point of the screen (pressed this frame, lifted the next), stepped past.
engine::Routine TapAt(std::string what, engine::Vector2 at) {
    Log(base::Format("tap {0} at ({1:F0}, {2:F0})", what, at.x, at.y));
    engine::InputSimulator::Tap(at);
    for (int i = 0; i < 3; ++i) {
        co_yield nullptr;
    }
}

// A point of the sky above the trail, where no goods lie and no control stands.
engine::Vector2 Sky() {
    return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.85f};
}

} // namespace

std::optional<engine::Vector2> FreeRideRoad::OnScreen(const FreeRideSceneManager& ride,
                                                          engine::Vector3 world) {
    const engine::Camera* camera = ride._camera.get();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const engine::Vector3 point = camera->WorldToScreenPoint(world);
    if (point.z <= 0.0f || point.x < 0.0f || point.y < 0.0f ||
        point.x > static_cast<float>(engine::Screen::width()) ||
        point.y > static_cast<float>(engine::Screen::height())) {
        return std::nullopt;
    }
    return engine::Vector2{point.x, point.y};
}

std::optional<engine::Vector2> FreeRideRoad::HorseOnScreen(const FreeRideSceneManager& ride) {
    const FreeRiderPlayerContorl* player = ride.playerContorl.get();
    const engine::Transform* body = player != nullptr ? player->jumpRoot.get() : nullptr;
    if (body == nullptr) {
        return std::nullopt;
    }
    return OnScreen(ride, body->TransformPoint({0.0f, 0.8f, 0.0f}));
}

engine::Routine FreeRideRoad::Run() {
    if (engine::Object::FindObjectOfType<MainSceneManager>() == nullptr) {
        Log("not on the map; no free ride");
        co_return;
    }
    bool entered = false;
    {
        engine::Routine enter =
            ScriptedPlayer::EnterBuilding(static_cast<int>(BuildingType::TrailRiding), "trail-riding building", &entered);
        co_yield std::move(enter);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    ComPopupManager* popups = ComPopupManager::Instance();
    SelectPathPopup* select = engine::Object::FindObjectOfType<SelectPathPopup>();
    if (!entered || select == nullptr) {
        ScriptedPlayer::DirectCall("open the trail selection", "the trail-riding building's panel shows no enter button now");
        select = popups == nullptr ? nullptr
                                   : dynamic_cast<SelectPathPopup*>(popups->ShowPopupWithBase(
                                         SelectPathPopup::kTemplatePath, PrePopHideType::HideAll, nullptr));
    }
    if (select == nullptr) {
        ScriptedPlayer::Fail("open the trail selection", "the popup did not open");
        co_return;
    }
    engine::Ref<SelectPathPopup> selectRef(select);
    Log("the trail-riding building opens the trail selection");
    co_yield engine::WaitForSeconds{0.5f};
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    const int before = record ? record->energy() : 0;
    {
        engine::Routine tap = ScriptedPlayer::Tap("the first trail of the trail selection", [selectRef]() -> engine::GameObject* {
            SelectPathPopup* popup = selectRef.get();
            if (popup == nullptr || popup->itemList.empty() || !popup->itemList.front()) {
                return nullptr;
            }
            return popup->itemList.front()->gameObject();
        });
        co_yield std::move(tap);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    if (SelectPathPopup* popup = selectRef.get(); popup != nullptr && !popup->isEneterFrerRide) {
        Log("the first trail could not be started (energy " + std::to_string(before) + ")");
        engine::Routine tap = ScriptedPlayer::Tap("the trail selection's close button", [selectRef]() -> engine::GameObject* {
            SelectPathPopup* shown = selectRef.get();
            return shown != nullptr ? ScreenTouch::Find(shown->transform(), "Body/CloseBtn") : nullptr;
        });
        co_yield std::move(tap);
        for (int i = 0; i < 50 && !ScriptedPlayer::Failed() && selectRef && !selectRef->isClosed(); ++i) {
            co_yield engine::WaitForSeconds{0.1f};
        }
        if (selectRef && !selectRef->isClosed() && !ScriptedPlayer::Failed()) {
            ScriptedPlayer::Fail("close the trail selection", "it stayed open after its close button was tapped");
        }
        co_return;
    }
    Log("the first trail is chosen for " + std::to_string(before - (record ? record->energy() : 0)) +
        " energy");
    for (int i = 0; i < 600 && (Switching() || Ride() == nullptr || !Ride()->rideReady); ++i) {
        co_yield engine::WaitForSeconds{0.1f};
    }
    engine::Ref<FreeRideSceneManager> ride(Ride());
    if (!ride || !ride->rideReady) {
        ScriptedPlayer::Fail("ride the first trail", "the free-ride scene did not load within a minute");
        co_return;
    }
    Log("the ride begins: " +
        std::to_string(ride->_curTrailElement ? ride->_curTrailElement->TotalSlots : 0) +
        " goods along the trail");

    // The first-ride guide: each step answered with the gesture it teaches, by a finger.
    using Step = FreeRideSceneManager::GuideProgress;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    Step logged = Step::None;
    for (int i = 0; i < 600 && ride && ride->_needGuide && !ScriptedPlayer::Failed(); ++i) {
        if (ride->_curGuideProgress != logged) {
            logged = ride->_curGuideProgress;
            Log(std::string("guide step ") + StepName(logged));
        }
        switch (ride->_curGuideProgress) {
        case Step::GuideLeftSwipe: {
            engine::Routine swipe = ScriptedPlayer::Drag("a swipe across the trail", {width * 0.75f, height * 0.3f},
                                                {width * 0.25f, height * 0.3f}, 10);
            co_yield std::move(swipe);
            break;
        }
        case Step::BeforeUpSwipe:
        case Step::GuideContinue: {
            engine::Routine tap = TapAt("the sky over the trail", Sky());
            co_yield std::move(tap);
            break;
        }
        case Step::GuideUpSwipe:
            if (const auto horse = HorseOnScreen(*ride)) {
                engine::Routine up =
                    ScriptedPlayer::Drag("up from the horse", *horse, {horse->x, horse->y + height * 0.3f}, 10);
                co_yield std::move(up);
            }
            break;
        case Step::GuidePick:
            if (PickGoddsItem* wheat = ride->_guideItem.get(); wheat != nullptr && !wheat->flying()) {
                if (const auto at = OnScreen(*ride, wheat->transform()->position())) {
                    engine::Routine tap = TapAt("the guide's wheat", *at);
                    co_yield std::move(tap);
                } else if (ride->_camera) {
                    const engine::Vector3 seen =
                        ride->_camera->WorldToScreenPoint(wheat->transform()->position());
                    Log(base::Format("the guide's wheat is off the screen at ({0:F0}, {1:F0}, {2:F1})",
                                     seen.x, seen.y, seen.z));
                }
            }
            break;
        default:
            break;
        }
        co_yield engine::WaitForSeconds{0.25f};
    }
    if (!ride || ScriptedPlayer::Failed()) {
        co_return;
    }
    if (ride->_needGuide) {
        ScriptedPlayer::Fail("play the first-ride guide through", "the guide did not end");
        co_return;
    }
    Log("the first-ride guide is done or was done before");

    // Full speed by a drag up from the horse, and every goods item that comes near is tapped; a
    // bag-full tip that opened the bag is closed by the bag button and the horse sent on.
    auto fullSpeed = [](engine::Ref<FreeRideSceneManager> r) -> engine::Routine {
        const auto horse = r ? HorseOnScreen(*r) : std::nullopt;
        if (!horse) {
            Log("the horse is not on the screen");
            co_return;
        }
        // A drag's speed-up is its length; a short screen takes a second drag.
        const float top = static_cast<float>(engine::Screen::height()) * 0.95f;
        for (int i = 0; i < 3 && r && r->playerContorl && r->playerContorl->SpeedPercent < 0.99f; ++i) {
            const auto from = HorseOnScreen(*r);
            if (!from) {
                break;
            }
            engine::Routine drag = ScriptedPlayer::Drag("up from the horse to full speed", *from, {from->x, top}, 10);
            co_yield std::move(drag);
        }
    };
    {
        engine::Routine speed = fullSpeed(ride);
        co_yield std::move(speed);
    }
    if (ride && ride->playerContorl) {
        Log(base::Format("the drag up on the horse sets the speed to {0:F2} of full speed",
                         ride->playerContorl->SpeedPercent));
        if (ride->playerContorl->SpeedPercent <= 0.0f && !ScriptedPlayer::Failed()) {
            ScriptedPlayer::Fail("drag the horse to full speed", "the horse stands still after the drags");
            co_return;
        }
    }
    int taps = 0;
    int pieces = 0;
    // Goods the bag refused come back beside the horse; each item is tapped twice at most.
    std::map<int, int> tapped;
    for (int i = 0; i < 3000 && ride && !ride->isGameOver && !ScriptedPlayer::Failed(); ++i) {
        FreeRideSceneManager* r = ride.get();
        if (r->_uiControl && r->_uiControl->BagShowing()) {
            Log("the bag is full; the bag button closes it and the ride goes on");
            engine::Ref<FreeRideUIControl> ui = r->_uiControl;
            // The button slides aside as the panel comes in; it is tapped where it comes to rest.
            for (int wait = 0; wait < 20 && ui && ui->_maskRect && !ui->_maskRect->activeSelf(); ++wait) {
                co_yield engine::WaitForSeconds{0.1f};
            }
            engine::Routine tap = ScriptedPlayer::Tap("the bag button", [ui]() -> engine::GameObject* {
                return ui ? ui->_bagButton.get() : nullptr;
            });
            co_yield std::move(tap);
            if (!ride || ScriptedPlayer::Failed()) {
                break;
            }
            engine::Routine speed = fullSpeed(ride);
            co_yield std::move(speed);
            continue;
        }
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
                const auto at = OnScreen(*r, item->transform()->position());
                // Goods behind a control of the display (the bag button) are not reached by a tap.
                if (at && ScreenTouch::TopHit(*at) == nullptr && !item->flying() && !item->inReset() &&
                    ahead > 0.0f && ahead < 4.0f && tapped[item->GetInstanceID()] < 2) {
                    ++tapped[item->GetInstanceID()];
                    ++taps;
                    engine::Routine tap = TapAt("the " + item->GoodsType + " beside the trail", *at);
                    co_yield std::move(tap);
                    break;
                }
            }
        }
        co_yield engine::WaitForSeconds{0.1f};
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    if (!ride || !ride->isGameOver) {
        ScriptedPlayer::Fail("ride to the end of the trail", "the ride did not reach the end of the trail");
        co_return;
    }
    if (PackManager* pack = ride->packManager.get()) {
        std::string contents;
        for (const auto& stack : pack->PackItemList) {
            contents += (contents.empty() ? "" : ", ") + stack->name + " x" + std::to_string(stack->count);
        }
        Log("the end of the trail after " + std::to_string(taps) + " taps; the bag holds " +
            (contents.empty() ? std::string("nothing") : contents));
    }
    ComGiftRewardPopup* gift = nullptr;
    for (int i = 0; i < 50 && gift == nullptr; ++i) {
        co_yield engine::WaitForSeconds{0.1f};
        gift = engine::Object::FindObjectOfType<ComGiftRewardPopup>();
    }
    if (gift == nullptr) {
        ScriptedPlayer::Fail("see the harvest box", "no harvest box opened at the end of the trail");
        co_return;
    }
    if (ComGiftRewardTool* tool = gift->giftRewardTool.get(); tool != nullptr && tool->rewardData) {
        Log("the harvest: " + std::to_string(tool->rewardData->GetRewardCount("XP")) + " XP and " +
            std::to_string(tool->rewardData->rewardDic.empty() ? 0 : tool->rewardData->rewardDic.size() - 1) +
            " kinds of goods");
    }
    {
        engine::Routine box = ScriptedPlayer::SeeThrough("the harvest box", gift);
        co_yield std::move(box);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    for (int i = 0; i < 900 && (Switching() || Ride() != nullptr); ++i) {
        co_yield engine::WaitForSeconds{0.1f};
    }
    if (engine::Object::FindObjectOfType<MainSceneManager>() == nullptr) {
        ScriptedPlayer::Fail("go back to the map after the ride", "the harvest box did not lead back to the map");
        co_return;
    }
    Log("back on the map");
}

} // namespace app
