#pragma once
// Why the framework server connection stopped, and the signal the model sync sends with it when a
// request failed. Bound as a cross-context singleton; nothing in the framework listens yet.

#include "runtime/inject/Signal.h"

#include <string>

namespace fw {

enum class FlowDisconnectReason {
    Undefined = 0,
    NoInternet = 1,
    CantReachServer = 2,
    ServerInternalError = 3,
    ExpiredToken = 4,
    SwitchUser = 5,
    ClientUpdateStarted = 6,
};

std::string FlowDisconnectReasonName(FlowDisconnectReason reason);

class ConnectionDisconnectedSignal : public inject::Signal<FlowDisconnectReason> {};

} // namespace fw
