/*
 * Closes popups as a player would, from the top of the popup stack down. ClosePopup decides by
 * CloseButtonOf: a popup with such a button gets a tap on it and a wait until it has closed, while
 * one without goes to SeeThrough, which taps its tap area and waits. SeeThrough calls ClosePopup
 * in turn for whatever opened above its popup, so the two work through a whole stack together.
 * Popups can vanish between frames, so both hold theirs in a Ref and take an empty one as closed.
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

using namespace scripted;

namespace {

// The first object named `name` below the popup, or none.
engine::GameObject* NamedBelow(const game::ComPopupBase* popup, const std::string& name) {
    // Null is answered with null, so callers may pass a Ref's pointer without testing it.
    if (popup == nullptr) {
        return nullptr;
    }
    std::vector<const engine::Transform*> open{popup->transform()};
    while (!open.empty()) {
        const engine::Transform* t = open.back();
        open.pop_back();
        // All children of one object are compared before any of them is entered, and the last
        // child pushed is entered first. Whether an object is active is not looked at, so hidden
        // ones are found too.
        for (int i = 0; i < t->childCount(); ++i) {
            engine::Transform* child = t->GetChild(i);
            if (child->gameObject()->name() == name) {
                return child->gameObject();
            }
            open.push_back(child);
        }
    }
    return nullptr;
}

// The newest popup opened above `popup` on the popup stack, or none.
game::ComPopupBase* PopupAbove(const game::ComPopupBase* popup) {
    game::ComPopupManager* popups = game::ComPopupManager::Instance();
    if (popups == nullptr) {
        return nullptr;
    }
    const std::vector<game::ComPopupBase*> open = popups->existPopupList();
    const auto at = std::find(open.begin(), open.end(), popup);
    // The list runs from oldest to newest. With A, B and C open, A gives C and not B, because the
    // top one has to go first; C itself, or a popup not in the list, gives none.
    return at == open.end() || at + 1 == open.end() ? nullptr : open.back();
}

} // namespace

engine::GameObject* ScriptedPlayer::CloseButtonOf(const game::ComPopupBase* popup) {
    // The rate-us prompt is left by its "later" button.
    for (const char* name : {"CloseBtn", "OKBtn", "LaterBtn"}) {
        // Each name is searched through the whole popup before the next one, so a deeply nested
        // "CloseBtn" wins over an "OKBtn" near the top. A hidden button counts as well, which
        // makes ClosePopup wait for it instead of turning to SeeThrough.
        if (engine::GameObject* button = NamedBelow(popup, name)) {
            return button;
        }
    }
    return nullptr;
}

engine::GameObject* ScriptedPlayer::TapAreaOf(const game::ComPopupBase* popup) {
    for (const char* name : {"TapArea", "ClickGiftBtn"}) {
        engine::GameObject* area = NamedBelow(popup, name);
        // An area that is switched off does not end the search: the other name is still tried.
        if (area != nullptr && area->activeInHierarchy()) {
            return area;
        }
    }
    return nullptr;
}

engine::Routine ScriptedPlayer::ClosePopup(std::string what, game::ComPopupBase* popup, float seconds) {
    engine::Ref<game::ComPopupBase> target(popup);
    if (!target || target->isClosed()) {
        co_return;
    }
    if (CloseButtonOf(target.get()) == nullptr) {
        engine::Routine step = SeeThrough(std::move(what), target.get());
        co_yield std::move(step);
        co_return;
    }
    {
        // A popup the game closes by itself meanwhile (its scene left) needs no tap.
        engine::Routine step = TapControl(
            what + "'s close button",
            [target]() -> engine::GameObject* {
                // A popup takes a tap once its entrance has played.
                return target && target->handleBackEvent ? CloseButtonOf(target.get()) : nullptr;
            },
            seconds, [target] { return !target || target->isClosed(); });
        co_yield std::move(step);
    }
    // Without this stop the wait below would go on for a popup whose button was never pressed.
    if (Failed()) {
        co_return;
    }
    {
        // The tap alone proves nothing, so the popup must be seen closed. This wait gets the full
        // `seconds` afresh, whatever the tap has used.
        engine::Routine step = WaitToSee(
            what + " closed", [target] { return !target || target->isClosed(); }, seconds);
        co_yield std::move(step);
    }
}

engine::Routine ScriptedPlayer::SeeThrough(std::string what, game::ComPopupBase* popup) {
    engine::Ref<game::ComPopupBase> target(popup);
    Log(what + " has no close button: it plays through and closes by itself");
    float waited = 0.0f;
    while (target && !target->isClosed()) {
        // Only time spent waiting on this popup counts towards the limit. Closing popups above it
        // and carrying out the tap are left out, as those steps have limits of their own.
        if (waited >= kSeeThroughSeconds) {
            Fail("see " + what + " close by itself",
                 base::Format("still open after {0} s", kSeeThroughSeconds));
            co_return;
        }
        // What it opened on top of itself (its gift box, the unlocks) is seen through first.
        game::ComPopupBase* newest = PopupAbove(target.get());
        // A popup that has closed but is still in the list is passed over, since ClosePopup would
        // have nothing to do for it.
        if (newest != nullptr && !newest->isClosed()) {
            engine::Routine step = ClosePopup("the popup \"" + newest->popupKey + "\"", newest);
            co_yield std::move(step);
            if (Failed()) {
                co_return;
            }
            continue;
        }
        std::string why;
        // The area is tested before Tap is called, because Tap fails the run for a control it
        // cannot press. Here a missing or covered area only means waiting another frame.
        if (engine::GameObject* area = TapAreaOf(target.get());
            area != nullptr && TouchOn(&why) && game::ScreenTouch::Pressable(area, &why)) {
            engine::Routine step = Tap(what + "'s tap area", [target]() -> engine::GameObject* {
                return target ? TapAreaOf(target.get()) : nullptr;
            });
            co_yield std::move(step);
            if (Failed()) {
                co_return;
            }
            // A player looks at what the tap brought out before tapping again.
            const float before = engine::Time::unscaledTime();
            co_yield engine::WaitForSeconds{0.5f};
            // Adds the time that really passed, which can be more than the half second asked for.
            waited += engine::Time::unscaledTime() - before;
            continue;
        }
        co_yield nullptr;
        waited += engine::Time::unscaledDeltaTime();
    }
}

engine::Routine ScriptedPlayer::CloseNewestPopup() {
    game::ComPopupBase* newest = nullptr;
    if (game::ComPopupManager* popups = game::ComPopupManager::Instance()) {
        const std::vector<game::ComPopupBase*> open = popups->existPopupList();
        // The newest popup stands at the back of the list. With no manager or an empty list
        // `newest` stays null and the routine ends without a tap.
        newest = open.empty() ? nullptr : open.back();
    }
    if (newest != nullptr) {
        engine::Routine step = ClosePopup("the popup \"" + newest->popupKey + "\"", newest);
        co_yield std::move(step);
    }
}

} // namespace app
