#include "app/roads/ContestRoad.h"

#include "app/ScriptedPlayer.h"

#include "game/dress/MapFashionContestButton.h"
#include "game/dress/MapFashionContestControl.h"
#include "game/dress/MapFashionContestPopup.h"
#include "game/ui/SceneUiCanvas.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"

namespace app {

using namespace game;

namespace {

void ContestLog(const std::string& text) { engine::Debug::Log("ContestRoad: " + text); }

// Where the map keeps the contest button: a square at the screen's right edge.

// The contest list once it is settled: it asks the contest server when it starts and is settled
// once it shows rows or its empty tip and no request is running.
bool ListSettled(const MapFashionContestPopup& list) {
    return !list.InRequestMenuData() && (!list.Rows().empty() || list.EmptyTipShown());
}

} // namespace

engine::Routine ContestRoad::Run() {
    engine::Ref<MapFashionContestControl> control(engine::Object::FindObjectOfType<MapFashionContestControl>());
    engine::Ref<MapFashionContestButton> buttonRef(control ? control->m_ButtonFashionContest.get() : nullptr);
    if (!control || !buttonRef) {
        ScriptedPlayer::Fail("find the map's contest entry", "the map's heads-up display has none");
        co_return;
    }
    const bool shown = control->ButtonShown();
    const bool locked = buttonRef->LockShown();
    ContestLog(std::string("the map's contest button is ") + (shown ? "shown" : "hidden") +
               (locked ? ", locked below level 6" : ", unlocked"));
    MapFashionContestPopup* popup = nullptr;
    if (shown && !locked) {
        engine::Routine step = ScriptedPlayer::Tap("the map's contest button", [buttonRef]() -> engine::GameObject* {
            return buttonRef ? buttonRef->gameObject() : nullptr;
        });
        co_yield std::move(step);
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
        // The list opens as its popup comes up, a few frames after the tap.
        engine::Routine opened = ScriptedPlayer::WaitToSee("the contest list open after the contest button", [] {
            return engine::Object::FindObjectOfType<MapFashionContestPopup>() != nullptr;
        });
        co_yield std::move(opened);
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
        popup = engine::Object::FindObjectOfType<MapFashionContestPopup>();
    } else {
        ScriptedPlayer::DirectCall("open the contest list", shown
                                                   ? "the contest button opens it from level 6 only"
                                                   : "the contest button shows only once the contest's intro "
                                                     "has closed, and opens the list from level 6");
        popup = MapFashionContestControl::ShowFashionContestPopup(false);
    }
    if (popup == nullptr) {
        ScriptedPlayer::Fail("open the contest list", "the contest list did not open");
        co_return;
    }
    {
        engine::Ref<MapFashionContestPopup> list(popup);
        for (int frame = 0; frame < 1200 && list && !ListSettled(*list); ++frame) {
            co_yield nullptr;
        }
        co_yield nullptr;
        if (MapFashionContestPopup* settled = list.get()) {
            // Without a contest server the list is still waiting for its answer; the player leaves it.
            ContestLog(!ListSettled(*settled)
                           ? std::string("the contest list is still waiting for the contest server")
                           : std::string("the contest list shows ") + std::to_string(settled->Rows().size()) +
                                 " contests" + (settled->EmptyTipShown() ? " and its empty tip" : ""));
            engine::Routine step =
                ScriptedPlayer::Tap("the contest list's close button", [list]() -> engine::GameObject* {
                    // The list takes a tap once its entrance has played.
                    return list && list->handleBackEvent
                               ? ScreenTouch::Find(list->transform(), "Body/CloseBtn")
                               : nullptr;
                });
            co_yield std::move(step);
            if (ScriptedPlayer::Failed()) {
                co_return;
            }
            for (int frame = 0; frame < 600 && list && !list->isClosed(); ++frame) {
                co_yield nullptr;
            }
            if (list && !list->isClosed()) {
                ScriptedPlayer::Fail("close the contest list", "it stayed open after its close button was tapped");
                co_return;
            }
            ContestLog("the contest list is closed");
        }
    }
    co_yield nullptr;
    ContestLog("done");
}

} // namespace app
