#pragma once
// Signals of the player's friends, bound as cross-context singletons: friends arrived with a sync
// (the map view and the picture warm-up listen), and friends' scores were stored for these levels
// (their configuration ids).

#include "runtime/inject/Signal.h"

#include <set>
#include <string>

namespace fw {

class RelationshipsUpdateSignal : public inject::Signal<> {};
class RelationshipsScoresUpdateSignal : public inject::Signal<std::set<std::string>> {};

} // namespace fw
