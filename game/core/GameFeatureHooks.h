#pragma once
// The actions of the game's features that the game's base and the server layers start without
// naming the feature (see base::Hook). Each is set by its feature from a static registrar beside
// the code it runs; one that is not set does nothing, as when the feature is absent.

#include "runtime/base/Hook.h"

namespace game {

// The story switches the horse's mood on: the manager starts it, its bar shows and pulses once.
using EnableSatisfactionHook = base::Hook<struct EnableSatisfactionTag>;
// A progress taken from the cloud was written into the record: the mood's band, decay time and
// check loop start again from the record.
using SatisfactionResumeHook = base::Hook<struct SatisfactionResumeTag>;

} // namespace game
