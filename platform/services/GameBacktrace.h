#pragma once
// GameBacktrace: the crash-report client. StartUp hands the start to the native side, which waits for
// the publisher SDK's remote consent mode before the client runs. One instance per engine world; main
// thread only.

#include "studio/core/singleton/GeneralSingleton.h"

namespace platform {

class GameBacktrace : public studio::GeneralDefaultSingleton<GameBacktrace> {
public:
    void StartUp();
};

} // namespace platform
