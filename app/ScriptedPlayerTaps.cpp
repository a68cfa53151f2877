/*
 * Plays taps, drags and scrolls as coroutines that wait until the game takes a touch, hand the
 * input to the engine's simulator and yield while it lands. Tap, TapInScenes and PressMapCupEntry
 * lead through TapControl into TapWhenReady, while DragControl and ScrollIntoView end in Drag. A
 * routine hands back no result: giving up is recorded through ScriptedPlayer::Fail, so a caller
 * with more steps to play reads Failed() after the nested routine. The time limits add up unscaled
 * frame time, so the game's time scale does not stretch them.
 */
#include "app/ScriptedPlayer.h"

#include "app/ScriptedPlayerTouch.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/sound/SoundManagerPlayer.h"
#include "game/core/BuildingStateStruct.h"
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

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace app {

namespace scripted {

game::ComPopupBase* PopupAt(engine::Vector2 at) {
    engine::GameObject* top = game::ScreenTouch::TopHit(at);
    game::ComPopupBase* popup = top != nullptr ? top->GetComponentInParent<game::ComPopupBase>() : nullptr;
    // A popup already closed counts as none, even while its parts still take the hit.
    return popup != nullptr && !popup->isClosed() ? popup : nullptr;
}

game::ComPopupBase* PopupCovering(const engine::GameObject* control) {
    const auto rect = control != nullptr ? game::ScreenTouch::ScreenRect(control) : std::nullopt;
    game::ComPopupBase* popup = rect ? PopupAt(rect->center()) : nullptr;
    // A null control has no rectangle, so popup is null and the test stops before control is
    // dereferenced.
    if (popup == nullptr || control->transform()->IsChildOf(popup->transform())) {
        return nullptr;
    }
    return popup;
}

engine::Routine TapWhenReady(std::string step, float seconds,
                             std::function<std::optional<TapTarget>(std::string* why)> ready,
                             std::function<game::ComPopupBase*()> covering, std::function<bool()> moot) {
    float waited = 0.0f;
    std::string why;
    for (;;) {
        // Asked first in every round, so a step that has become needless neither taps nor runs
        // into its time limit.
        if (moot && moot()) {
            Log(step + ": no longer needed, it came about by itself");
            co_return;
        }
        if (std::optional<TapTarget> target = ready(&why)) {
            Log(target->line);
            engine::InputSimulator::Tap(target->at);
            break;
        }
        if (game::ComPopupBase* over = covering ? covering() : nullptr) {
            Log("the popup \"" + over->popupKey + "\" came up over the control: the player closes it first");
            // Closing a popup can fail the run by itself; that failure is already recorded, so the
            // step just stops.
            engine::Routine close = ScriptedPlayer::ClosePopup("the popup \"" + over->popupKey + "\"", over);
            co_yield std::move(close);
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
            // Looks again at once. The time spent closing the popup is not added to waited, so the
            // control keeps what was left of its limit.
            continue;
        }
        // The limit is tested after ready, so even a limit of 0 gets one try. With a limit of 1
        // second and frames of 0.25, ready is asked at 0, 0.25, 0.5, 0.75 and 1, and the fifth
        // refusal fails the step.
        if (waited >= seconds) {
            ScriptedPlayer::Fail(step, why);
            co_return;
        }
        co_yield nullptr;
        waited += engine::Time::unscaledDeltaTime();
    }
    // The press lands in the next frame, the release in the one after.
    co_yield nullptr;
    co_yield nullptr;
}

engine::Routine TapControl(std::string what, std::function<engine::GameObject*()> find, float seconds,
                           std::function<bool()> moot) {
    return TapWhenReady(
        "press " + what, seconds,
        [what, find = std::move(find)](std::string* why) -> std::optional<TapTarget> {
            // The control is looked up anew on every try, so one that appears or is replaced
            // during the wait is still found.
            engine::GameObject* control = find();
            const bool touchOn = TouchOn(why);
            if (touchOn && control != nullptr && game::ScreenTouch::Pressable(control, why)) {
                const engine::Vector2 at = game::ScreenTouch::ScreenRect(control)->center();
                return TapTarget{at, base::Format("tap {0} ({1}) at ({2}, {3})", what,
                                                  game::ScreenTouch::PathOf(control), at.x, at.y)};
            }
            // While touches are held off, the reason from TouchOn is the one to report, so a
            // missing control is named only when touches are on.
            if (control == nullptr && touchOn) {
                *why = "no such control on the screen";
            }
            return std::nullopt;
        },
        [find]() -> game::ComPopupBase* { return TouchOn() ? PopupCovering(find()) : nullptr; },
        std::move(moot));
}

} // namespace scripted

using namespace scripted;

engine::Routine ScriptedPlayer::Tap(std::string what, std::function<engine::GameObject*()> find,
                                    float seconds) {
    // The empty moot means the tap is never called off as needless.
    return TapControl(std::move(what), std::move(find), seconds, {});
}

engine::Routine ScriptedPlayer::Drag(std::string what, engine::Vector2 from, engine::Vector2 to, int steps) {
    // A finger put down while the game holds touches off moves nothing: it waits, as a tap does.
    float waited = 0.0f;
    std::string why;
    // Only waits: unlike TapWhenReady it closes no popup, and from and to stay as given however
    // long the wait lasts.
    while (!TouchOn(&why)) {
        if (waited >= kDragWaitSeconds) {
            Fail("drag " + what, why);
            co_return;
        }
        co_yield nullptr;
        waited += engine::Time::unscaledDeltaTime();
    }
    Log(base::Format("drag {0} from ({1}, {2}) to ({3}, {4})", what, from.x, from.y, to.x, to.y));
    // Raised before both uses, so the simulator and the frame count below agree: 0 steps become 1
    // and take 4 frames, 12 steps take 15.
    steps = std::max(1, steps);
    engine::InputSimulator::Drag(from, to, steps);
    // The press, the moves and the release land one a frame.
    for (int i = 0; i < steps + 3; ++i) {
        co_yield nullptr;
    }
}

// Writes the centre of the control to at only on success. The caller keeps that variable alive
// across the yields and checks Failed() before reading it.
engine::Routine ScriptedPlayer::PressPoint(std::string what, engine::Ref<engine::GameObject> control,
                                           engine::Vector2* at, float seconds) {
    float waited = 0.0f;
    std::string why = "the control is gone";
    for (;;) {
        // The reference is tested in every round because the object may be destroyed during the
        // wait.
        if (TouchOn(&why) && control && game::ScreenTouch::Pressable(control.get(), &why)) {
            *at = game::ScreenTouch::ScreenRect(control.get())->center();
            co_return;
        }
        if (waited >= seconds) {
            Fail("press " + what, why);
            co_return;
        }
        co_yield nullptr;
        waited += engine::Time::unscaledDeltaTime();
    }
}

engine::Routine ScriptedPlayer::DragControl(std::string what, engine::Ref<engine::GameObject> control,
                                            engine::Vector2 to, float seconds) {
    engine::Vector2 from;
    {
        engine::Routine press = PressPoint(what, control, &from, seconds);
        co_yield std::move(press);
    }
    if (Failed()) {
        co_return;
    }
    engine::Routine drag = Drag(what, from, to, 12);
    co_yield std::move(drag);
}

engine::Routine ScriptedPlayer::ScrollIntoView(std::string what, engine::Ref<engine::GameObject> view,
                                               engine::Ref<engine::GameObject> control, int drags) {
    std::string why = "the list or the piece has no rectangle on a canvas";
    // A list that is still being laid out (a column switched a moment ago) shows its pieces within
    // a few seconds; a player waits for it before scrolling.
    int waits = 0;
    // The extra last round only looks: with 3 drags the list is checked up to 4 times, the last
    // time after the third drag.
    for (int drag = 0; drag <= drags; ++drag) {
        const std::optional<engine::Rect> shown = view ? game::ScreenTouch::ScreenRect(view.get()) : std::nullopt;
        const std::optional<engine::Rect> at = control ? game::ScreenTouch::ScreenRect(control.get()) : std::nullopt;
        if (!shown || !at) {
            // A destroyed view or piece ends the scroll at once. A missing rectangle is waited for
            // 6 times, 3 seconds in all; the count is not reset between drags.
            if (!view || !control || ++waits > 6) {
                why = !view ? "the list has no view to drag" : !control ? "the piece is gone" : why;
                break;
            }
            co_yield engine::WaitForSeconds{0.5f};
            // Cancels the loop's increment, so waiting for the layout uses up no drag.
            --drag;
            continue;
        }
        if (shown->Contains(at->center()) && game::ScreenTouch::Pressable(control.get(), &why)) {
            co_return;
        }
        if (drag == drags) {
            why = "it did not show after " + std::to_string(drags) + " drags of the list";
            break;
        }
        // The content follows the finger: moving it by the piece's distance from the view's centre
        // brings the piece there.
        const engine::Vector2 from = shown->center();
        // Two fifths of the height from the centre keeps the finger inside the view. With a height
        // of 500, the centre at 300 and the piece at 900, the difference of -600 is cut to -200,
        // so the finger goes from 300 to 100 and later rounds cover the rest.
        const float reach = shown->height * 0.4f;
        const float dy = std::clamp(from.y - at->center().y, -reach, reach);
        const float dx = std::clamp(from.x - at->center().x, -shown->width * 0.4f, shown->width * 0.4f);
        engine::Routine move = Drag("the list toward " + what, from, {from.x + dx, from.y + dy}, 12);
        co_yield std::move(move);
        if (Failed()) {
            co_return;
        }
        // The list's own glide settles.
        co_yield engine::WaitForSeconds{0.6f};
    }
    // Reached by each break above, and directly with the first reason when drags is negative.
    Fail("scroll " + what + " into view", why);
}

engine::Routine ScriptedPlayer::TapInScenes(std::string what, std::string rootName, std::string path,
                                            float seconds) {
    engine::Routine step = Tap(
        std::move(what), [rootName, path] { return game::ScreenTouch::FindInScenes(rootName, path); },
        seconds);
    co_yield std::move(step);
}

engine::Routine ScriptedPlayer::CloseOpenPopups() {
    // At most 10 rounds, so popups that keep opening others cannot hold the run here; reaching the
    // cap is not a failure. The list is read afresh each round.
    for (int i = 0; i < 10 && !Failed(); ++i) {
        game::ComPopupManager* popups = game::ComPopupManager::Instance();
        if (popups == nullptr || popups->existPopupList().empty()) {
            break;
        }
        engine::Routine step = CloseNewestPopup();
        co_yield std::move(step);
        co_yield engine::WaitForSeconds{0.3f};
    }
}

engine::Routine ScriptedPlayer::PressMapCupEntry(std::string key) {
    // A popup a road left over the map covers its buttons: a player closes it first.
    {
        engine::Routine step = CloseOpenPopups();
        co_yield std::move(step);
    }
    if (Failed()) {
        co_return;
    }
    {
        engine::Routine step = TapInScenes("the map's cup button", "HudCanvas", "CupBtn");
        co_yield std::move(step);
    }
    if (Failed()) {
        co_return;
    }
    // The entries rise above the cup in a quarter of a second.
    co_yield engine::WaitForSeconds{0.5f};
    // The key is the last part of the path below the canvas, so it must match the entry's object
    // name exactly.
    engine::Routine step =
        TapInScenes("the map's cup entry \"" + key + "\"", "HudCanvas", "CupButtons/" + key);
    co_yield std::move(step);
}

// Does not wait for touches to be on; log false leaves out only the log line.
engine::Routine ScriptedPlayer::PressBack(std::string what, bool log) {
    if (log) {
        Log("press the back key " + what);
    }
    engine::InputSimulator::PressBack();
    // The key goes down in the next frame and up in the one after.
    co_yield nullptr;
    co_yield nullptr;
}

} // namespace app
