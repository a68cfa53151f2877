#pragma once
// A scene exit: something that must finish before its scene may close (a transition's out stage,
// for instance). Scene controllers find exits among the components below them.
#include "runtime/engine/routines/Routine.h"

namespace fw {

class ISceneExit {
public:
    virtual ~ISceneExit() = default;
    // A factory of routines; each routine ends when the exit has finished.
    virtual engine::RoutineFactory ExitSequence() = 0;
};

} // namespace fw
