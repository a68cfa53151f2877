#pragma once
// Signals of the player's progress, bound as cross-context singletons: a first win in a new level
// (the level), a rank-up (the rank's index), a new top score, a reload of the progress record by a
// sync, and a change of the player's or team's rank after a team sync.

#include "framework/data/RankChange.h"
#include "runtime/inject/Signal.h"

namespace fw {

class FirstWinInLevelSignal : public inject::Signal<int> {};
class RankUpSignal : public inject::Signal<int> {};
class TopScoreSignal : public inject::Signal<int> {};
class SocialProgressUpdatedSignal : public inject::Signal<> {};
class RankChangedSignal : public inject::Signal<RankChange> {};

} // namespace fw
