#pragma once
// BEEventControl: the entry to the live-operations backend; the start-up stages start it once.
// The backend's client is the SDK stand-in, which journals the call. One instance per engine
// world; main thread only.

#include "studio/core/singleton/GeneralSingleton.h"

namespace online {

class BEEventControl : public studio::GeneralDefaultSingleton<BEEventControl> {
public:
    void Initialize();
};

} // namespace online
