/*
 * Finds the screen point where a finger would reach a building, a free patch of the map or a panel
 * button, and taps it there. BuildingOnScreen gives a building's point and MapTakes tells what a
 * touch there would land on; TapBuilding and TapMapAway hand both to TapWhenReady as a check that
 * gives its reason when it says no. PressPanelButton goes by control paths instead, with a direct
 * call as its last resort. EnterBuilding and MakeBuildingIdle chain these steps over many frames,
 * so they hold the panel in a Ref, test it again after a wait and stop once Failed() is true.
 */
#include "app/ScriptedPlayer.h"

#include "app/ScriptedPlayerTouch.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/sound/SoundManagerPlayer.h"
#include "game/core/BuildingStateStruct.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneBuildingUiInfo.h"
#include "game/map/MainSceneManager.h"
#include "game/ui/ComDialogPopup.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ComingSoonPopup.h"
#include "game/ui/DialogTextControl.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace app {

using namespace scripted;

namespace {

// Where a touch on the map at `at` lands: nothing when a control above the map's touch area takes
// it; else the building whose box the touch's ray hits first (none when it hits none).
bool MapTakes(engine::Vector2 at, const game::MainSceneBuildingTag** building, std::string* why) {
    engine::GameObject* top = game::ScreenTouch::TopHit(at);
    // The map takes a touch only where its own touch area is the topmost hit; a popup or button
    // above it would swallow the tap, so its path goes into the reason.
    if (top == nullptr || top->name() != "TouchArea") {
        *why = top == nullptr ? "nothing takes a touch there"
                              : "it is covered by " + game::ScreenTouch::PathOf(top);
        return false;
    }
    *building = nullptr;
    const engine::Camera* cam = engine::Camera::main();
    engine::RaycastHit hit;
    // The mask lets the ray hit the building layer alone, so scenery in front does not count.
    // Without a camera or a hit, `building` stays null and the touch still counts as taken by the
    // map.
    if (cam != nullptr &&
        engine::Physics::Raycast(cam->ScreenPointToRay(engine::Vector3(at.x, at.y, 0.0f)), hit,
                                 engine::Physics::kInfinity, 1 << game::MainSceneManager::kBuildingLayer)) {
        *building = hit.collider->gameObject()->GetComponentInParent<game::MainSceneBuildingTag>(true);
    }
    return true;
}

// The centre of the building's box on the screen, when it stands in front of the map's camera.
std::optional<engine::Vector2> BuildingOnScreen(const game::MainSceneBuildingTag* tag) {
    const engine::Camera* cam = engine::Camera::main();
    const auto* box = tag != nullptr ? tag->GetComponent<engine::Collider>() : nullptr;
    if (cam == nullptr || box == nullptr) {
        return std::nullopt;
    }
    // The centre of the collider's bounds is used, not the object's own position, because the ray
    // in MapTakes has to hit that same collider.
    const engine::Vector3 screen = cam->WorldToScreenPoint(box->bounds().center());
    const engine::Vector2 at(screen.x, screen.y);
    // A point behind the camera still projects to some x and y, so the depth is tested first.
    // OnScreen takes a rectangle, hence the one-pixel square around the point: (100, 50) becomes a
    // square from (99.5, 49.5).
    if (screen.z <= 0.0f ||
        !game::ScreenTouch::OnScreen(engine::Rect(at.x - 0.5f, at.y - 0.5f, 1.0f, 1.0f))) {
        return std::nullopt;
    }
    return at;
}

const char* StatusName(game::BuildingState::Status status) {
    switch (status) {
    case game::BuildingState::Status::Idle:
        return "idle";
    case game::BuildingState::Status::Progress:
        return "running";
    default:
        return "finished";
    }
}

// The whole days (at least one, at most a month) until the later of the building's running timers
// ends.
int DaysLeft(const game::BuildingStateStruct& state, base::DateTime now) {
    // Starting at 0 keeps a timer whose end has already passed from giving a negative time.
    double seconds = 0.0;
    if (state.IsInWorking()) {
        seconds = std::max(seconds, (state.NormalState.CountDownEndTime - now).TotalSeconds());
    }
    if (state.IsInUpgrade()) {
        seconds = std::max(seconds, (state.UpgradeState.CountDownEndTime - now).TotalSeconds());
    }
    // Rounds up so that the timer has surely ended after the move: 90000 s is 1.04 days and gives
    // 2. A timer already past gives 0, which is raised to 1, and anything over 30 days is cut to
    // 30.
    return static_cast<int>(std::clamp(std::ceil(seconds / 86400.0), 1.0, 30.0));
}

} // namespace

