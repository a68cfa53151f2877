#pragma once
// GameEasyTestStorageItemData: an easy-test item that acts on one of a list of items: Run calls the
// action with the item at currentIndex and actionNumber (the first item and 1 until changed). It
// draws nothing of its own. An index outside the list is logged and runs nothing.

#include "debug/tools/IEasyTest.h"

#include <functional>
#include <string>
#include <vector>

namespace debugtools {

class GameEasyTestStorageItemData : public IEasyTest {
public:
    std::string itemDescription;
    std::string actionDescription;
    std::vector<std::string> items;
    int actionNumber = 1;
    int currentIndex = 0;
    std::function<void(const std::string& item, int number)> action;

    void Rendering() override {}
    void Run() override;
};

} // namespace debugtools
