#pragma once
// The shared road of the placement facades (rewarded ads, interstitials, cross-promotion,
// promotion): the implementation pick, the readiness question and the show of a location, which
// keeps the latest callback. The simulated implementation (off the phone) has every placement
// ready and closes a show on the next frame through the same receiver messages the SDK sends.
// Internal to the bridge.

#include "platform/publishing/LMKImpl.h"
#include "runtime/base/Event.h"

#include <functional>
#include <optional>
#include <string>

namespace platform::lmk {

struct PlacementSpec {
    const char* facade;
    const char* getter;
    const char* receiver;
    const char* shownMessage; // nullptr: the service reports no show
    const char* closedMessage;
    // The included-services flag the facade consults; nullptr: none.
    bool (*included)();
};

struct PlacementState {
    std::optional<ImplKind> impl;
    base::Event<bool> ready;
};

ImplKind PlacementImpl(const PlacementSpec& spec, PlacementState& state);
bool PlacementIsReady(const PlacementSpec& spec, PlacementState& state);
// Asks the implementation to show; false without one. The callback handling is the caller's.
bool PlacementShow(const PlacementSpec& spec, PlacementState& state, const std::string& location);

} // namespace platform::lmk