game::MainSceneBuildingUiInfo* ScriptedPlayer::BuildingPanel(game::BuildingType type) {
    for (game::MainSceneBuildingTag* tag : engine::Object::FindObjectsOfType<game::MainSceneBuildingTag>()) {
        // A tag whose panel is not set is passed over and the search goes on, so the answer is
        // either a usable panel or null.
        if (tag->buildingType == type && tag->uiInfo) {
            return tag->uiInfo.get();
        }
    }
    return nullptr;
}

std::string ScriptedPlayer::DescribeBuilding(const game::BuildingStateStruct* state) {
    // Null is accepted so that log and failure lines can pass on whatever the manager answered.
    // Otherwise the text reads like "level 3, work running, upgrade idle".
    if (state == nullptr) {
        return "no state";
    }
    return base::Format("level {0}, work {1}, upgrade {2}", state->Level,
                        StatusName(state->NormalState.State), StatusName(state->UpgradeState.State));
}

engine::Routine ScriptedPlayer::MakeBuildingIdle(int buildingType, std::string name) {
    using Status = game::BuildingState::Status;
    const std::string step = "make the " + name + " idle";
    const auto type = static_cast<game::BuildingType>(buildingType);
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    auto buildings = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>();
    engine::Ref<game::MainSceneBuildingUiInfo> panel(
        BuildingPanel(static_cast<game::BuildingType>(buildingType)));
    // Asks the manager again at each call, because the state changes while the routine waits. It
    // dereferences `buildings`, so it may run only after that has been tested, as the order of the
    // next condition ensures.
    const auto state = [&buildings, type] { return buildings->GetBuildingStateStruct(type); };
    if (!record || !buildings || !panel || state() == nullptr) {
        Fail(step, "no game record, building manager, state or panel for it");
        co_return;
    }
    // One move covers both timers, since DaysLeft goes by the later one. A building that is not
    // busy skips this and goes straight to collecting what has finished.
    if (state()->IsBusying()) {
        const int days = DaysLeft(*state(), record->nowTime());
        Log("the " + name + " is busy (" + DescribeBuilding(state()) + "): the player comes back later");
        // The days are added to the offset already there, so earlier clock moves are kept. The
        // offset counts seconds: 2 days add 172800.
        SetUpDirectly(base::Format("the clock moves {0} {1} on", days, days == 1 ? "day" : "days"),
                      "the " + name + "'s work or upgrade ends only with time, which the run does not wait",
                      [&] { record->set_timeOffset(record->timeOffset() + days * 24 * 3600); });
        // Runs after the set-up and not inside it, because the check is the game's own answer to
        // the new time and not part of the change the set-up commits.
        buildings->DoCheckBuildingState();
        // The panel answers the finished timers in the frame after.
        co_yield nullptr;
        Log("the clock has moved on: the " + name + " has " + DescribeBuilding(state()));
    }
    // Work and upgrade can both have finished by the one clock move, so these are two separate
    // steps, not alternatives. Each tests the panel and asks for the state anew, since frames have
    // passed in between.
    if (panel && state() != nullptr && state()->UpgradeState.State == Status::Finish) {
        // A finished upgrade is collected by a tap on its building.
        engine::Routine tap =
            TapBuilding("the " + name + " to collect its upgrade", panel->buildingTag.get());
        co_yield std::move(tap);
        if (Failed()) {
            co_return;
        }
        // Gives the game half a second to answer the collecting tap before the state is read
        // again.
        co_yield engine::WaitForSeconds{0.5f};
    }
    if (panel && state() != nullptr && state()->NormalState.State == Status::Finish) {
        engine::Routine press =
            PressPanelButton(panel.get(), "workFinishBtn", Paths("WorkFinish/workFinishBtn"));
        co_yield std::move(press);
        if (Failed()) {
            co_return;
        }
        co_yield engine::WaitForSeconds{0.5f};
    }
    // The final test covers both timers whichever way the routine came here. A timer longer than
    // the 30 days DaysLeft allows, or a tap that collected nothing, ends in this failure.
    if (state() == nullptr || state()->NormalState.State != Status::Idle ||
        state()->UpgradeState.State != Status::Idle) {
        Fail(step, "it is still not idle: " + DescribeBuilding(state()));
        co_return;
    }
    Log("the " + name + " is idle: " + DescribeBuilding(state()));
}

