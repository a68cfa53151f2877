#pragma once
// MCInput: the studio's keyboard stub; keys are not read on phones. Static.

#include "runtime/engine/input/KeyCode.h"

namespace studio {

class MCInput {
public:
    static bool GetKeyDown(engine::KeyCode) { return false; }
    static bool Test() { return false; }
};

} // namespace studio
