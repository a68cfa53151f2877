#pragma once
// The requests of the multiplayer buttons: a quick match, an invitation, the waiting room of
// invitations, and a match in general. No context of this system binds them and nothing listens;
// whoever adds turn-based play binds and handles them.
#include "runtime/inject/Signal.h"

namespace fw {

class RequestMultiplayerQuickMatchSignal : public inject::Signal<> {};
class RequestMultiplayerInviteSignal : public inject::Signal<> {};
class RequestMultiplayerWaitingRoomSignal : public inject::Signal<> {};
class RequestMultiplayerMatchSignal : public inject::Signal<> {};

// Turn-based play is not built; the type holds its place.
class TurnedBasedMatchManager {};

} // namespace fw
