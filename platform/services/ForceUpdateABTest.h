#pragma once
// ForceUpdateABTest: asks the campaign side for the player's force-update test group once the game is
// initialised; the answer reaches the force-update checker natively. One instance per engine world;
// main thread only.

#include "studio/core/singleton/GeneralSingleton.h"

namespace platform {

class ForceUpdateABTest : public studio::GeneralDefaultSingleton<ForceUpdateABTest> {
public:
    void RequestABTest();
};

} // namespace platform
