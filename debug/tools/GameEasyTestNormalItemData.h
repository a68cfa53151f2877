#pragma once
// GameEasyTestNormalItemData: an easy-test item that draws a layout button labelled with its action
// description and runs its action when the button is pressed (or Run is called). An item without an
// action does nothing.

#include "debug/tools/IEasyTest.h"

#include <functional>
#include <string>

namespace debugtools {

class GameEasyTestNormalItemData : public IEasyTest {
public:
    std::string actionDescription;
    std::function<void()> action;

    void Rendering() override;
    void Run() override;
};

} // namespace debugtools
