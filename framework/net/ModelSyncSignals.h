#pragma once
// The model sync's progress for game code: started whenever its flow restarts (a new game, a user
// switch, a restart after the background), completed when the player data is in or the start-up
// wait timed out. One shared instance each, bound by the main context.
#include "runtime/inject/Signal.h"

namespace fw {

class ModelSyncStartSignal : public inject::Signal<> {};
class ModelSyncCompletedSignal : public inject::Signal<> {};

} // namespace fw
