/*
 * Drives the testers' tools in a scripted run and logs what they show. Run first taps the debug
 * button if one is on the screen, then branches on the global debug setting. With the setting off
 * it logs whether the layer-2 menu is refused and ends there, so the menu walk and the cheat
 * happen only with it on. The longer steps are coroutines yielded to the engine, and Run goes on
 * once they are through. A failed step is noted in ScriptedPlayer, whose state is checked after
 * the steps that tap.
 */
#include "app/roads/DebugToolsRoad.h"
#include "app/ScriptedPlayer.h"

#include "studio/core/debug/CommonDebugData.h"
#include "debug/DebugLayer2.h"
#include "debug/tools/BEDebug.h"
#include "debug/tools/ComDebugPopup.h"
#include "debug/tools/DebugLayer2Button.h"
#include "framework/core/debug/DebugButton.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"

#include <string>

namespace app {

namespace {

void Log(const std::string& text) {
    engine::Debug::Log("DebugToolsRoad: " + text);
}

// The debug canvas's button in its corner of the screen, or none (a build without the canvas).
engine::GameObject* DebugButtonOnScreen() {
    // The lookup is repeated at each call, so the function can serve as the finder for a tap
    // without keeping a pointer from an earlier frame.
    const auto* button = engine::Object::FindObjectOfType<fw::DebugButton>();
    return button != nullptr && button->gameObject()->activeInHierarchy() ? button->gameObject() : nullptr;
}

bool Shown(const engine::Ref<engine::GameObject>& part) {
    return part && part->activeInHierarchy();
}

// The debug button as a tester uses it: a tap opens the debug panel, the next one closes it.
engine::Routine ThroughTheDebugButton() {
    // Held as a Ref because the loop spans several frames and the button may be gone when it
    // resumes.
    engine::Ref<fw::DebugButton> button(engine::Object::FindObjectOfType<fw::DebugButton>());
    // Two taps at most. From a closed panel the first opens it and the second closes it; if the
    // panel was already open, the first tap closes it and the loop ends after one.
    for (int taps = 0; taps < 2 && button; ++taps) {
        {
            engine::Routine step = ScriptedPlayer::Tap("the debug button", &DebugButtonOnScreen);
            co_yield std::move(step);
        }
        // The panel is read through the button below, so a button that vanished during the tap
        // ends the walk quietly, without a failure.
        if (ScriptedPlayer::Failed() || !button) {
            co_return;
        }
        const bool panel = Shown(button->debugPanel);
        Log(panel ? "the debug panel covers the screen" : "the debug panel is closed");
        if (!panel) {
            break;
        }
    }
}

// The layer-2 menu, once open: its entries and their buttons, then its close button.
engine::Routine ThroughTheLayer2Menu(engine::Ref<debugtools::DebugLayer2> menu) {
    // The menu gets two frames before it is read. The check after them covers both a menu that was
    // never created and one that was destroyed in the meantime.
    co_yield nullptr;
    co_yield nullptr;
    if (!menu) {
        ScriptedPlayer::Fail("open the layer-2 menu", "it did not open");
        co_return;
    }
    Log("the layer-2 menu shows " + std::to_string(menu->Items().size()) + " entries");
    // Entries whose object is gone are skipped here but were counted in the line above, so the
    // number logged can be larger than the entries listed.
    for (const engine::Ref<engine::GameObject>& item : menu->Items()) {
        if (!item) {
            continue;
        }
        std::string buttons;
        for (debugtools::DebugLayer2Button* button :
             item->GetComponentsInChildren<debugtools::DebugLayer2Button>()) {
            // Joins the texts with a comma before each one but the first: two buttons A and B give
            // "A, B".
            buttons += (buttons.empty() ? "" : ", ") + button->Text();
        }
        Log("  " + item->name() + (buttons.empty() ? "" : ": " + buttons));
    }
    engine::GameObject* close = menu->m_ButtonClose ? menu->m_ButtonClose->gameObject() : nullptr;
    std::string why;
    // Pressable puts the reason for a refusal into `why`. With no close button it is not called
    // and `why` stays empty, which is why the other branch words that case itself.
    if (close != nullptr && game::ScreenTouch::Pressable(close, &why)) {
        engine::Routine step =
            ScriptedPlayer::Tap("the layer-2 menu's close button", [menu]() -> engine::GameObject* {
                // The button is fetched through the menu again at each call, because the menu may
                // close while the tap is under way.
                return menu && menu->m_ButtonClose ? menu->m_ButtonClose->gameObject() : nullptr;
            });
        co_yield std::move(step);
    } else {
        ScriptedPlayer::DirectCall("close the layer-2 menu",
                                   "its close button cannot be tapped: " +
                                       (close == nullptr ? std::string("it has none") : why));
        // Takes the menu down without its button, so that it does not stay open for the rest of
        // the run.
        debugtools::DebugLayer2::DestroyIfOpen();
    }
    co_yield nullptr;
}

} // namespace

engine::Routine DebugToolsRoad::Run() {
    if (DebugButtonOnScreen() != nullptr) {
        engine::Routine step = ThroughTheDebugButton();
        co_yield std::move(step);
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
    } else {
        Log("no debug button on the screen: this build leaves the debug canvas out");
    }
    // This check divides the run: the branch below ends the routine, so everything after it can
    // count on the debug settings being on.
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        Log("the debug settings are off: the settings popup's test button hides itself");
        ScriptedPlayer::DirectCall(
            "open the layer-2 menu",
            "no control opens it while the debug tools are off; the menu's refusal is shown");
        if (debugtools::DebugLayer2::Create() == nullptr) {
            Log("the layer-2 menu does not open");
        }
        co_return;
    }
    {
        Log("the debug settings are on");
        for (const debugtools::DebugLayer2PrefabsDataPtr& entry :
             debugtools::DebugLayer2::Config::GetSortList()) {
            Log("layer-2 entry \"" + entry->prefabsName + "\" order " + std::to_string(entry->order));
        }
        ScriptedPlayer::DirectCall(
            "open the layer-2 menu",
            "the settings popup's test button opens it, and the map shows no settings button "
            "in this build");
        // Create runs while the argument is built, before the walk's first frame. A null result is
        // passed on too, and the walk reports it as a failure.
        engine::Routine step =
            ThroughTheLayer2Menu(engine::Ref<debugtools::DebugLayer2>(debugtools::DebugLayer2::Create()));
        co_yield std::move(step);
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
    }
    // One cheat of the common debug popup, as a tester presses it: 500 coins, saved at once.
    ScriptedPlayer::DirectCall(
        "press the cheat \"coin+\" 500",
        "the common debug popup that offers it opens from the map's debug button only while "
        "the debug panel is switched on, and the map shows no such button in this build");
    // ApplyCheat takes the amount as text and answers whether it took effect; a refusal is logged
    // and does not fail the run.
    Log(std::string("cheat \"coin+\" 500: ") +
        (debugtools::ComDebugPopup::ApplyCheat("coin+", "500") ? "applied and saved" : "not applied"));
    co_yield nullptr;
    debugtools::BEDebug::LogStatus();
}

} // namespace app
