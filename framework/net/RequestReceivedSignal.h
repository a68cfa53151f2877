#pragma once
// New app requests addressed to the player arrived with a sync (the model's own records, status
// Sent). Bound as a cross-context singleton; OnRequestReceivedCommand runs on it.

#include "framework/net/RequestStateData.h"
#include "runtime/inject/Signal.h"

#include <vector>

namespace fw {

class RequestReceivedSignal : public inject::Signal<std::vector<RequestStateData>> {};

} // namespace fw
