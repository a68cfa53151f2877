/*
 * Creates each item with make_shared, moves the by-value arguments into its public fields and
 * returns it as a shared IEasyTest, so one list can hold both kinds.
 */
#include "debug/tools/GameEasyTestFacory.h"

namespace debugtools {

std::shared_ptr<IEasyTest> GameEasyTestFacory::NormalItem(std::string actionDescription,
                                                          std::function<void()> action) {
    auto item = std::make_shared<GameEasyTestNormalItemData>();
    item->actionDescription = std::move(actionDescription);
    item->action = std::move(action);
    return item;
}

std::shared_ptr<IEasyTest>
GameEasyTestFacory::StorageItem(std::string itemDescription, std::string actionDescription,
                                std::vector<std::string> items,
                                std::function<void(const std::string&, int)> action) {
    auto item = std::make_shared<GameEasyTestStorageItemData>();
    item->itemDescription = std::move(itemDescription);
    item->actionDescription = std::move(actionDescription);
    item->items = std::move(items);
    // With these values the first Run passes items[0] and 1. An empty list is accepted here; Run
    // then reports index 0 as out of range.
    item->actionNumber = 1;
    item->currentIndex = 0;
    item->action = std::move(action);
    return item;
}

} // namespace debugtools
