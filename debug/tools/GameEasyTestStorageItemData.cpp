/*
 * Checks the chosen index, then passes the item and number to the action.
 */
#include "debug/tools/GameEasyTestStorageItemData.h"

#include "runtime/engine/core/Debug.h"

namespace debugtools {

void GameEasyTestStorageItemData::Run() {
    // Tested while still signed, before the cast to size_t; an empty list fails here even for
    // index 0.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(items.size())) {
        engine::Debug::LogError("GameEasyTestStorageItemData->Run: no item " + std::to_string(currentIndex) +
                                " among the " + std::to_string(items.size()) + " of " + itemDescription);
        return;
    }
    if (action) {
        action(items[static_cast<std::size_t>(currentIndex)], actionNumber);
    }
}

} // namespace debugtools
