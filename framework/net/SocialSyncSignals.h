#pragma once
// The social sync's progress: started when it sends a connect of an account to the framework
// server, completed when a connect ended without a switch of player. The two "allow" signals of
// ConnectionSignals.h are held by the social sync and never raised (a connect answer switches at
// once). One shared instance each, bound by the main context.
#include "framework/net/ConnectionSignals.h"
#include "runtime/inject/Signal.h"

namespace fw {

class SocialSyncStartedSignal : public inject::Signal<> {};
class SocialSyncCompletedSignal : public inject::Signal<> {};

} // namespace fw
