/*
 * Walks through the debug tools and logs what they offer. With the debug settings off it only
 * confirms that the layer-2 menu refuses to open. With them on it lists the configured entries,
 * opens the menu to list what was built, closes it, applies one cheat and logs the status.
 */
#include "app/DebugToolsRoadDemo.h"

#include "debug/CommonDebugData.h"
#include "debug/DebugLayer2.h"
#include "debug/tools/BEDebug.h"
#include "debug/tools/ComDebugPopup.h"
#include "debug/tools/DebugLayer2Button.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"

#include <string>

namespace app {

namespace {

void Log(const std::string& text) {
    engine::Debug::Log("DebugToolsRoadDemo: " + text);
}

} // namespace

engine::Routine DebugToolsRoadDemo::Run() {
    if (!debugtools::CommonDebugData::IsGlobalEnabled()) {
        Log("the debug settings are off: no debug control exists");
        // Create is called here for its refusal: a null result is the expected outcome.
        if (debugtools::DebugLayer2::Create() == nullptr) {
            Log("the layer-2 menu does not open");
        }
        co_return;
    }
    Log("the debug settings are on");
    for (const debugtools::DebugLayer2PrefabsDataPtr& entry : debugtools::DebugLayer2::Config::GetSortList()) {
        Log("layer-2 entry \"" + entry->prefabsName + "\" order " + std::to_string(entry->order));
    }
    // Held by Ref because the routine yields twice before reading the menu, which may be gone by
    // then.
    engine::Ref<debugtools::DebugLayer2> menu(debugtools::DebugLayer2::Create());
    co_yield nullptr;
    co_yield nullptr;
    if (menu) {
        Log("the layer-2 menu shows " + std::to_string(menu->Items().size()) + " entries");
        for (const engine::Ref<engine::GameObject>& item : menu->Items()) {
            if (!item) {
                continue;
            }
            std::string buttons;
            for (debugtools::DebugLayer2Button* button :
                 item->GetComponentsInChildren<debugtools::DebugLayer2Button>()) {
                // The separator is added only once there is text, so two buttons read "A, B" and
                // an item with none gets no colon below.
                buttons += (buttons.empty() ? "" : ", ") + button->Text();
            }
            Log("  " + item->name() + (buttons.empty() ? "" : ": " + buttons));
        }
    }
    debugtools::DebugLayer2::DestroyIfOpen();
    co_yield nullptr;
    // One cheat of the common debug popup, as a tester presses it: 500 coins, saved at once.
    Log(std::string("cheat \"coin+\" 500: ") +
        (debugtools::ComDebugPopup::ApplyCheat("coin+", "500") ? "applied and saved" : "not applied"));
    co_yield nullptr;
    debugtools::BEDebug::LogStatus();
}

} // namespace app
