#pragma once
// The sound manager's signals: SoundManagerReadySignal when its Init has finished, and
// PauseGameMusicSignal (mute) from the publisher SDK's placements, which ask the game to be quiet
// while they show (an advertisement) and to sound again afterwards. Bound as singletons by the
// main injection context.

#include "runtime/inject/Signal.h"

namespace fw {

class SoundManagerReadySignal : public inject::Signal<> {};
class PauseGameMusicSignal : public inject::Signal<bool> {};

} // namespace fw
