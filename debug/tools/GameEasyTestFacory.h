#pragma once
// GameEasyTestFacory: builds the two kinds of easy-test item. Class-level only.

#include "debug/tools/GameEasyTestNormalItemData.h"
#include "debug/tools/GameEasyTestStorageItemData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace debugtools {

class GameEasyTestFacory {
public:
    static std::shared_ptr<IEasyTest> NormalItem(std::string actionDescription, std::function<void()> action);
    // A storage item starting on the first item with number 1.
    static std::shared_ptr<IEasyTest> StorageItem(std::string itemDescription, std::string actionDescription,
                                                  std::vector<std::string> items,
                                                  std::function<void(const std::string&, int)> action);
};

} // namespace debugtools
