#pragma once
// The signals of a match's life cycle, raised by MatchStateModel; the first win in a level comes
// from the progress model (FirstWinInLevelSignal). Bound as cross-context singletons.
#include "framework/net/MatchStateData.h"
#include "runtime/inject/Signal.h"

namespace fw {

// A copy of the match state as the match starts.
class MatchStartSignal : public inject::Signal<MatchStateData> {};
class MatchEndSignal : public inject::Signal<> {};
// The local player's score before the change.
class MatchScoreUpdatedSignal : public inject::Signal<int> {};
// Bound for a match restored from elsewhere; nothing raises it yet.
class MatchRestoreSignal : public inject::Signal<MatchStateData> {};

} // namespace fw
