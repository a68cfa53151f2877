/*
 * Counts the hearts of an activity down and tints each lost one. InitUis sets the count from the
 * list, and DecreaseHart uses the lowered count as the index of the heart to darken.
 */
#include "game/care/ActivityHartUiControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::ActivityHartUiControl)

namespace game {

void ActivityHartUiControl::InitUis() {
    for (const auto& heart : hartUis) {
        engine::GameObject* object = heart.get();
        if (object == nullptr) {
            continue;
        }
        if (auto* group = object->GetComponent<engine::CanvasGroup>()) {
            group->set_alpha(1.0f);
        }
    }
    // Empty slots count as hearts too, though they have nothing to show.
    curHartNum = static_cast<int>(hartUis.size());
}

void ActivityHartUiControl::DecreaseHart() {
    if (curHartNum == 0) {
        return;
    }
    const int count = static_cast<int>(hartUis.size());
    // With three hearts the first loss gives 2, which is also the index of the last heart.
    curHartNum = std::clamp(curHartNum - 1, 0, count);
    if (curHartNum == 0 && onLoseAllHartEvent) {
        onLoseAllHartEvent();
    }
    // Read again after the event: a handler that calls InitUis puts the count back to the list's
    // size, which is no valid index.
    if (curHartNum < count) {
        if (engine::GameObject* object = hartUis[static_cast<std::size_t>(curHartNum)].get()) {
            if (auto* image = object->GetComponentInChildren<engine::Image>()) {
                image->set_color(LostHeartColor());
            }
        }
    }
}

void ActivityHartUiControl::CreateHearts(int) {}

} // namespace game
