#pragma once
// RoadHost: carries a scripted road of the headless run across scene switches. A scene's objects,
// and the routines they run, go when the next scene opens; Run plays the script on a host object of
// its own that outlives them, waits for the script's end and then lets the host go.

#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <string>

namespace app {

class RoadHost {
public:
    static engine::Routine Run(std::string name, std::function<engine::Routine()> play);
};

} // namespace app
