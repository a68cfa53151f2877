#pragma once
// The social sync's progress: started when it begins connecting an account on the framework
// server, completed when the server took it. One shared instance each, bound by the main context.
#include "runtime/inject/Signal.h"

namespace fw {

class SocialSyncStartedSignal : public inject::Signal<> {};
class SocialSyncCompletedSignal : public inject::Signal<> {};

} // namespace fw