engine::Routine ScriptedPlayer::TapBuilding(std::string what, const game::MainSceneBuildingTag* building,
                                            float seconds) {
    engine::Ref<game::MainSceneBuildingTag> tag(const_cast<game::MainSceneBuildingTag*>(building));
    // Both callbacks work out the building's point at each call instead of once, so a map that
    // moves in the meantime does not leave the finger at an old place. The first gives the target
    // or the reason for waiting; the second names the popup lying over that point.
    return TapWhenReady(
        "tap " + what, seconds,
        [what, tag](std::string* why) -> std::optional<TapTarget> {
            const std::optional<engine::Vector2> at = BuildingOnScreen(tag.get());
            const game::MainSceneBuildingTag* reached = nullptr;
            if (!tag) {
                *why = "the building is gone";
            } else if (!at) {
                *why = "the building has no box in view of the map's camera";
            } else if (TouchOn(why) && MapTakes(*at, &reached, why)) {
                // The ray must reach this very building: one standing in front of it would take
                // the tap and open its own panel.
                if (reached == tag.get()) {
                    return TapTarget{*at,
                                     base::Format("tap {0} on the map at ({1}, {2})", what, at->x, at->y)};
                }
                *why = "the touch's ray reaches another building first";
            }
            return std::nullopt;
        },
        [tag]() -> game::ComPopupBase* {
            const std::optional<engine::Vector2> at = tag ? BuildingOnScreen(tag.get()) : std::nullopt;
            return at && TouchOn() ? PopupAt(*at) : nullptr;
        });
}

engine::Routine ScriptedPlayer::TapMapAway(std::string what, float seconds) {
    // Above the buildings' rows, clear of the corner the debug button keeps.
    const engine::Vector2 at(0.5f * static_cast<float>(engine::Screen::width()),
                             0.97f * static_cast<float>(engine::Screen::height()));
    return TapWhenReady(
        "tap " + what, seconds,
        [what, at](std::string* why) -> std::optional<TapTarget> {
            const game::MainSceneBuildingTag* reached = nullptr;
            if (TouchOn(why) && MapTakes(at, &reached, why)) {
                // Only a ray that meets no building will do, as a tap on one would act on that
                // building instead of on the empty map.
                if (reached == nullptr) {
                    return TapTarget{at, base::Format("tap {0} at ({1}, {2})", what, at.x, at.y)};
                }
                *why = "a building stands there";
            }
            return std::nullopt;
        },
        [at]() -> game::ComPopupBase* { return TouchOn() ? PopupAt(at) : nullptr; });
}

std::vector<std::string> ScriptedPlayer::UpButtonPaths() {
    // The order matters to PressPanelButton: it tries the paths from the first on, and explains a
    // direct call by the first one alone.
    return {"Normal/UpgradeGroup/UpgradeHolder/upBtn", "Normal/CannotEnter/upBtn"};
}

std::vector<std::string> ScriptedPlayer::EnterButtonPaths() {
    return {"Normal/enterBtn", "Normal/EnterOnly"};
}

engine::Routine ScriptedPlayer::OpenPanel(game::MainSceneBuildingUiInfo* panel, std::string name) {
    // A panel that already shows is left as it is, without a second tap on its building.
    if (panel == nullptr || panel->isShowUi()) {
        co_return;
    }
    engine::Routine step = TapBuilding("the " + name, panel->buildingTag.get());
    co_yield std::move(step);
    // Leaves the panel a moment to come up. Nothing here tests that it did, so a caller that
    // depends on it has to look, as EnterBuilding does with PanelShows.
    co_yield engine::WaitForSeconds{0.3f};
}

bool ScriptedPlayer::PanelShows(game::MainSceneBuildingUiInfo& panel, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        engine::GameObject* control = game::ScreenTouch::Find(panel.transform(), path);
        // Looks once, at this moment, and does not wait; PressPanelButton is the one that waits
        // for a button.
        if (control != nullptr && game::ScreenTouch::Pressable(control)) {
            return true;
        }
    }
    return false;
}

