#pragma once
// The ticker service's announcement: a countdown under the given id reached zero (a looping one
// announces every round). Bound as a cross-context singleton in the main context.
#include "runtime/inject/Signal.h"

#include <string>

namespace fw {

class TimerLoopCompleteSignal : public inject::Signal<std::string> {};

} // namespace fw