// `tapped` is cleared first, so every early return leaves it false. It is written again at the
// end, many frames later, so the caller's variable must live until the routine is done.
engine::Routine ScriptedPlayer::EnterBuilding(int buildingType, std::string name, bool* tapped) {
    *tapped = false;
    engine::Ref<game::MainSceneBuildingUiInfo> panel(
        BuildingPanel(static_cast<game::BuildingType>(buildingType)));
    // A building below level 1 has no inside to enter yet, so its panel is not even opened.
    if (!panel || panel->buildingState() == nullptr || panel->buildingState()->Level < 1) {
        co_return;
    }
    {
        engine::Routine open = OpenPanel(panel.get(), name);
        co_yield std::move(open);
    }
    // Testing for the button here keeps PressPanelButton from waiting its full time for a button
    // this panel does not offer.
    if (Failed() || !panel || !PanelShows(*panel, EnterButtonPaths())) {
        co_return;
    }
    engine::Routine press = PressPanelButton(panel.get(), "enterBtn", EnterButtonPaths());
    co_yield std::move(press);
    *tapped = !Failed();
}

// `key` and `paths` must mean the same button: the paths serve the tap, the key serves the direct
// call and the log lines. `paths` must hold at least one entry, because the fallback reads its
// front.
engine::Routine ScriptedPlayer::PressPanelButton(game::MainSceneBuildingUiInfo* panel, std::string key,
                                                 std::vector<std::string> paths) {
    // The wait below counts unscaled time, so a change of the game's time scale neither stretches
    // nor shortens it.
    engine::Ref<game::MainSceneBuildingUiInfo> ref(panel);
    // A panel coming back (the truck home from its run) shows its buttons after a moment.
    for (float waited = 0.0f; ref && waited <= kPanelButtonSeconds;
         waited += engine::Time::unscaledDeltaTime()) {
        game::ComPopupBase* over = nullptr;
        for (const std::string& path : paths) {
            engine::GameObject* control = game::ScreenTouch::Find(ref->transform(), path);
            if (control != nullptr && TouchOn() && game::ScreenTouch::Pressable(control)) {
                // The tap looks the control up again by its path, and gets none if the panel has
                // gone by then, rather than holding on to an object that may be destroyed.
                engine::Routine step =
                    Tap("the panel button \"" + key + "\"", [ref, path]() -> engine::GameObject* {
                        return ref ? game::ScreenTouch::Find(ref->transform(), path) : nullptr;
                    });
                co_yield std::move(step);
                co_return;
            }
            // Remembers the popup over the first control that exists but cannot be pressed. The
            // remaining paths are still tried, so a pressable button wins over closing a popup.
            if (over == nullptr && control != nullptr && TouchOn()) {
                over = PopupCovering(control);
            }
        }
        if (over != nullptr) {
            Log("the popup \"" + over->popupKey + "\" came up over the panel: the player closes it first");
            engine::Routine close = ClosePopup("the popup \"" + over->popupKey + "\"", over);
            co_yield std::move(close);
            if (Failed()) {
                co_return;
            }
            // The time spent closing the popup is not charged to the wait; the loop adds only one
            // frame's time and then looks for the button again.
            continue;
        }
        co_yield nullptr;
    }
    // The time is up without a pressable button. The reason for the log is worked out first: a
    // control that is found tells why it cannot be pressed, and one that only the transform search
    // finds is hidden.
    if (ref) {
        std::string why = "no such control";
        if (engine::GameObject* control = game::ScreenTouch::Find(ref->transform(), paths.front())) {
            game::ScreenTouch::Pressable(control, &why);
        } else if (engine::Transform* hidden = ref->transform()->Find(paths.front())) {
            why = "it is hidden";
            // Climbs from the control to the nearest object that is itself switched off. With
            // "Normal/enterBtn" under a switched-off "Normal" the reason reads "it is hidden
            // (Normal is off)".
            for (engine::Transform* t = hidden; t != nullptr; t = t->parent()) {
                if (!t->gameObject()->activeSelf()) {
                    why += " (" + t->gameObject()->name() + " is off)";
                    break;
                }
            }
        }
        DirectCall("press the panel button \"" + key + "\"",
                   "the building's panel does not show it in this state: " + why);
        ref->ClickChildBtn(key);
    }
}

} // namespace app
